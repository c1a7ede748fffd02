# The game's sounds, made from the recipes in assets/sound/ by tools/sound/pelorin_sound.py
# into the resource folder beside the other resources.
#
# The tool runs on every build and makes again only the outputs whose recipe, voice or tool
# changed (it keeps one fingerprint per output in sound-cache/), so an unchanged tree costs a
# fraction of a second and a deleted output is simply made again.
if(NOT PELORIN_BUILD_GAME)
    return()
endif()

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
foreach(program sox lame espeak-ng)
    find_program(PELORIN_${program}_PROGRAM ${program})
    if(NOT PELORIN_${program}_PROGRAM)
        message(FATAL_ERROR "${program} is missing: the sounds are made with it (bash scripts/install-deps.sh game)")
    endif()
endforeach()

cmake_host_system_information(RESULT PELORIN_SOUND_JOBS QUERY NUMBER_OF_LOGICAL_CORES)
# -B: no bytecode caches written into the source tree.
add_custom_target(sounds ALL
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/sound/pelorin_sound.py
            --sources ${CMAKE_SOURCE_DIR}/assets/sound
            --out ${PELORIN_RESOURCES_DIR}
            --cache ${CMAKE_BINARY_DIR}/sound-cache
            --jobs ${PELORIN_SOUND_JOBS}
    COMMENT "Making effects, voices and music from assets/sound/"
    VERBATIM)
add_dependencies(sounds resources)
add_dependencies(pelorin sounds)
if(TARGET pelorin_tests)
    add_dependencies(pelorin_tests sounds)
endif()
