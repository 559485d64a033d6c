/*
 * Writes files through QSaveFile and reports failures as a text instead of an exception. For a new
 * file, escribirArchivoNuevo tries the names from nombreNumerado, reserves a free one with an
 * empty file and has escribirArchivoEntero replace that with the content.
 */
#include "pantallas/pdf/EscrituraArchivo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ralvenix {

bool escribirTodo(QSaveFile& archivo, const QByteArray& bytes) { return archivo.write(bytes) == bytes.size(); }

std::optional<QString> escribirArchivoEntero(const QString& ruta, const QByteArray& bytes,
                                             const EscritorBytes& escritor) {
    QSaveFile archivo(ruta);
    auto fallo = [&] { return QStringLiteral("No se pudo escribir %1: %2").arg(ruta, archivo.errorString()); };
    if (!archivo.open(QIODevice::WriteOnly)) return fallo();
    if (!escritor(archivo, bytes)) {
        // The reason is taken before cancelling so that it describes the failed write.
        const QString motivo = fallo();
        archivo.cancelWriting();
        return motivo;
    }
    if (!archivo.commit()) return fallo();
    return std::nullopt;
}

QString nombreNumerado(const QString& nombre, int n) {
    if (n <= 1) return nombre;
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    const QString sufijo = QStringLiteral(" (%1)").arg(n);
    // A point at position 0 starts a hidden name, not an extension: for n = 2, ".dieta" gives
    // ".dieta (2)" and "a.b.pdf" gives "a.b (2).pdf".
    return punto <= 0 ? nombre + sufijo : nombre.left(punto) + sufijo + nombre.mid(punto);
}

ArchivoNuevo escribirArchivoNuevo(const QString& carpeta, const QString& nombre, const QByteArray& bytes,
                                  const EscritorBytes& escritor) {
    // Far more than any folder holds of one report; past it something else is wrong.
    constexpr int kIntentos = 10000;
    QString ruta;
    for (int n = 1; n <= kIntentos; ++n) {
        ruta = QDir(carpeta).filePath(nombreNumerado(nombre, n));
        QFile reserva(ruta);
        if (!reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a name already in use moves on to the next number; another cause, such as a
            // missing folder, ends the search.
            if (QFile::exists(ruta)) continue;
            return {ruta, QStringLiteral("No se pudo escribir %1: %2").arg(ruta, reserva.errorString())};
        }
        reserva.close();
        auto fallo = escribirArchivoEntero(ruta, bytes, escritor);
        // Removes the empty reservation, which a failed write leaves in place.
        if (fallo) QFile::remove(ruta);
        return {ruta, std::move(fallo)};
    }
    return {ruta, QStringLiteral("No se pudo escribir %1: ya existen demasiados archivos con ese nombre").arg(ruta)};
}

}  // namespace ralvenix
