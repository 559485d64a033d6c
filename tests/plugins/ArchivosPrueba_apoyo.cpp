/*
 * Moves whole files between disk and memory for tests; each QFile is a local, so its handle closes
 * before the call returns.
 */
#include "plugins/ArchivosPrueba.h"

#include <QFile>

namespace ralvenix::plugins::prueba {

QByteArray leerArchivo(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

bool escribirArchivo(const QString& ruta, const QByteArray& bytes) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.write(bytes) == bytes.size();
}

}  // namespace ralvenix::plugins::prueba
