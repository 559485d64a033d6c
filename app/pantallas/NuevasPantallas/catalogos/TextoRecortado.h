#pragma once
// Text cut to a number of lines of a width, the last line ending in an ellipsis when the
// text goes on (the catalogue cards' names and descriptions).

#include <QFont>
#include <QString>

namespace ralvenix {

QString textoRecortado(const QString& texto, const QFont& fuente, int ancho, int lineas);

}  // namespace ralvenix
