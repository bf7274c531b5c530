function(rv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  # GCC 12 reports QString inside std::variant (the script values) as maybe uninitialised at -O2;
  # the reports are false and bury real warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(RV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
