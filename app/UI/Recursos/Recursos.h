#pragma once
// The program's own pictures (data/recursos beside the program: "images/icons/icon-maiz.svg"
// and the like). Start-up sets the folder the host hands over; tests and tools use the
// source tree's folder, which is the default.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <optional>

namespace ralvenix {

void fijarCarpetaRecursos(const QString& carpeta);
QString rutaRecurso(const QString& relativa);

// The picture at `tamano` logical pixels (SVG drawn at that size); with `tinte`, every
// opaque pixel takes that colour. A missing file gives an empty pixmap.
QPixmap imagenRecurso(const QString& relativa, QSize tamano, std::optional<QColor> tinte = std::nullopt,
                      qreal escala = 2.0);

}  // namespace ralvenix
