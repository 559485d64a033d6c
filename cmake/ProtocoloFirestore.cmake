# The C++ of the cloud document API (google.firestore.v1 over gRPC), generated at build time
# from the .proto files of the npm package that scripts/setup.sh pins, with the imports they
# need, into one static library: it is heavy to compile, so it is built once and kept small.
#
#   ralvenix_protocolo_firestore(<target>)  →  a static library; headers reached as
#   "google/firestore/v1/firestore.grpc.pb.h" and so on.

set(RALVENIX_PROTOS_GOOGLE "${CMAKE_SOURCE_DIR}/.cache/npm/google-proto-files@4.2.0/node_modules/google-proto-files"
    CACHE PATH "Folder of the pinned google-proto-files package (scripts/setup.sh installs it)")

function(_ralvenix_importes_proto archivo salida)
  file(STRINGS ${RALVENIX_PROTOS_GOOGLE}/${archivo} lineas REGEX "^import ")
  set(importes "")
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "^import +(public +)?\"([^\"]+)\"")
      list(APPEND importes ${CMAKE_MATCH_2})
    endif()
  endforeach()
  set(${salida} ${importes} PARENT_SCOPE)
endfunction()

function(ralvenix_protocolo_firestore destino)
  if(NOT EXISTS ${RALVENIX_PROTOS_GOOGLE}/google/firestore/v1/firestore.proto)
    message(FATAL_ERROR "Missing the .proto files of google-proto-files@4.2.0 in ${RALVENIX_PROTOS_GOOGLE}: "
                        "run scripts/setup.sh once in this work tree.")
  endif()
  find_package(Protobuf REQUIRED)
  pkg_check_modules(GRPCPP REQUIRED IMPORTED_TARGET grpc++)
  find_program(RALVENIX_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)

  # The document API's files and, transitively, what they import; the well-known types
  # (google/protobuf/*) come compiled with libprotobuf.
  file(GLOB pendientes RELATIVE ${RALVENIX_PROTOS_GOOGLE} ${RALVENIX_PROTOS_GOOGLE}/google/firestore/v1/*.proto)
  set(protos "")
  while(pendientes)
    list(POP_FRONT pendientes archivo)
    if(archivo IN_LIST protos OR archivo MATCHES "^google/protobuf/")
      continue()
    endif()
    list(APPEND protos ${archivo})
    _ralvenix_importes_proto(${archivo} importes)
    list(APPEND pendientes ${importes})
  endwhile()
  list(SORT protos)

  set(salida ${CMAKE_BINARY_DIR}/protocolo_firestore)
  file(MAKE_DIRECTORY ${salida})
  set(fuentes "")
  foreach(proto IN LISTS protos)
    string(REGEX REPLACE "\\.proto$" "" base ${proto})
    set(generados ${salida}/${base}.pb.cc ${salida}/${base}.pb.h)
    set(opciones --cpp_out=${salida})
    # Only the service itself needs a gRPC stub.
    if(proto STREQUAL "google/firestore/v1/firestore.proto")
      list(APPEND generados ${salida}/${base}.grpc.pb.cc ${salida}/${base}.grpc.pb.h)
      list(APPEND opciones --grpc_out=${salida} --plugin=protoc-gen-grpc=${RALVENIX_GRPC_CPP_PLUGIN})
    endif()
    add_custom_command(
      OUTPUT ${generados}
      COMMAND ${Protobuf_PROTOC_EXECUTABLE} -I${RALVENIX_PROTOS_GOOGLE} -I${Protobuf_INCLUDE_DIRS} ${opciones}
              ${RALVENIX_PROTOS_GOOGLE}/${proto}
      DEPENDS ${RALVENIX_PROTOS_GOOGLE}/${proto}
      COMMENT "Generating C++ from ${proto}"
      VERBATIM)
    list(FILTER generados INCLUDE REGEX "\\.cc$")
    list(APPEND fuentes ${generados})
  endforeach()

  add_library(${destino} STATIC ${fuentes})
  # Generated code: compiled as protoc writes it, without our warnings or sanitizers
  # (the code that calls it keeps them).
  set_property(TARGET ${destino} PROPERTY COMPILE_OPTIONS -w)
  target_include_directories(${destino} SYSTEM PUBLIC ${salida})
  target_link_libraries(${destino} PUBLIC protobuf::libprotobuf PkgConfig::GRPCPP)
endfunction()
