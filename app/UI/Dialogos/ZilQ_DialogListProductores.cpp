#include "UI/Dialogos/ZilQ_DialogListProductores.h"

namespace ralvenix {

ZilQ_DialogListProductores::ZilQ_DialogListProductores(std::function<void(const Productor&)> alElegir,
                                                       std::vector<Productor> productores)
    : DialogoMosaicos(QSize(200, 400)), productores_(std::move(productores)) {
    AspectoMosaico aspecto{0xFF607D8B, 0xFFB0BEC5, 0xFFFFFFFF, 0xFF000000};
    aspecto.radio = 10;
    aspecto.alto = 50;
    for (std::size_t i = 0; i < productores_.size(); ++i)
        agregarMosaico(QString::fromStdString(productores_[i].nombre.value_or("")), aspecto,
                       [this, alElegir, i] { alElegir(productores_[i]); });
}

}  // namespace ralvenix
