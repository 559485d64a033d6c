#pragma once
// The two-page horizontal view of the classic diet editor (balance, feeds): each page fills
// the view; a mouse drag or a horizontal wheel turns it, a release settles on the nearest
// page, and irA() slides to a page in 300 ms with an ease-in-out curve. Whenever the
// position moves it tells its listener the position in pages (0 balance, 1 feeds). UI
// thread only.

#include <QWidget>
#include <functional>

class QVariantAnimation;

namespace ralvenix {

class VistaPaginasDieta : public QWidget {
public:
    VistaPaginasDieta(QWidget* pagina0, QWidget* pagina1, std::function<void(double)> alMoverse,
                      QWidget* padre = nullptr);

    // Slides to `pagina` (0 or 1).
    void irA(int pagina);
    // Drags by `dx` pixels (negative: towards the feeds) and, with `soltar`, settles.
    void arrastrar(int dx);
    void soltar();
    double posicion() const { return posicion_; }
    bool animando() const;
    static constexpr int kMilisegundos = 300;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void fijarPosicion(double posicion);
    void colocar();

    QWidget* paginas_[2];
    std::function<void(double)> alMoverse_;
    QVariantAnimation* animacion_;
    double posicion_ = 0;
    int xPresion_ = 0;
    bool arrastrando_ = false;
    int rueda_ = 0;
};

}  // namespace ralvenix
