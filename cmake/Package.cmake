# The Debian package (`cpack -G DEB` in the build folder): what `cmake --install` lays out, under
# /usr, with the dependencies read from the shared libraries the program links (dpkg-shlibdeps).
if(NOT PELORIN_BUILD_GAME)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelorin developers")
set(CPACK_PACKAGE_CONTACT "Pelorin developers <pelorin@ruvuzedideza.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game: throw comic weapons at your ex")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pull back from the thrower to aim and let go to throw comic weapons along\n"
    "ballistic arcs at a cartoon ex. Earn coins to buy weapons and scenes, beat\n"
    "the high score of every weapon and unlock achievements.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debugging symbols stay in the build; the package gets a stripped program.
set(CPACK_STRIP_FILES ON)
include(CPack)

if(PELORIN_BUILD_TESTS)
    add_test(NAME DebianPackage
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-package.sh ${CMAKE_BINARY_DIR})
    # Packs the whole resource folder: slower than the rest, so it starts first.
    set_tests_properties(DebianPackage PROPERTIES TIMEOUT 300 COST 100)
endif()
