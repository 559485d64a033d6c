#pragma once
// The layer over the diet editor's body that shows the calculation state's pending
// message: a black veil at 80 % and a card (at most 720 wide and 72 % of the height) with
// the title "No fue posible optimizar la dieta", the message as selectable plain text and
// "Cerrar", its only way out. It takes every input meant for the body below it.

#include <QWidget>
#include <functional>

class QLabel;
class QAbstractButton;
class QFrame;

namespace ralvenix::editorDieta {

class CapaMensajeDieta : public QWidget {
public:
    CapaMensajeDieta(QWidget* cuerpo, std::function<void()> alCerrar);

    // Shows the text over the body (above any busy layer), or hides the layer.
    void mostrar(const QString& texto);
    void ocultar();
    QString texto() const;
    QAbstractButton* botonCerrar() const { return cerrar_; }
    void aplicarTema(bool oscuro);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void colocarTarjeta();

    QFrame* tarjeta_;
    QLabel* titulo_;
    QLabel* cuerpoTexto_;
    QAbstractButton* cerrar_;
};

}  // namespace ralvenix::editorDieta
