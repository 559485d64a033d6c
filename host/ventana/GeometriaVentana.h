#pragma once
// Where the main window goes: a position and size given in logical pixels, scaled by the
// DPI of the monitor it opens on (96 DPI is 100 %).

namespace ralvenix::host {

struct RectanguloVentana {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    bool operator==(const RectanguloVentana&) const = default;
};

// Logical pixels times DPI / 96, each cut toward zero: physical pixels.
RectanguloVentana geometriaFisica(const RectanguloVentana& logica, double dpi);

// Physical pixels in Qt's device-independent units, which Qt multiplies by the screen's
// device pixel ratio itself; rounded to the nearest unit.
RectanguloVentana enUnidadesQt(const RectanguloVentana& fisica, double proporcionDispositivo);

}  // namespace ralvenix::host
