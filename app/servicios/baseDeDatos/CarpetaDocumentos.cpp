#include "servicios/baseDeDatos/CarpetaDocumentos.h"

#include <QStandardPaths>
#include <cstdlib>

#include "baseDatosLocal/ErrorBaseDatos.h"

namespace ralvenix {

std::string carpetaDocumentosDelUsuario() {
    if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) return xdg;
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty()) throw plugins::ErrorBaseDatos("no se encontró la carpeta de documentos del usuario");
    return carpeta.toStdString();
}

}  // namespace ralvenix
