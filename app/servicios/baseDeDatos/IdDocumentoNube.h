#pragma once
#include <string>

namespace ralvenix {

// A new automatic cloud document id: twenty random letters and digits, drawn on the
// client as the cloud database's own automatic ids are.
std::string nuevoIdDocumentoNube();

}  // namespace ralvenix
