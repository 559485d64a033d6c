#include "UI/Tema/ImagenTema.h"

#include "UI/Recursos/Recursos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ImagenTema::ImagenTema(const QString& imagen, QSize tamano, QWidget* padre)
    : QLabel(padre), imagen_(imagen), tamano_(tamano) {
    setFixedSize(tamano_);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { dibujar(oscuro); });
}

ImagenTema::~ImagenTema() = default;

void ImagenTema::dibujar(bool oscuro) {
    setPixmap(imagenRecurso(imagen_, tamano_, colorTextoTema(oscuro)));
}

}  // namespace ralvenix
