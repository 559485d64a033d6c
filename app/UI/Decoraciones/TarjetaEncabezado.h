#pragma once
// The header card of the settings and account pages: a picture beside a column of texts,
// or above it on narrow pages, as wide as a row of action cards or the page less its
// margins. The page gives it its look (a style sheet on its object name) and aligns its
// texts.

#include <QMargins>
#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace ralvenix {

class TarjetaEncabezado : public QWidget {
public:
    // `imagen` is taken over and centred; `espacio` separates it from the texts.
    TarjetaEncabezado(const QString& nombreObjeto, QWidget* imagen, const QMargins& margenes, int espacio,
                      int espacioTextos, QWidget* padre);

    void agregarTexto(QWidget* texto);
    // For a page `anchoPagina` wide: at most `tarjetas` action cards wide, in one row or not.
    void colocar(int anchoPagina, int tarjetas, bool enFila);
    bool enFila() const;

private:
    QBoxLayout* fila_;
    QVBoxLayout* textos_;
};

}  // namespace ralvenix
