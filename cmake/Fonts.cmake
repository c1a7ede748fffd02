# The game's fonts: TrueType faces of Debian font packages (free licences, LICENSE names them),
# linked into the resource folder under the names the game asks for rather than copied, so an
# installed game uses the packages' own files; and the bitmap fonts our own tool draws from
# them. Everything is redone only when its source changes.
if(NOT PELORIN_BUILD_GAME)
    return()
endif()

# A font file of a Debian package; the configure step stops with the package to install when
# the file is missing. The packages go into the data package's dependencies.
set(PELORIN_FONT_PACKAGES)
function(pelorin_font_source var package file)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "Font ${file} is missing: install the Debian package ${package} "
                            "(bash scripts/install-deps.sh game)")
    endif()
    set(${var} ${file} PARENT_SCOPE)
    list(APPEND PELORIN_FONT_PACKAGES ${package})
    list(REMOVE_DUPLICATES PELORIN_FONT_PACKAGES)
    set(PELORIN_FONT_PACKAGES ${PELORIN_FONT_PACKAGES} PARENT_SCOPE)
endfunction()

# The comic display face of titles and buttons, the clean text face of descriptions, the sans
# face that stands in for the label default "Helvetica", and the face labels fall back to when
# theirs is missing.
pelorin_font_source(PELORIN_FONT_DISPLAY fonts-comic-neue
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf)
pelorin_font_source(PELORIN_FONT_TEXT fonts-crosextra-carlito
    /usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf)
pelorin_font_source(PELORIN_FONT_SANS fonts-liberation2
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)
pelorin_font_source(PELORIN_FONT_DEFAULT fonts-dejavu-core
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

# The names the game loads (inside the resource folder) and the faces they stand for.
# FreeType reads a face whatever its outline format, so an OpenType face may go by a .ttf name.
set(PELORIN_FONT_LINKS
    "fonth.ttf=${PELORIN_FONT_DISPLAY}"
    "corbel.ttf=${PELORIN_FONT_TEXT}"
    "corbel_small.ttf=${PELORIN_FONT_TEXT}"
    "Helvetica.ttf=${PELORIN_FONT_SANS}"
    "fonts/DejaVuSans.ttf=${PELORIN_FONT_DEFAULT}")

set(PELORIN_FONT_OUTPUTS)
foreach(link ${PELORIN_FONT_LINKS})
    string(REPLACE "=" ";" link ${link})
    list(GET link 0 name)
    list(GET link 1 face)
    set(dest ${PELORIN_RESOURCES_DIR}/${name})
    get_filename_component(folder ${dest} DIRECTORY)
    add_custom_command(OUTPUT ${dest}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E create_symlink ${face} ${dest}
        DEPENDS ${face}
        VERBATIM)
    list(APPEND PELORIN_FONT_OUTPUTS ${dest})
endforeach()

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
