#pragma once
// The frame the screens live in, filling the host's view: a stack of screens (only the top
// one shows), dialogs drawn above them over a barrier, and the floating message bars above
// everything. Screens open one another through it in three ways: on top (closing returns
// to the one below), replacing the whole stack, or as a dialog (UI/Dialogos). It also
// keeps the window's palette in step with the session's theme. UI thread only.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "UI/Tema/SeguidorTema.h"

namespace ralvenix {

class ColaAlertas;
class MarcaSinNube;

class Marco : public QWidget {
public:
    // Places itself in `vista` (the host's view, or a test's window), filling it.
    explicit Marco(QWidget* vista);
    ~Marco() override;

    // The frame a widget is shown in; the most recent frame when the widget is in none
    // (a screen that is closing); null when there is no frame at all.
    static Marco* de(const QWidget* widget);
    static Marco* principal();

    void abrirEncima(std::unique_ptr<QWidget> pantalla);
    // No earlier screen remains to go back to.
    void reemplazarPila(std::unique_ptr<QWidget> pantalla);
    // Removes the screen (usually the top one) and shows the one below.
    void cerrar(QWidget* pantalla);
    // Removes the screen and every screen opened above it, the top one first, and before
    // them the dialogs open over any of them; false when the screen is not in the frame
    // (closed already).
    bool cerrarConLasDeEncima(QWidget* pantalla);

    QWidget* pantallaActual() const;
    int profundidad() const;
    ColaAlertas& alertas() { return *alertas_; }
    // The mark shown while the cloud cannot be reached.
    const MarcaSinNube& marcaSinNube() const { return *sinNube_; }

    // Puts a dialog barrier above the screens and any earlier dialog, below the bars. The
    // dialog is over the screen that holds `contexto` (through the dialog `contexto` is in,
    // for a dialog opened from a dialog; the top screen when none holds it): when that screen
    // goes with cerrarConLasDeEncima, `cerrar` closes the dialog (without it the barrier is
    // removed).
    void colocarCapa(QWidget* capa, const QWidget* contexto = nullptr, std::function<void()> cerrar = nullptr);

    // What Escape does on `pantalla` when no control of it takes the key: a screen opened on
    // top goes back by its back control, the visible button named "volver"; a screen whose
    // back control is no button gives its action here.
    static void fijarVolverConEscape(QWidget* pantalla, std::function<void()> volver);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void mostrarCima();
    void ordenarCapas();
    // The screen of the stack that `w` is in, or that the dialog `w` is in was opened over.
    QWidget* pantallaDe(const QWidget* w) const;

    struct Capa {
        QPointer<QWidget> capa;
        QPointer<QWidget> pantalla;  // what it was opened over
        std::function<void()> cerrar;
    };

    std::vector<QPointer<QWidget>> pila_;
    std::vector<Capa> capas_;
    std::unique_ptr<ColaAlertas> alertas_;
    MarcaSinNube* sinNube_ = nullptr;  // a child
    SeguidorTema tema_;
};

// Shortcuts for screens: the frame the screen is in.
void abrirEncima(QWidget* contexto, std::unique_ptr<QWidget> pantalla);
void reemplazarPila(QWidget* contexto, std::unique_ptr<QWidget> pantalla);
void cerrarPantalla(QWidget* pantalla);

}  // namespace ralvenix
