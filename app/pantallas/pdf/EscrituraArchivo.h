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

// The n-th name for a file: the name itself for 1, then "base (n).ext" ("dieta.pdf",
// "dieta (2).pdf", …); the extension is what follows the last point of the name.
QString nombreNumerado(const QString& nombre, int n);

struct ArchivoNuevo {
    QString ruta;                  // the path written, or tried last
    std::optional<QString> fallo;  // the reason for the user
};
// Writes the bytes into `carpeta` under `nombre`, or under the first numbered name that no
// file has yet, so that it never replaces another file. The name is taken by creating the
// file exclusively before the bytes go in; a failed write leaves no file behind.
ArchivoNuevo escribirArchivoNuevo(const QString& carpeta, const QString& nombre, const QByteArray& bytes,
                                  const EscritorBytes& escritor = escribirTodo);

}  // namespace ralvenix
