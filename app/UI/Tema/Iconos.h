#pragma once
// Named icons from the Material Icons font (Debian's fonts-material-design-icons-iconfont):
// an icon is drawn as the font's ligature for its name ("grass", "checklist", "settings"),
// once per name, size, colour and scale (kept in QPixmapCache). UI thread only.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace ralvenix {

// The icon font at `pixeles` logical pixels.
QFont fuenteIconos(int pixeles);
QPixmap pixmapIcono(const QString& nombre, int pixeles, const QColor& color, qreal escala = 1.0);
QIcon iconoDe(const QString& nombre, int pixeles, const QColor& color);

// A label that shows one named icon.
class EtiquetaIcono : public QLabel {
public:
    EtiquetaIcono(const QString& nombre, int pixeles, const QColor& color, QWidget* padre = nullptr);
    void fijarIcono(const QString& nombre, const QColor& color);

private:
    int pixeles_;
};

}  // namespace ralvenix
