#pragma once
#include <string>

namespace ralvenix {

// The user's documents folder: XDG_DOCUMENTS_DIR when it is set, otherwise the folder Qt
// finds (the XDG user-dirs entry, or "Documents" in the home folder). Raises
// plugins::ErrorBaseDatos when there is none.
std::string carpetaDocumentosDelUsuario();

}  // namespace ralvenix
