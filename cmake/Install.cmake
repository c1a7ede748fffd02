# What `cmake --install` puts where, in two parts that the Debian packages follow: `program`
# (the program in games/, its manual page, the launcher entry and the AppStream metainfo) and
# `data` (the built resource folder in share/pelorin/, where the program looks for it from its
# own place (host/ResourceLocation.h), and the hicolor icons). Each part has the licence and the
# changelog in share/doc/. The layout is fixed rather than GNUInstallDirs' because the program
# finds its resources by it.
if(NOT PELORIN_BUILD_GAME)
    return()
endif()

set(PELORIN_APP_ID com.ruvuzedideza.pelorin)
# Where the store listing's screenshots are published; the metainfo points there.
set(PELORIN_SCREENSHOT_URL "https://pelorin.ruvuzedideza.com/screenshots/${PROJECT_VERSION}"
    CACHE STRING "Base URL of the published screenshots named in the AppStream metainfo")
set(PELORIN_RELEASE_DATE 2026-12-25)

set(PELORIN_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/packaging/${PELORIN_APP_ID}.desktop)
set(PELORIN_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${PELORIN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${PELORIN_APP_ID}.metainfo.xml.in
               ${PELORIN_METAINFO_FILE} @ONLY)

# The changelog's newest entry is the release being built.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog PELORIN_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT PELORIN_CHANGELOG_HEAD MATCHES "^pelorin \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with '${PELORIN_CHANGELOG_HEAD}', not "
                        "version ${PROJECT_VERSION}")
endif()

# The manual page, written from the host's option and key tables as --help is, and the
# changelog, both compressed as Debian keeps them (-n: no name or time inside, so the same
# text gives the same file).
file(GLOB MANPAGE_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/manpage/*.cpp)
add_executable(pelorin_manpage ${MANPAGE_TOOL_SOURCES})
target_link_libraries(pelorin_manpage PRIVATE host_lib)
pelorin_warnings(pelorin_manpage)
set(PELORIN_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(PELORIN_MANPAGE ${PELORIN_PACKAGING_DIR}/pelorin.6)
set(PELORIN_CHANGELOG ${PELORIN_PACKAGING_DIR}/changelog)
add_custom_command(OUTPUT ${PELORIN_MANPAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:pelorin_manpage> ${PROJECT_VERSION} ${PELORIN_RELEASE_DATE}
            ${PELORIN_MANPAGE}
    COMMAND gzip -9nf ${PELORIN_MANPAGE}
    DEPENDS pelorin_manpage
    COMMENT "Writing the manual page pelorin(6)"
    VERBATIM)
add_custom_command(OUTPUT ${PELORIN_CHANGELOG}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${PELORIN_CHANGELOG}
    COMMAND gzip -9nf ${PELORIN_CHANGELOG}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(release_docs ALL DEPENDS ${PELORIN_MANPAGE}.gz ${PELORIN_CHANGELOG}.gz)

install(TARGETS pelorin RUNTIME DESTINATION games COMPONENT program)
install(FILES ${PELORIN_MANPAGE}.gz DESTINATION share/man/man6 COMPONENT program)
install(FILES ${PELORIN_DESKTOP_FILE} DESTINATION share/applications COMPONENT program)
install(FILES ${PELORIN_METAINFO_FILE} DESTINATION share/metainfo COMPONENT program)
foreach(component program data)
    set(package pelorin)
    if(component STREQUAL "data")
        set(package pelorin-data)
    endif()
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/${package}
            RENAME copyright COMPONENT ${component})
    install(FILES ${PELORIN_CHANGELOG}.gz DESTINATION share/doc/${package} COMPONENT ${component})
endforeach()

# The resource folder without its font links, which are made again for where they land.
set(font_link_excludes)
foreach(link ${PELORIN_FONT_LINKS})
    string(REGEX REPLACE "=.*" "" name ${link})
    get_filename_component(name ${name} NAME)
    list(APPEND font_link_excludes PATTERN ${name} EXCLUDE)
endforeach()
install(DIRECTORY ${PELORIN_RESOURCES_DIR}/ DESTINATION share/pelorin COMPONENT data
        ${font_link_excludes})
# Under /usr (a package) a link is relative, as Debian wants links within /usr; anywhere else
# it names the font package's file outright.
foreach(link ${PELORIN_FONT_LINKS})
    string(REPLACE "=" ";" link ${link})
    list(GET link 0 name)
    list(GET link 1 face)
    get_filename_component(subdir ${name} DIRECTORY)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/pelorin/${name}\")
        set(face \"${face}\")
        if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
            file(RELATIVE_PATH face \"/usr/share/pelorin/${subdir}\" \"${face}\")
        endif()
        get_filename_component(folder \"\${link}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${folder}\")
        message(STATUS \"Linking: \${link} -> \${face}\")
        file(CREATE_LINK \"\${face}\" \"\${link}\" SYMBOLIC)
    " COMPONENT data)
endforeach()
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${PELORIN_RESOURCES_DIR}/pelorin_icon_${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${PELORIN_APP_ID}.png COMPONENT data)
endforeach()

# The store listing's screenshots, taken by the headless game (not part of the normal build).
add_custom_target(screenshots
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/metainfo-screenshots.sh
            $<TARGET_FILE:pelorin> ${PELORIN_METAINFO_FILE} ${CMAKE_BINARY_DIR}/screenshots/metainfo
    DEPENDS pelorin
    COMMENT "Taking the metainfo screenshots into screenshots/metainfo/"
    VERBATIM)

if(PELORIN_BUILD_TESTS)
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
    find_program(APPSTREAMCLI appstreamcli REQUIRED)
    add_test(NAME DesktopEntryValid COMMAND ${DESKTOP_FILE_VALIDATE} ${PELORIN_DESKTOP_FILE})
    # Offline, so the test does not hang on the network; the screenshots it names are checked
    # against the headless run instead (scripts/metainfo-screenshots.sh).
    add_test(NAME AppStreamMetainfoValid
             COMMAND ${APPSTREAMCLI} validate --no-net --explain ${PELORIN_METAINFO_FILE})
    add_test(NAME AppStreamScreenshotsTaken
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/metainfo-screenshots.sh
                     $<TARGET_FILE:pelorin> ${PELORIN_METAINFO_FILE}
                     ${CMAKE_BINARY_DIR}/screenshots/metainfo-test)
    set_tests_properties(AppStreamScreenshotsTaken PROPERTIES
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" TIMEOUT 120)
endif()
