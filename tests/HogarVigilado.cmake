# The stand-in for the user's real HOME during a test run (see tests/CMakeLists.txt):
# PASO=vaciar leaves it empty before the tests, PASO=comprobar fails, naming what it finds,
# when a test wrote anything into it.
if(PASO STREQUAL "vaciar")
  file(REMOVE_RECURSE ${HOGAR})
  file(MAKE_DIRECTORY ${HOGAR})
elseif(PASO STREQUAL "comprobar")
  file(GLOB_RECURSE escrito LIST_DIRECTORIES true RELATIVE ${HOGAR} ${HOGAR}/*)
  if(escrito)
    list(JOIN escrito "\n  " lista)
    message(FATAL_ERROR "the tests wrote into the real HOME (${HOGAR}):\n  ${lista}")
  endif()
else()
  message(FATAL_ERROR "PASO must be vaciar or comprobar")
endif()
