# What `cmake --install` puts where: the program in bin/, the built resource folder (art, sound,
# data and the fonts with their licences) in share/pelorin/, where the program looks for it from
# its own place (host/ResourceLocation.h), and the launcher entry, the AppStream metainfo and the
# hicolor icons a desktop finds the game by. The layout is fixed rather than GNUInstallDirs'
# because the program finds its resources by it.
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

install(TARGETS pelorin RUNTIME DESTINATION bin)
install(DIRECTORY ${PELORIN_RESOURCES_DIR}/ DESTINATION share/pelorin)
install(FILES ${PELORIN_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${PELORIN_METAINFO_FILE} DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${PELORIN_RESOURCES_DIR}/pelorin_icon_${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${PELORIN_APP_ID}.png)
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
