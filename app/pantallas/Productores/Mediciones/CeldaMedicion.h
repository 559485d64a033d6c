#pragma once
// A cell of the sieve screens' tables: a bordered text, tinted when asked (the editable
// values, the totals), running its callback on a tap when it has one.

#include <QColor>
#include <QLabel>
#include <functional>
#include <optional>

namespace ralvenix {

class CeldaMedicion : public QLabel {
public:
    explicit CeldaMedicion(const QString& texto = {}, std::function<void()> alTocar = {}, QWidget* padre = nullptr);

    // The tint and its text colour; none: the page's background and the theme's text.
    void fijarTinte(std::optional<QColor> fondo, QColor texto, bool negrita = false);
    bool tocable() const { return static_cast<bool>(alTocar_); }

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    std::function<void()> alTocar_;
};

}  // namespace ralvenix
