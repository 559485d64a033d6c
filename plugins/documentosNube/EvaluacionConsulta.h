#pragma once
// How a backend answers a query from the documents of one collection: the cloud's order
// of values across kinds, filter matching, order, cursors and limit.

#include <vector>

#include "base/Valor.h"
#include "documentosNube/Consulta.h"
#include "documentosNube/Instantaneas.h"

namespace ralvenix::plugins {

// Total order of values: null < booleans < numbers (integers and decimals together)
// < instants < texts (by UTF-8 bytes) < lists < maps. Negative, zero or positive.
int compararValores(const Valor& a, const Valor& b);

// The instant of a timestamp or a date (the cloud has one kind of instant).
MarcaTiempo instanteDe(const Valor& instante);

// Whether the document passes every filter and holds every order field.
bool cumpleConsulta(const InstantaneaDocumento& documento, const Consulta& consulta);

// The order actually applied, as the hosted service applies it: the asked fields, then
// those of inequality filters (by path), then the document id.
std::vector<Orden> ordenEfectivo(const Consulta& consulta);

// Negative, zero or positive as `a` comes before, with or after `b` in `orden`.
int compararSegun(const std::vector<Orden>& orden, const InstantaneaDocumento& a, const InstantaneaDocumento& b);

// Whether the document lies between the query's cursors (true without cursors).
bool dentroDeCursores(const std::vector<Orden>& orden, const InstantaneaDocumento& documento, const Consulta& consulta);

// Orders documents that passed cumpleConsulta, then applies the cursors and the limit.
void ordenarYRecortar(std::vector<InstantaneaDocumento>& documentos, const Consulta& consulta);

}  // namespace ralvenix::plugins
