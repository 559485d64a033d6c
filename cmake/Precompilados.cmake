# Precompiled headers. Most of a source's compile time goes into parsing the standard
# library, Qt, QCoro and GoogleTest again; each target parses them once instead. The set
# follows what the target links (directly or through other targets), so a layer that may
# use only the standard library never sees a Qt header.
#
# ralvenix_capa, ralvenix_pruebas, ralvenix_plugin and ralvenix_benchmark register their
# targets; other targets call ralvenix_precompilar() themselves. ralvenix_precompilar_todos()
# runs once every target exists (end of the top CMakeLists.txt).

set(RALVENIX_PCH_ESTANDAR
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <deque> <exception>
  <filesystem> <functional> <iostream> <limits> <map> <memory> <mutex> <optional> <set>
  <sstream> <stdexcept> <string> <string_view> <tuple> <type_traits> <unordered_map> <utility>
  <variant> <vector>)
set(RALVENIX_PCH_Qt6::Core <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QObject>
  <QtCore/QString> <QtCore/QTimer>)
set(RALVENIX_PCH_QCoro6::Core <qcoro/qcorotask.h>)
set(RALVENIX_PCH_Qt6::Widgets <QtWidgets/QWidget>)
set(RALVENIX_PCH_GTest::gtest <gtest/gtest.h>)
set(RALVENIX_PCH_GTest::gmock <gmock/gmock.h>)
set(RALVENIX_PCH_benchmark::benchmark <benchmark/benchmark.h>)
set(_RALVENIX_PCH_BIBLIOTECAS Qt6::Core QCoro6::Core Qt6::Widgets GTest::gtest GTest::gmock benchmark::benchmark)

function(ralvenix_registrar_precompilado destino)
  set_property(GLOBAL APPEND PROPERTY RALVENIX_OBJETIVOS_PCH ${destino})
endfunction()

# Every target `destino` links, directly or through other targets (imported ones included).
function(_ralvenix_enlazados destino salida)
  set(pendientes ${destino})
  set(vistos "")
  while(pendientes)
    list(POP_FRONT pendientes actual)
    if(actual IN_LIST vistos OR NOT TARGET ${actual})
      continue()
    endif()
    list(APPEND vistos ${actual})
    get_target_property(tipo ${actual} TYPE)
    set(propiedades INTERFACE_LINK_LIBRARIES)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
      get_target_property(importado ${actual} IMPORTED)
      if(NOT importado)
        list(APPEND propiedades LINK_LIBRARIES)
      endif()
    endif()
    foreach(propiedad IN LISTS propiedades)
      get_target_property(enlaces ${actual} ${propiedad})
      if(NOT enlaces)
        continue()
      endif()
      foreach(enlace IN LISTS enlaces)
        # Entries from other folders come wrapped as ::@(id);name;::@ and some as
        # generator expressions; the plain names are enough to pick the headers.
        if(enlace MATCHES "^::@" OR enlace MATCHES "[$<>]")
          continue()
        endif()
        list(APPEND pendientes ${enlace})
      endforeach()
    endforeach()
  endwhile()
  set(${salida} ${vistos} PARENT_SCOPE)
endfunction()

function(ralvenix_precompilar destino)
  _ralvenix_enlazados(${destino} enlazados)
  set(cabeceras ${RALVENIX_PCH_ESTANDAR})
  foreach(biblioteca IN LISTS _RALVENIX_PCH_BIBLIOTECAS)
    if(biblioteca IN_LIST enlazados)
      list(APPEND cabeceras ${RALVENIX_PCH_${biblioteca}})
    endif()
  endforeach()
  target_precompile_headers(${destino} PRIVATE ${cabeceras})
endfunction()

function(ralvenix_precompilar_todos)
  get_property(objetivos GLOBAL PROPERTY RALVENIX_OBJETIVOS_PCH)
  foreach(destino IN LISTS objetivos)
    # With one or two sources the header parse saved is less than the one it costs.
    get_target_property(fuentes ${destino} SOURCES)
    list(FILTER fuentes INCLUDE REGEX "\\.cpp$")
    list(LENGTH fuentes cuantas)
    if(cuantas GREATER 2)
      ralvenix_precompilar(${destino})
    endif()
  endforeach()
endfunction()
