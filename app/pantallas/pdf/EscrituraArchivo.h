#pragma once
// Writes a file whole or not at all: the bytes go to a temporary file beside it, which
// replaces the file only once every byte is on the disk. A failed write leaves an earlier
// file of that name as it was. Blocking: run it off the UI thread.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QSaveFile;

namespace ralvenix {

// How the bytes go into the open file: true when all were written. Tests put one that
// fails midway.
using EscritorBytes = std::function<bool(QSaveFile& archivo, const QByteArray& bytes)>;
bool escribirTodo(QSaveFile& archivo, const QByteArray& bytes);

// None when the file was written; the reason for the user otherwise.
std::optional<QString> escribirArchivoEntero(const QString& ruta, const QByteArray& bytes,
                                             const EscritorBytes& escritor = escribirTodo);

}  // namespace ralvenix
