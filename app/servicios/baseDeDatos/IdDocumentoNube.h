#pragma once
#include <string>

namespace ralvenix {

// A new document id of the cloud database's automatic kind (20 letters and digits), drawn
// on this machine without asking the cloud.
std::string nuevoIdDocumentoNube();

}  // namespace ralvenix
