#pragma once
// Our values as the hosted document service's and back. Integers and decimals stay apart
// (5 and 5.0), instants keep their nanoseconds, dates go as instants. The service keeps no
// key order: maps read back come in key order. A server timestamp is no value there but a
// transform of the write (EscriturasGrpc), so it must be taken out before.

#include <google/firestore/v1/document.pb.h>

#include "base/Valor.h"

namespace ralvenix::plugins::alojado {

namespace v1 = google::firestore::v1;
using CamposGrpc = google::protobuf::Map<std::string, v1::Value>;

// Raises invalid-argument on a server timestamp.
void aValorGrpc(const Valor& valor, v1::Value& salida);
void aCamposGrpc(const Mapa& datos, CamposGrpc& salida);

// Raises internal on a value of no kind or of a kind the service does not send. References
// and bytes (which this program never writes) read as texts, geographic points as maps
// {latitude, longitude}.
Valor desdeValorGrpc(const v1::Value& valor);
Mapa desdeCamposGrpc(const CamposGrpc& campos);

}  // namespace ralvenix::plugins::alojado
