# The browser's folder, build-web/site/: the page, the game's .js and .wasm, and the resources
# of a native build in two packs, the one the title needs and the rest, fetched after it.
set(PELORIN_NATIVE_RESOURCES ${CMAKE_SOURCE_DIR}/build/Resources CACHE PATH
    "The resource folder of a native build, packed for the browser")
set(PELORIN_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(PELORIN_WEB_DIR ${CMAKE_SOURCE_DIR}/host/web)

set_target_properties(pelorin PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PELORIN_SITE_DIR} SUFFIX ".js")
target_link_options(pelorin PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -lGL
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
    # SDL's audio calls these from its JavaScript side.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PELORIN_WEB_DIR}/library-functions.json"
    "SHELL:--pre-js ${PELORIN_WEB_DIR}/pre.js"
    "SHELL:--pre-js ${PELORIN_WEB_DIR}/audio.js")
set_property(TARGET pelorin APPEND PROPERTY LINK_DEPENDS ${PELORIN_WEB_DIR}/pre.js
             ${PELORIN_WEB_DIR}/audio.js)

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
file(GLOB PELORIN_PAGE_FILES CONFIGURE_DEPENDS ${PELORIN_WEB_DIR}/*.html ${PELORIN_WEB_DIR}/*.css
     ${PELORIN_WEB_DIR}/page.js)
add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELORIN_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PELORIN_PAGE_FILES} ${PELORIN_SITE_DIR}
    COMMAND ${Python3_EXECUTABLE} -B ${PELORIN_WEB_DIR}/pack_resources.py
            --resources ${PELORIN_NATIVE_RESOURCES}
            --start-list ${PELORIN_WEB_DIR}/start-files.txt
            --packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
            --work ${CMAKE_BINARY_DIR}/packs --out ${PELORIN_SITE_DIR}
    COMMENT "Writing the page and packing the resources for the browser"
    VERBATIM)
add_dependencies(site pelorin)

# The number tests built for wasm and run with node (scripts/web.sh test): our own reading and
# writing of floating point must hold with the browser's C++ library as well as natively. The
# sources of GoogleTest come with Debian's libgtest-dev.
set(PELORIN_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${PELORIN_GTEST_SOURCE}/src/gtest-all.cc)
    message(FATAL_ERROR "No GoogleTest sources in ${PELORIN_GTEST_SOURCE}: install libgtest-dev")
endif()
add_executable(number_tests
    ${CMAKE_SOURCE_DIR}/tests/engine/data/FloatTextTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/engine/data/ValueTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/engine/data/BraceFormsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/engine/data/PropertyListTest.cpp
    ${PELORIN_GTEST_SOURCE}/src/gtest-all.cc
    ${PELORIN_GTEST_SOURCE}/src/gtest_main.cc)
target_include_directories(number_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests
    ${PELORIN_GTEST_SOURCE}/include ${PELORIN_GTEST_SOURCE})
target_link_libraries(number_tests PRIVATE engine)
target_link_options(number_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
