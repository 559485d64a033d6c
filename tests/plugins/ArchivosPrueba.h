#pragma once
// Reading and writing whole files in tests.

#include <QByteArray>
#include <QString>

namespace ralvenix::plugins::prueba {

// The file's bytes; empty when it cannot be read.
QByteArray leerArchivo(const QString& ruta);
// Writes `bytes` as the whole file; false when it cannot.
bool escribirArchivo(const QString& ruta, const QByteArray& bytes);

}  // namespace ralvenix::plugins::prueba
