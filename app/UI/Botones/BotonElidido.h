#pragma once
// A flat text button whose text may be longer than any window (a diet's name or
// description): it asks for room for the whole text but makes do with little, showing the
// start of the text ending in "…" when it is narrower, and the whole text as its tooltip.
// So a long text never widens the column it stands in. text() is what is shown.

#include <QEvent>
#include <QPushButton>
#include <algorithm>

namespace ralvenix {

class BotonElidido : public QPushButton {
public:
    // A push button keeps at least its size hint (policy Minimum); this one may be narrower.
    explicit BotonElidido(QWidget* padre = nullptr) : QPushButton(padre) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // The whole text (use this, not setText: setText would show it uncut).
    void fijarTexto(const QString& texto) {
        completo_ = texto;
        elidir();
        updateGeometry();
    }
    const QString& textoCompleto() const { return completo_; }

    QSize sizeHint() const override {
        return {anchoFuera() + fontMetrics().horizontalAdvance(completo_), QPushButton::sizeHint().height()};
    }
    QSize minimumSizeHint() const override {
        return {anchoFuera() + fontMetrics().horizontalAdvance(QStringLiteral("…")),
                QPushButton::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* evento) override {
        QPushButton::resizeEvent(evento);
        elidir();
    }
    void changeEvent(QEvent* evento) override {
        QPushButton::changeEvent(evento);
        if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) elidir();
    }

private:
    // The button's own padding and frame on both sides, with a margin for the style's rounding.
    static constexpr int kMarcoYRelleno = 24;

    // What the icon, the padding and the frame leave for the text.
    int anchoFuera() const { return kMarcoYRelleno + (icon().isNull() ? 0 : iconSize().width() + 4); }
    void elidir() {
        const QString visible =
            fontMetrics().elidedText(completo_, Qt::ElideRight, std::max(0, width() - anchoFuera()));
        if (visible != text()) QPushButton::setText(visible);
        setToolTip(visible == completo_ ? QString() : completo_);
    }

    QString completo_;
};

}  // namespace ralvenix
