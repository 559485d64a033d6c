/*
 * Turns a request to share into a mail address to open or into copies in a folder, and reports the
 * outcome as a ResultadoCompartir. Opening the address and choosing the folder go through the two
 * functions given to the constructor, with the static methods here as defaults. Raw bytes are
 * first written to a temporary file, which then takes the same path as any other file.
 */
#include "compartir/CompartirQt.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace ralvenix::plugins {

using Estado = ResultadoCompartir::Estado;

CompartirQt::CompartirQt(AbrirUrl abrir, ElegirCarpeta elegir) : abrir_(std::move(abrir)), elegir_(std::move(elegir)) {}

bool CompartirQt::abrirConElSistema(const QUrl& direccion) { return QDesktopServices::openUrl(direccion); }

QString CompartirQt::dialogoCarpeta() {
    return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Compartir en la carpeta"),
                                             QDir::homePath());
}

ResultadoCompartir CompartirQt::compartirTexto(const QString& texto, const QString& asunto) {
    // Both parts are encoded before joining, so a text such as "a&b" becomes "a%26b" and cannot
    // end its field early.
    const QUrl correo = QUrl::fromEncoded("mailto:?subject=" + QUrl::toPercentEncoding(asunto) +
                                          "&body=" + QUrl::toPercentEncoding(texto));
    // With the default function, true means the system took the address, not that the message was
    // sent.
    if (abrir_(correo)) return {Estado::compartido, QStringLiteral("correo")};
    // Without an e-mail program the text still reaches the user.
    QGuiApplication::clipboard()->setText(texto);
    return {Estado::compartido, QStringLiteral("portapapeles")};
}

ResultadoCompartir CompartirQt::compartirArchivos(const QStringList& rutas) {
    const QString carpeta = elegir_();
    if (carpeta.isEmpty()) return {Estado::cancelado, {}};
    // The first missing or failing file ends the loop; copies made before it stay in the folder.
    for (const QString& ruta : rutas) {
        const QFileInfo origen(ruta);
        if (!origen.isFile()) return {Estado::fallido, QStringLiteral("No existe el archivo %1.").arg(ruta)};
        // Only the file's own name is kept: the copy lands inside the chosen folder.
        const QString destino = QDir(carpeta).filePath(origen.fileName());
        // A file already lying in the chosen folder is its own destination, and the removal below
        // would delete it.
        if (QFileInfo(destino) == origen) continue;
        // QFile::copy() does not overwrite, so the old file has to go first.
        QFile::remove(destino);  // a file of that name is replaced
        if (!QFile::copy(ruta, destino))
            return {Estado::fallido, QStringLiteral("No se pudo copiar %1 en %2.").arg(ruta, carpeta)};
    }
    return {Estado::compartido, carpeta};
}

ResultadoCompartir CompartirQt::compartirDatos(const QByteArray& datos, const QString& tipoMime) {
    // The folder is deleted with this object, after compartirArchivos() has returned.
    QTemporaryDir temporal;
    // "text/plain" gives "compartido.txt"; an unknown type gives "compartido" with no suffix.
    const QString sufijo = QMimeDatabase().mimeTypeForName(tipoMime).preferredSuffix();
    const QString ruta =
        temporal.filePath(QStringLiteral("compartido") + (sufijo.isEmpty() ? QString() : "." + sufijo));
    QFile archivo(ruta);
    if (!temporal.isValid() || !archivo.open(QIODevice::WriteOnly) || archivo.write(datos) != datos.size())
        return {Estado::fallido, QStringLiteral("No se pudo preparar el archivo para compartir.")};
    // Closing flushes the buffered bytes before the file is copied by its path.
    archivo.close();
    return compartirArchivos({ruta});
}

}  // namespace ralvenix::plugins
