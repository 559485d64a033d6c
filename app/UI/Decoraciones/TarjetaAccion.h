#pragma once
// The action card of the settings and account pages: 320 wide, an icon tile in the card's
// colour, the title and the description under it, and optionally a control below them.
// With an action a tap anywhere on the card (or Enter/Space while it has the focus) runs
// it; a card whose control does the work takes no tap. Follows the theme.

#include <QAbstractButton>
#include <cstdint>
#include <functional>
#include <memory>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/SeguidorTema.h"

class QLabel;
class QVBoxLayout;

namespace ralvenix {

class EtiquetaIcono;

class TarjetaAccion : public QAbstractButton {
public:
    // `icono`: an icon-font name; `color`: ARGB of the colour family.
    TarjetaAccion(const QString& titulo, const QString& descripcion, const QString& icono, std::uint32_t color,
                  std::function<void()> accion, QWidget* padre = nullptr);

    // Adds a control under the description (taken over by the card).
    void agregarControl(QWidget* control, Qt::Alignment alineacion = {});
    const QString& titulo() const { return titulo_; }

    static constexpr int kAncho = 320;
    // A filled button as wide as a card, white text after the icon `icono` (the pages' red
    // button under their cards).
    static OpcionesBotonSimple opcionesBotonDelAncho(std::uint32_t fondo, const QString& icono);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void aplicarTema(bool oscuro);

    QString titulo_;
    QLabel* tituloEtiqueta_;
    QLabel* descripcion_;
    QVBoxLayout* columna_;
    bool conAccion_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
