#pragma once
// The layer over the diet editor's body that shows the calculation state's pending
// message: a black veil at 80 % and a card (at most 720 wide and 72 % of the height) with
// the title "No fue posible optimizar la dieta", the message as selectable plain text (an
// infeasible optimisation as the diagnosis card) and "Cerrar", its only way out. It takes
// every input meant for the body below it.

#include <QWidget>
#include <functional>

class QLabel;
class QAbstractButton;
class QFrame;

namespace ralvenix::editorDieta {

class DiagnosticoSolverInviable;

class CapaMensajeDieta : public QWidget {
public:
    CapaMensajeDieta(QWidget* cuerpo, std::function<void()> alCerrar);

    // Shows the text over the body (above any busy layer), or hides the layer.
    void mostrar(const QString& texto);
    void ocultar();
    QString texto() const;
    // The diagnosis card shown for the pending text, or null (another message, or hidden).
    DiagnosticoSolverInviable* diagnostico() const;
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
    QWidget* contenido_;
    DiagnosticoSolverInviable* diagnostico_ = nullptr;
    bool oscuro_ = false;
    bool temaAplicado_ = false;
    bool temaCambiado_ = false;  // the card is built again in the new colours
    QAbstractButton* cerrar_;
};

}  // namespace ralvenix::editorDieta
