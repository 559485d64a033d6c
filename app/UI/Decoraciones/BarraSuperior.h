#pragma once
// The title bar of a screen opened on top: a back control that closes the screen, and
// actions at the right. With a fill colour the bar is painted in it (its controls white);
// without one it is transparent and its controls follow the theme. A bar given the
// background picture paints it under its veil, over the fill, with a round back button.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "UI/Decoraciones/FondoConVelo.h"
#include "UI/Tema/SeguidorTema.h"

class QHBoxLayout;
class QToolButton;

namespace ralvenix {

class BarraSuperior : public QWidget {
public:
    BarraSuperior(QWidget* pantalla, std::optional<std::uint32_t> relleno = std::nullopt);

    // Adds a control at the right end (taken over by the bar).
    void agregarAccion(QWidget* accion);
    // Paints the program's background picture under `velo` (for a bar with a fill colour).
    void fijarImagenDeFondo(VeloBanda velo);
    // Puts a title right after the back control (taken over by the bar).
    void agregarTitulo(QWidget* titulo);
    QToolButton* volver() const { return volver_; }
    // What the back control (and Escape, which presses it) does instead of closing the
    // screen: a screen with unsaved edits asks first.
    void fijarAlVolver(std::function<void()> volver);

    static constexpr int kAlto = 56;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void aplicarTema(bool oscuro);

    std::optional<std::uint32_t> relleno_;
    std::optional<FondoConVelo> fondo_;
    QHBoxLayout* fila_;
    QToolButton* volver_;
    QMetaObject::Connection alVolver_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
