#pragma once
// The classic diet editor's fifteen balance rows, shared by both of its tables: label, the
// diet's value with two decimals, the requirement copy's text as stored, and the row's
// group colour (fibres green, proteins blue, carbohydrates orange, energies red, fat amber,
// minerals purple). The colours only group the nutrients: no row is judged in or out of
// range. Row i's target is ReqTest::fila(i).

#include <vector>

#include "pantallas/dietaEditv3/BloquesDietaClasica.h"

namespace ralvenix {

std::vector<FilaBalanceClasica> filasBalanceDieta(const UserDieta& dieta, const RequerimentsDietas& requerimiento);

}  // namespace ralvenix
