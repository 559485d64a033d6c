#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EtiquetaEnvuelta.h"

#include <QFontMetrics>
#include <algorithm>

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
    if (!medida_ || textoMedido_ != text() || fuenteMedida_ != font() || margenesMedidos_ != contentsMargins()) {
        medida_ = true;
        textoMedido_ = text();
        fuenteMedida_ = font();
        margenesMedidos_ = contentsMargins();
        alturas_.fill({0, 0});
        medirSinCortes();
    }
    // At least as wide as its longest line, the text wraps nowhere: every such width has the
    // height of the unwrapped text. Most labels are short, so most questions end here.
    if (ancho >= anchoSinCortes_) return altoSinCortes_;
    for (const auto& [w, h] : alturas_)
        if (w == ancho) return h;
    const int alto = QLabel::heightForWidth(ancho);
    alturas_[siguiente_] = {ancho, alto};
    siguiente_ = (siguiente_ + 1) % alturas_.size();
    return alto;
}

void EtiquetaEnvuelta::medirSinCortes() const {
    const QFontMetrics medidas(font());
    constexpr int kSinLimite = 1 << 20;
    const int lineas = medidas.boundingRect(QRect(0, 0, kSinLimite, kSinLimite), Qt::TextExpandTabs, text()).width();
    // What QLabel takes off the width before wrapping (frame, margins, indent), with an x's
    // width to spare: a threshold a little too wide only sends a few widths to the slow path.
    const int aparte = 2 * frameWidth() + margenesMedidos_.left() + margenesMedidos_.right() + 2 * margin() +
                       std::max(indent(), 0) + medidas.horizontalAdvance(QLatin1Char('x')) + 2;
    anchoSinCortes_ = lineas + aparte;
    altoSinCortes_ = QLabel::heightForWidth(anchoSinCortes_);
}

}  // namespace ralvenix::editorDieta
