#pragma once
// The header band of the account screens: full width, half the window's height, black in
// the dark theme and brand green in the light one, its lower edge cut by MyClipper; on it,
// centred, a picture (or an icon) and the title in white.

#include <QWidget>
#include <cstdint>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

class QLabel;

namespace ralvenix {

class BandaOndulada : public QWidget {
public:
    // `imagen`: a file of the program's pictures ("images/icons/icon-maiz.svg") or, with
    // `esIcono`, an icon-font name.
    BandaOndulada(const QString& titulo, const QString& imagen, bool esIcono, QWidget* padre = nullptr);

    void fijarTitulo(const QString& titulo);
    // The band's colour in the light theme (brand green unless told otherwise).
    void fijarColorClaro(std::uint32_t argb);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QLabel* titulo_;
    std::uint32_t colorClaro_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
