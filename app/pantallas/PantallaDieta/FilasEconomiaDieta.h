#pragma once
// The classic diet editor's economic analysis as rows of texts, in groups that a divider
// line separates. A dairy diet ("GL") gets the milk price and the break-even it pays for;
// every other type code, an empty one included, the twenty rows of the fattening lot. The
// rows the user may change name their economic input (EntradasEconomicasClasicas), so both
// classic editors edit an input through the same dialog and setter.

#include <string>
#include <vector>

#include "pantallas/dietaEditv3/BloquesDietaClasica.h"

namespace ralvenix {

class ProviderDieta;

bool economiaLechera(const std::string& tipo);

std::vector<std::vector<FilaTextoClasica>> gruposEconomiaDieta(const ProviderDieta& estado);

}  // namespace ralvenix
