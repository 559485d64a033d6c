#include "pantallas/pdf/EscrituraArchivo.h"

#include <QSaveFile>

namespace ralvenix {

bool escribirTodo(QSaveFile& archivo, const QByteArray& bytes) { return archivo.write(bytes) == bytes.size(); }

std::optional<QString> escribirArchivoEntero(const QString& ruta, const QByteArray& bytes,
                                             const EscritorBytes& escritor) {
    QSaveFile archivo(ruta);
    auto fallo = [&] { return QStringLiteral("No se pudo escribir %1: %2").arg(ruta, archivo.errorString()); };
    if (!archivo.open(QIODevice::WriteOnly)) return fallo();
    if (!escritor(archivo, bytes)) {
        const QString motivo = fallo();
        archivo.cancelWriting();
        return motivo;
    }
    if (!archivo.commit()) return fallo();
    return std::nullopt;
}

}  // namespace ralvenix
