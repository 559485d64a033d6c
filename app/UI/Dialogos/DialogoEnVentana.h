#pragma once
// A modal dialog drawn inside the window: a card centred over a barrier that covers the
// screens and takes their input. Dialogs stack (a later one lies above an earlier one) and
// are awaited: abrirDialogo() completes with the dialog's answer when it closes, or with no
// value when it closes without one (a tap outside, Escape, or the window going away).
// Enter presses the focused button, and the dialog's main button when no button has the
// focus or a switch has it (Space likewise, when the focused control does not take it; Space
// sets a switch); Tab moves between its
// own controls only. It opens with the focus on its first field, or, with buttons alone, on
// its main button, ringed. A dialog whose main button sends, deletes, wipes or cannot be
// undone is destructive: it opens with the focus, and the ring, on the button that leaves
// everything as it was, Enter with no button focused presses that one, and Escape always
// closes it with no value. When the main button leaves the dialog open because a field
// refused its value, that field takes the focus back.
//
//   auto d = std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas);
//   std::optional<bool> r = co_await abrirDialogo<bool>(this, std::move(d));
//
// UI thread only; the frame owns the barrier, the barrier owns the card.

#include <QFrame>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

class QBoxLayout;
class QVBoxLayout;
class QHBoxLayout;

namespace ralvenix {

class BotonSimple;
class SeguidorTema;

// What a dialog's main button does to the user's data: what can be put right afterwards, or
// what sends, deletes, wipes or cannot be undone.
enum class EfectoPrincipal { reversible, destructivo };

class DialogoEnVentana : public QFrame {
public:
    explicit DialogoEnVentana(int radioEsquinas = 15);
    ~DialogoEnVentana() override;

    // Closes with an answer, or with none; later calls change nothing.
    void cerrarCon(std::any respuesta);
    void cerrarSinValor() { cerrarCon(std::any()); }
    bool cerrado() const { return cerrado_; }

    // Whether a tap outside (and Escape) closes it with no value; the opener decides.
    bool cierraAlTocarFuera() const { return cierraFuera_; }
    void fijarCierraAlTocarFuera(bool si) { cierraFuera_ = si; }

    QFuture<std::any> respuesta() { return promesa_.future(); }

    bool destructivo() const { return seguro_ != nullptr; }
    // In a destructive dialog, the button that leaves everything as it was; null otherwise.
    QAbstractButton* botonSeguro() const { return seguro_; }

protected:
    // The button Enter and Space press when no button has the focus (not in a destructive dialog).
    void fijarBotonPrincipal(QAbstractButton* boton);
    // Makes the dialog destructive, `seguro` being the button that closes it doing nothing.
    void fijarDestructivo(QAbstractButton* seguro);
    // The title row, the content and the actions row, in this order, top to bottom.
    QVBoxLayout* disposicion() const { return disposicion_; }
    // The compact actions row, right-aligned, 42 px high: a plain button that closes with no
    // value, then the main one, filled with `colorPrincipal`, which Enter presses (a
    // destructive one: the plain button is the safe one). Returns the main one.
    BotonSimple* agregarFilaAcciones(QBoxLayout* destino, const QString& cerrar, const QString& principal,
                                     std::uint32_t colorPrincipal, std::function<void()> alPrincipal,
                                     EfectoPrincipal efecto = EfectoPrincipal::reversible);
    // Called after each theme change and once when shown (colours of labels, tiles).
    virtual void aplicarTema(bool oscuro) { (void)oscuro; }

    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // The dialog's controls that Tab reaches, in the order it reaches them.
    QList<QWidget*> enfocablesEnOrden() const;
    // After the main button: a field that refused its value takes the focus back.
    void enfocarCampoRechazado();
    // Where the focus starts in a dialog that is not destructive.
    void enfocarAlAbrir();

    QPromise<std::any> promesa_;
    QVBoxLayout* disposicion_;
    QPointer<QAbstractButton> principal_;
    QMetaObject::Connection trasPrincipal_;
    QPointer<QAbstractButton> seguro_;
    int radio_;
    bool cerrado_ = false;
    bool cierraFuera_ = true;
    std::unique_ptr<SeguidorTema> tema_;
};

// Shows the dialog over the screens of the frame that holds `contexto` and returns the
// future of its answer (an empty std::any: closed with no value).
QFuture<std::any> mostrarEnVentana(QWidget* contexto, std::unique_ptr<DialogoEnVentana> dialogo);

template <class T>
QCoro::Task<std::optional<T>> abrirDialogo(QWidget* contexto, std::unique_ptr<DialogoEnVentana> dialogo) {
    QFuture<std::any> futuro = mostrarEnVentana(contexto, std::move(dialogo));
    std::any r = co_await futuro;
    if (!r.has_value()) co_return std::nullopt;
    std::optional<T> respuesta = std::any_cast<T>(r);
    co_return respuesta;
}

// For dialogs whose answer is only that they closed.
inline QCoro::Task<> abrirDialogoSinValor(QWidget* contexto, std::unique_ptr<DialogoEnVentana> dialogo) {
    QFuture<std::any> futuro = mostrarEnVentana(contexto, std::move(dialogo));
    co_await futuro;
}

}  // namespace ralvenix
