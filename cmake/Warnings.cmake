# Every target of ours builds warnings-clean with the same set.
function(pelorin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(EMSCRIPTEN)
        # The JavaScript the game calls from C++ (EM_ASM) names its arguments $0, $1...
        target_compile_options(${target} PRIVATE -Wno-dollar-in-identifier-extension)
    endif()
    if(PELORIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
