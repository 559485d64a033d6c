# Run by CTest when it loads the tests (see ralvenix_pruebas in cmake/Capas.cmake): one CTest
# test per GoogleTest suite of a test program, each running that suite's tests in one
# process. A process per suite instead of one per test: starting a sanitizer-instrumented Qt
# program costs more than most tests, and the suite's tests run one after another anyway.
#
# Inputs: PROGRAMA (the test program), LISTA (the generated list of tests, rewritten when the
# program is newer), ENTORNO (the environment), HOGAR (the HOME it runs with), FIXTURE.
if(NOT EXISTS "${PROGRAMA}")
  add_test("${PROGRAMA}_NO_CONSTRUIDO" "${PROGRAMA}_NO_CONSTRUIDO")
  return()
endif()
if(NOT EXISTS "${LISTA}" OR "${PROGRAMA}" IS_NEWER_THAN "${LISTA}")
  set(hogar_real "$ENV{HOME}")
  set(ENV{HOME} "${HOGAR}")
  execute_process(COMMAND "${PROGRAMA}" --gtest_list_tests
    OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE resultado TIMEOUT 60)
  set(ENV{HOME} "${hogar_real}")
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "No se pudieron listar las pruebas de ${PROGRAMA} (${resultado}):\n${salida}\n${errores}")
  endif()
  # Suite lines start at the first column and end in a dot ("Suite." or
  # "Prefijo/Suite.  # TypeParam = ..."); test lines are indented.
  string(REPLACE "\n" ";" lineas "${salida}")
  set(texto "")
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "^([^ #][^ ]*)\\.( |$)")
      set(grupo "${CMAKE_MATCH_1}")
      string(APPEND texto "add_test([==[${grupo}]==] [==[${PROGRAMA}]==] [==[--gtest_filter=${grupo}.*]==])\n")
      string(APPEND texto "set_tests_properties([==[${grupo}]==] PROPERTIES ENVIRONMENT [==[${ENTORNO}]==] "
                          "ENVIRONMENT_MODIFICATION [==[HOME=set:${HOGAR}]==] FIXTURES_REQUIRED ${FIXTURE})\n")
    endif()
  endforeach()
  file(WRITE "${LISTA}" "${texto}")
endif()
include("${LISTA}")
