# Only the game build has a resource folder to write into.
if(NOT TARGET pelorin)
    return()
endif()

# pelorin_skel writes the ex's skeleton files (guy_idle.skel, girl_bomb.skel, ...) into the
# resource folder from the body layout and animations in tools/skel. Unchanged files are kept.
file(GLOB SKEL_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/skel/*.cpp)
add_executable(pelorin_skel ${SKEL_TOOL_SOURCES})
pelorin_warnings(pelorin_skel)

add_custom_target(skeletons ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:pelorin_skel> --out ${PELORIN_RESOURCES_DIR}
    COMMENT "Writing the ex's skeleton files"
    VERBATIM)
add_dependencies(skeletons pelorin_skel resources)
add_dependencies(pelorin skeletons)
if(TARGET pelorin_tests)
    add_dependencies(pelorin_tests skeletons)
endif()
