# The game's fonts: TrueType faces from Debian font packages (free licences), copied into the
# resource folder under the names the game asks for, each with its package's licence, and the
# bitmap fonts our own tool draws from them. Everything is redone only when its source changes.
if(NOT PELORIN_BUILD_GAME)
    return()
endif()

set(PELORIN_FONT_LICENCES_DIR ${PELORIN_RESOURCES_DIR}/licenses)

# A font file of a Debian package; the configure step stops with the package to install when
# the file or the package's licence is missing.
function(pelorin_font_source var package file)
    set(licence /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${file} OR NOT EXISTS ${licence})
        message(FATAL_ERROR "Font ${file} or its licence is missing: install the Debian package "
                            "${package} (bash scripts/install-deps.sh)")
    endif()
    set(${var} ${file} PARENT_SCOPE)
    set(${var}_PACKAGE ${package} PARENT_SCOPE)
endfunction()

# The comic display face of titles and buttons, the clean text face of descriptions, and the
# sans face that stands in for the label default "Helvetica".
pelorin_font_source(PELORIN_FONT_DISPLAY fonts-comic-neue
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf)
pelorin_font_source(PELORIN_FONT_TEXT fonts-crosextra-carlito
    /usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf)
pelorin_font_source(PELORIN_FONT_SANS fonts-liberation2
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)

set(PELORIN_FONT_OUTPUTS)

# Copies `source` to `dest` (a path inside the resource folder) when it changes.
function(pelorin_copy_font_file source dest)
    add_custom_command(OUTPUT ${dest}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PELORIN_RESOURCES_DIR} ${PELORIN_FONT_LICENCES_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dest}
        DEPENDS ${source}
        VERBATIM)
    set(PELORIN_FONT_OUTPUTS ${PELORIN_FONT_OUTPUTS} ${dest} PARENT_SCOPE)
endfunction()

# FreeType reads the face whatever its outline format, so an OpenType face may go by a .ttf
# name.
foreach(entry "fonth.ttf;DISPLAY" "corbel.ttf;TEXT" "corbel_small.ttf;TEXT" "Helvetica.ttf;SANS")
    list(GET entry 0 name)
    list(GET entry 1 face)
    pelorin_copy_font_file(${PELORIN_FONT_${face}} ${PELORIN_RESOURCES_DIR}/${name})
endforeach()
foreach(face DISPLAY TEXT SANS)
    set(package ${PELORIN_FONT_${face}_PACKAGE})
    pelorin_copy_font_file(/usr/share/doc/${package}/copyright
                           ${PELORIN_FONT_LICENCES_DIR}/${package}.txt)
endforeach()
# Which shipped file comes from which package, beside the licences.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fonts-origin.txt CONTENT [[
The game's fonts, all under the SIL Open Font License 1.1 (the package's licence beside this file):

fonth.ttf, and the bitmap fonts achname and fonth_small drawn from it:
    @PELORIN_FONT_DISPLAY@ (Debian package @PELORIN_FONT_DISPLAY_PACKAGE@)
corbel.ttf, corbel_small.ttf, and the bitmap fonts achdesc and corbel_small drawn from them:
    @PELORIN_FONT_TEXT@ (Debian package @PELORIN_FONT_TEXT_PACKAGE@)
Helvetica.ttf:
    @PELORIN_FONT_SANS@ (Debian package @PELORIN_FONT_SANS_PACKAGE@)
]] @ONLY)
pelorin_copy_font_file(${CMAKE_BINARY_DIR}/fonts-origin.txt ${PELORIN_FONT_LICENCES_DIR}/fonts.txt)

# --- bitmap fonts -----------------------------------------------------------------------------
file(GLOB BMFONT_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bmfont/*.cpp)
add_executable(pelorin_bmfont ${BMFONT_TOOL_SOURCES})
target_include_directories(pelorin_bmfont PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(pelorin_bmfont PRIVATE PkgConfig::SDL2)
pelorin_warnings(pelorin_bmfont)

# Draws NAME.fnt and NAME_0.png from a face at a pixel size. The face is named after the
# game's TrueType name, since the packages' font names are reserved for their own fonts.
function(pelorin_bitmap_font name source size face)
    set(fnt ${PELORIN_RESOURCES_DIR}/${name}.fnt)
    set(page ${PELORIN_RESOURCES_DIR}/${name}_0.png)
    # Leak checking stays with the tests: under the sanitizer preset FreeType's caches live as
    # long as the process, which a build step must not fail on.
    add_custom_command(OUTPUT ${fnt} ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PELORIN_RESOURCES_DIR}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:pelorin_bmfont> --font ${source} --size ${size} --face ${face}
                --out ${fnt}
        DEPENDS pelorin_bmfont ${source}
        COMMENT "Drawing the bitmap font ${name}.fnt"
        VERBATIM)
    set(PELORIN_FONT_OUTPUTS ${PELORIN_FONT_OUTPUTS} ${fnt} ${page} PARENT_SCOPE)
endfunction()

# Sizes in pixels: the tablet names and descriptions are drawn large and scaled down by the
# screens; the phone variants are drawn near the size they are shown at.
pelorin_bitmap_font(achname ${PELORIN_FONT_DISPLAY} 48 fonth)
pelorin_bitmap_font(achdesc ${PELORIN_FONT_TEXT} 36 corbel)
pelorin_bitmap_font(fonth_small ${PELORIN_FONT_DISPLAY} 28 fonth)
pelorin_bitmap_font(corbel_small ${PELORIN_FONT_TEXT} 26 corbel)

add_custom_target(fonts ALL DEPENDS ${PELORIN_FONT_OUTPUTS})
add_dependencies(fonts resources)
add_dependencies(pelorin fonts)
if(TARGET pelorin_tests)
    add_dependencies(pelorin_tests fonts)
endif()
