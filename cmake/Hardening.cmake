# The hardening Debian builds its packages with (dpkg-buildflags' defaults): fortified C library
# calls, a strong stack protector with stack-clash probes, format-string checks, a position-
# independent program, and relocations made read-only and bound at start. The sanitizer and
# fuzzing builds instrument the same calls their own way and go without, and so does the
# browser build: wasm has no stack protector to link, and its memory is checked by the browser.
if(PELORIN_SANITIZE OR PELORIN_BUILD_FUZZ OR EMSCRIPTEN)
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
                    -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    add_compile_options(-fcf-protection)
endif()
# Fortification needs the optimiser, which a Debug build goes without.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
