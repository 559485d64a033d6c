#pragma once
// Small PDF documents made on the spot: one page per colour, each page filled with it.

#include <QByteArray>
#include <QColor>
#include <QList>

namespace ralvenix::plugins::prueba {

QByteArray pdfDePrueba(const QList<QColor>& colores, bool apaisado = false);

}  // namespace ralvenix::plugins::prueba
