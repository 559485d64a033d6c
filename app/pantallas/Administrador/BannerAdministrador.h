#pragma once
// The banner of the administration screens: the picture band under a veil from dark indigo
// to black, with the screen's title and subtitle. UI thread only.

#include "UI/Decoraciones/BandaConImagen.h"

namespace ralvenix {

class BannerAdministrador : public BandaConImagen {
public:
    BannerAdministrador(QWidget* pantalla, const QString& titulo, const QString& subtitulo)
        : BandaConImagen(pantalla, titulo, subtitulo, {QColor(0x1A, 0x23, 0x7E, 166), QColor(0, 0, 0, 115)}) {}
};

}  // namespace ralvenix
