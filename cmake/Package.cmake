# The Debian packages (`cpack -G DEB` in the build folder), from what `cmake --install` lays out
# under /usr: `pelorin`, the program for this architecture, with its dependencies read from the
# shared libraries it links (dpkg-shlibdeps), and `pelorin-data`, the architecture-independent
# resources it depends on, which in turn depends on the Debian font packages its font links
# point into.
if(NOT PELORIN_BUILD_GAME)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelorin developers")
set(CPACK_PACKAGE_CONTACT "Pelorin developers <pelorin@ruvuzedideza.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pelorin.ruvuzedideza.com/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debugging symbols stay in the build; the package gets a stripped program.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
# Each description's first line is its package's synopsis (CPack would put one summary over
# both, and Debian wants them to differ).
string(JOIN "" pelorin_about
    "Pull back from the thrower to aim and let go to throw comic weapons along\n"
    "ballistic arcs at a cartoon ex. Earn coins to buy weapons and scenes, beat\n"
    "the high score of every weapon and unlock achievements.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME pelorin)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "pelorin-data (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "casual game: throw comic weapons at your ex\n${pelorin_about}")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME pelorin-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
list(JOIN PELORIN_FONT_PACKAGES ", " CPACK_DEBIAN_DATA_PACKAGE_DEPENDS)
set(CPACK_COMPONENT_DATA_DESCRIPTION
    "data for the Pelorin throwing game\n${pelorin_about}\n.\nThis package holds the game's pictures, sounds, animations and texts.")
include(CPack)

if(PELORIN_BUILD_TESTS)
    add_test(NAME DebianPackage
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-package.sh ${CMAKE_BINARY_DIR})
    # Packs the whole resource folder: slower than the rest, so it starts first.
    set_tests_properties(DebianPackage PROPERTIES TIMEOUT 300 COST 100)
endif()
