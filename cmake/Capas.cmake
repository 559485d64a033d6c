# A layer is a static library made of every .cpp below its folders, so that adding a
# file to the obvious folder is all a new piece of code needs. A layer whose state must
# exist once per process although the host and the app library both use it is COMPARTIDA:
# one shared library in `data/` beside the app library, which both load.
function(_ralvenix_fuentes salida patron)
  set(fuentes "")
  foreach(carpeta IN LISTS ARGN)
    file(GLOB_RECURSE encontradas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${carpeta}/${patron})
    list(APPEND fuentes ${encontradas})
  endforeach()
  set(${salida} ${fuentes} PARENT_SCOPE)
endfunction()

function(ralvenix_capa nombre)
  cmake_parse_arguments(C "COMPARTIDA" "" "CARPETAS;ENLAZA" ${ARGN})
  _ralvenix_fuentes(fuentes "*.cpp" ${C_CARPETAS})
  if(NOT fuentes)
    # A layer whose folders hold no code yet still links.
    # Written only when its text changes, so that configuring again rebuilds nothing.
    set(vacio ${CMAKE_BINARY_DIR}/vacio_${nombre}.cpp)
    file(CONFIGURE OUTPUT ${vacio} CONTENT "// no sources yet\n")
    set(fuentes ${vacio})
  endif()
  if(C_COMPARTIDA)
    add_library(${nombre} SHARED ${fuentes})
    set_target_properties(${nombre} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${RALVENIX_DATA_DIR})
  else()
    add_library(${nombre} STATIC ${fuentes})
  endif()
  ralvenix_registrar_precompilado(${nombre})
  ralvenix_unidad(${nombre})
  target_include_directories(${nombre} PUBLIC ${CMAKE_SOURCE_DIR}/app)
  target_link_libraries(${nombre} PUBLIC ${C_ENLAZA})
endfunction()

# One test program per layer: every *_test.cpp (and *_apoyo.cpp helper) below its folders.
function(ralvenix_pruebas nombre)
  cmake_parse_arguments(P "QT" "" "CARPETAS;ENLAZA" ${ARGN})
  _ralvenix_fuentes(pruebas "*_test.cpp" ${P_CARPETAS})
  if(NOT pruebas)
    return()
  endif()
  _ralvenix_fuentes(apoyos "*_apoyo.cpp" ${P_CARPETAS})
  # Programs that test Qt code run inside a QApplication (tests/apoyo/main_qt.cpp) and
  # get the shared test helpers of tests/apoyo/ (a scripted HTTP peer, …).
  if(P_QT)
    file(GLOB apoyo_qt CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/apoyo/*.cpp)
    add_executable(${nombre} ${pruebas} ${apoyos} ${apoyo_qt})
    target_link_libraries(${nombre} PRIVATE Qt6::Widgets Qt6::Network Qt6::Test)
  else()
    add_executable(${nombre} ${pruebas} ${apoyos} ${CMAKE_SOURCE_DIR}/tests/apoyo/estandar/main.cpp)
  endif()
  ralvenix_registrar_precompilado(${nombre})
  # The code under test is built as the flavour says; the tests themselves compile
  # unoptimised: optimising their many assertion macros costs more than the rest of the build.
  # Like the libraries they compile as unity sources. UBSan's null, alignment and vptr checks
  # on every pointer use of the test code doubled its compile time; AddressSanitizer already
  # stops a null dereference there, and the code under test keeps every check.
  target_compile_options(${nombre} PRIVATE -O0)
  ralvenix_unidad(${nombre})
  if(RALVENIX_SANITIZE)
    target_compile_options(${nombre} PRIVATE -fno-sanitize=vptr,alignment,null)
  endif()
  target_include_directories(${nombre} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${nombre} PRIVATE ${P_ENLAZA} GTest::gtest GTest::gmock)
  target_compile_definitions(${nombre} PRIVATE RALVENIX_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  # Each GoogleTest suite becomes one CTest test, listed when CTest loads the tests
  # (cmake/GruposDePrueba.cmake). Qt programs pick the offscreen platform themselves
  # (tests/apoyo/main_qt.cpp). Each program makes a profile of its own
  # (tests/apoyo/PerfilAislado.h); the HOME it is given stands for the user's real one, which
  # the suite checks stays untouched (tests/CMakeLists.txt). The sanitizers' settings are
  # RALVENIX_ENTORNO_SANITIZADORES (cmake/Compilacion.cmake).
  set(incluir ${CMAKE_CURRENT_BINARY_DIR}/${nombre}_grupos_incluir.cmake)
  file(GENERATE OUTPUT ${incluir} CONTENT "\
set(PROGRAMA [==[$<TARGET_FILE:${nombre}>]==])
set(LISTA [==[${CMAKE_CURRENT_BINARY_DIR}/${nombre}_grupos.cmake]==])
set(ENTORNO [==[${RALVENIX_ENTORNO_SANITIZADORES}]==])
set(HOGAR [==[${RALVENIX_HOGAR_VIGILADO}]==])
set(FIXTURE HogarVigilado)
include([==[${CMAKE_SOURCE_DIR}/cmake/GruposDePrueba.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${incluir})
endfunction()

# One benchmark program per file below bench/, with a main that prints only the table.
function(ralvenix_benchmark nombre fuente)
  cmake_parse_arguments(B "" "" "ENLAZA" ${ARGN})
  add_executable(${nombre} ${fuente} ${CMAKE_SOURCE_DIR}/bench/apoyo/main.cpp)
  target_link_libraries(${nombre} PRIVATE ${B_ENLAZA} benchmark::benchmark)
endfunction()

# A plug-in: a static library of every .cpp in the calling folder (an interface library
# when the folder holds headers only), its headers reached as "<folder>/<header>". A
# plug-in sees only its own folder and those of the plug-ins it links (ENLAZA): each folder
# is offered through an include root of its own, so including a plug-in that is not
# declared fails to build. The host and the plug-in tests link every plug-in.
function(ralvenix_plugin nombre)
  cmake_parse_arguments(P "" "" "ENLAZA" ${ARGN})
  get_filename_component(carpeta ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(raiz ${CMAKE_BINARY_DIR}/cabeceras_plugins/${carpeta})
  file(MAKE_DIRECTORY ${raiz})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${raiz}/${carpeta} SYMBOLIC)
  file(GLOB_RECURSE fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(fuentes)
    add_library(${nombre} STATIC ${fuentes})
    ralvenix_registrar_precompilado(${nombre})
    ralvenix_unidad(${nombre})
    set(alcance PUBLIC)
  else()
    add_library(${nombre} INTERFACE)
    set(alcance INTERFACE)
  endif()
  target_include_directories(${nombre} ${alcance} ${raiz})
  target_link_libraries(${nombre} ${alcance} ${P_ENLAZA})
  set_property(GLOBAL APPEND PROPERTY RALVENIX_PLUGINS ${nombre})
endfunction()
