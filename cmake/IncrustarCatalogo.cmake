# Writes the starter catalogue files (data/catalogo) into one C++ source as raw strings, so
# the program carries them and the tests read exactly what ships. Run as a script:
#   cmake -DENTRADA_ALIMENTOS=… -DENTRADA_REQUERIMIENTOS=… -DSALIDA=… -P IncrustarCatalogo.cmake
file(READ ${ENTRADA_ALIMENTOS} alimentos)
file(READ ${ENTRADA_REQUERIMIENTOS} requerimientos)
foreach(texto IN ITEMS alimentos requerimientos)
  string(FIND "${${texto}}" ")catalogo\"" cierre)
  if(NOT cierre EQUAL -1)
    message(FATAL_ERROR "El catálogo ${texto} contiene el cierre de su literal")
  endif()
endforeach()
file(WRITE ${SALIDA}.tmp "// Written by cmake/IncrustarCatalogo.cmake from data/catalogo; do not edit.\n"
  "#include \"ModelosFirebase/CatalogoInicial.h\"\n"
  "namespace ralvenix {\n"
  "std::string_view textoCatalogoInicialAlimentos() {\n    return R\"catalogo(${alimentos})catalogo\";\n}\n"
  "std::string_view textoCatalogoInicialRequerimientos() {\n    return R\"catalogo(${requerimientos})catalogo\";\n}\n"
  "}  // namespace ralvenix\n")
file(COPY_FILE ${SALIDA}.tmp ${SALIDA} ONLY_IF_DIFFERENT)
