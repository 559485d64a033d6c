# Compiler settings shared by every target.
add_compile_options(-Wall -Wextra)
# Pipes between the compiler's stages instead of temporary files: a sanitizer build's unity
# sources make assembler files of hundreds of megabytes, which filled a small /tmp.
add_compile_options(-pipe)
if(RALVENIX_WERROR)
  add_compile_options(-Werror)
endif()
# What every test run under the sanitizers is given: the known leaks of the libraries, and
# call stacks with undefined-behaviour reports, so that a failure seen once in CI can be read
# from its log. GCC 12's runtime misreads a dynamic TLS block as an old glibc's now and then
# when it intercepts __tls_get_addr, and the leak check at exit then crashes ("Tracer caught
# signal 11") with no leak found; it is not intercepted.
set(RALVENIX_ENTORNO_SANITIZADORES
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:intercept_tls_get_addr=0;UBSAN_OPTIONS=print_stacktrace=1")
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

# The default linker stays: LLVM's (lld 14) links faster but drops exception handlers of
# GCC 12's optimised code split into hot and cold parts (a throw then ends the program).

# Libraries and test programs compile as unity sources: one compiler run per batch of .cpp files parses the
# standard library, Qt and QCoro once and instantiates the templates they share once, which
# cuts the build's compile time by about a third. Names in anonymous namespaces must
# therefore differ between the .cpp files of one library or test program (a clash fails to build).
option(RALVENIX_UNIDAD "Compile the libraries and test programs as unity sources" ON)
function(ralvenix_unidad destino)
  if(RALVENIX_UNIDAD)
    set_target_properties(${destino} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A unity source includes the .cpp files, so GCC takes their anonymous-namespace
    # types for types declared in a header and warns about every template using one.
    target_compile_options(${destino} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
