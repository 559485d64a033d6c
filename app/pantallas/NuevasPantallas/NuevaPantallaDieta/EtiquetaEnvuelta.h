#pragma once
// A plain-text label that wraps its words and remembers its height at the last few widths.
// Layouts ask a wrapping label's height for a width many times per pass, and QLabel lays the
// text out afresh on each question: with the dozens of wrapping labels of the balance and
// economics cards, that made every resize and rebuild slow. The remembered heights are
// forgotten when the text or the font changes. UI thread only.

#include <QFont>
#include <QLabel>
#include <array>
#include <utility>

namespace ralvenix::editorDieta {

class EtiquetaEnvuelta : public QLabel {
public:
    EtiquetaEnvuelta(const QString& texto, int pixeles, int peso, QWidget* padre = nullptr);

    int heightForWidth(int ancho) const override;

private:
    mutable QString textoMedido_;
    mutable QFont fuenteMedida_;
    mutable std::array<std::pair<int, int>, 4> alturas_{};  // (width, height); width 0: empty slot
    mutable std::size_t siguiente_ = 0;
};

}  // namespace ralvenix::editorDieta
