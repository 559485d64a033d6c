#pragma once
// The diet editor's colours and small shared pieces: card and tint colours per theme, the
// section title (`_tituloColumna`) and plain-text labels.

#include <QColor>
#include <QScrollArea>
#include <QLabel>
#include <QString>
#include <string>

namespace ralvenix::editorDieta {

QColor colorTarjeta(bool oscuro);
QColor colorBordeTarjeta(bool oscuro);
QColor colorTextoSuave(bool oscuro);  // subtitles and small labels
QColor colorVerde();
QColor colorRojo();

// A text of the state as shown.
QString qPantallaDieta(const std::string& s);
// A name inside a button's text: "&" would mark a shortcut.
QString textoBotonDieta(const std::string& s);

// A label that shows its text as plain text, in `pixeles` and `peso`.
QLabel* etiquetaPlana(const QString& texto, int pixeles = 13, int peso = 400, QWidget* padre = nullptr);

// A frameless area that scrolls `hoja` vertically only.
QScrollArea* areaDesplazableVertical(QWidget* hoja, QWidget* padre = nullptr);

// `_tituloColumna`: an icon in a small tinted square, the bold title over a small grey subtitle.
QWidget* tituloColumna(const QString& titulo, const QString& icono, const QString& subtitulo, bool oscuro);

}  // namespace ralvenix::editorDieta
