#pragma once
// Rows that an earlier version stored with empty columns. It could not look up a key of a
// document of more than 16 properties that the app library had built, so it stored every
// column of such a document at its absent value (the text '' or the absent integer) while
// the stored text was whole, and, finding no id either, each later save of the record
// added one more row. Filters and the uid index read the columns, so those records were
// never found again.

#include "baseDatosLocal/CatalogoColecciones.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins {

// Inside a write transaction: every row whose columns all hold their absent values while
// its document holds other values takes its columns from its document; of the rows that
// then share one uid (within one account), the newest one stays (the highest id: each of
// those saves added a row) and the others go. In a collection of one record
// (idRegistroUnico) the newest blank row becomes that record and the other blank rows go;
// rows stored whole there stay. Rows whose text does not read stay as they are. Returns
// how many rows were mended or dropped.
std::int64_t repararFilasEnBlanco(ConexionSqlite& conexion, const CatalogoColecciones& catalogo);

}  // namespace ralvenix::plugins
