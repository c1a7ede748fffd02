# Every target of ours builds warnings-clean with the same set.
function(pelorin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(PELORIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
