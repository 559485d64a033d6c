#pragma once
// A plain-text label that wraps its words and answers height-for-width questions cheaply.
// Layouts ask a wrapping label's height for a width many times per pass, and QLabel lays the
// text out afresh on each question: with the hundreds of wrapping labels of the balance and
// economics cards, that made every resize and rebuild slow. Widths at which the text does not
// wrap all share one measured height; other widths are remembered, the last few of them. What
// is measured is forgotten when the text, the font or the margins change. UI thread only.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <array>
#include <utility>

namespace ralvenix::editorDieta {

class EtiquetaEnvuelta : public QLabel {
public:
    EtiquetaEnvuelta(const QString& texto, int pixeles, int peso, QWidget* padre = nullptr);

    int heightForWidth(int ancho) const override;

private:
    void medirSinCortes() const;

    mutable bool medida_ = false;
    mutable QString textoMedido_;
    mutable QFont fuenteMedida_;
    mutable QMargins margenesMedidos_;
    mutable int anchoSinCortes_ = 0;  // from this width on, the text is on its unwrapped lines
    mutable int altoSinCortes_ = 0;
    mutable std::array<std::pair<int, int>, 4> alturas_{};  // (width, height); width 0: empty slot
    mutable std::size_t siguiente_ = 0;
};

}  // namespace ralvenix::editorDieta
