# Our own code builds with every common warning, and warnings are errors.
function(snowpaw_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
