#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EtiquetaEnvuelta.h"

namespace ralvenix::editorDieta {

EtiquetaEnvuelta::EtiquetaEnvuelta(const QString& texto, int pixeles, int peso, QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
    setText(texto);
    setWordWrap(true);
    QFont f = font();
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    setFont(f);
}

int EtiquetaEnvuelta::heightForWidth(int ancho) const {
    if (ancho <= 0) return QLabel::heightForWidth(ancho);
    if (textoMedido_ != text() || fuenteMedida_ != font()) {
        textoMedido_ = text();
        fuenteMedida_ = font();
        alturas_.fill({0, 0});
    }
    for (const auto& [w, h] : alturas_)
        if (w == ancho) return h;
    const int alto = QLabel::heightForWidth(ancho);
    alturas_[siguiente_] = {ancho, alto};
    siguiente_ = (siguiente_ + 1) % alturas_.size();
    return alto;
}

}  // namespace ralvenix::editorDieta
