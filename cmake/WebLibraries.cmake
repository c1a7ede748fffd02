# The browser build links the libraries scripts/web.sh builds from Debian's sources into one
# prefix, under the names the native build's pkg-config targets have. Each is linked by the full
# path of its archive: a bare -lSDL2 would make emcc try to fetch a port of its own.
set(PELORIN_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for wasm")
if(NOT EXISTS "${PELORIN_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No wasm libraries in '${PELORIN_WEB_PREFIX}': build with bash scripts/web.sh")
endif()

# NAME, the folder under include/ its headers are in, then its archives.
function(pelorin_web_library name headers)
    list(TRANSFORM ARGN PREPEND "${PELORIN_WEB_PREFIX}/lib/")
    add_library(${name} INTERFACE IMPORTED)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${PELORIN_WEB_PREFIX}/include/${headers};${PELORIN_WEB_PREFIX}/include"
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

pelorin_web_library(PkgConfig::SDL2 SDL2 libSDL2_image.a libSDL2_ttf.a libSDL2_mixer.a
                    libSDL2.a libfreetype.a libpng16.a libz.a)
pelorin_web_library(PkgConfig::XML2 libxml2 libxml2.a)
pelorin_web_library(PkgConfig::SQLITE3 . libsqlite3.a)
# The game has no threads of its own; a browser build with them would need cross-origin isolation.
add_library(Threads::Threads INTERFACE IMPORTED)
