# Compiler settings shared by every target.
add_compile_options(-Wall -Wextra)
if(RALVENIX_WERROR)
  add_compile_options(-Werror)
endif()
if(RALVENIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # ccache caches sources built with a precompiled header only when told that the header's
  # macros and time stamps do not change its results (cmake/Precompilados.cmake).
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CCACHE_PROGRAM})
endif()
