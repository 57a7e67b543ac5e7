# Warnings are on everywhere; ZUK_WERROR (set by CI and scripts/test) turns them into errors.
option(ZUK_WERROR "Treat warnings as errors" OFF)
function(zuk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(ZUK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
