#pragma once
// "Pull down to refresh" for a scrolling area on the desktop: scrolling up with the wheel,
// or dragging down by 80 px, while the area is already at its top runs the action once.
// It watches the area's viewport (or the widget itself when it does not scroll) and is
// owned by it. UI thread only.

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QAbstractScrollArea;

namespace ralvenix {

class ArrastreParaActualizar : public QObject {
public:
    // `area` may be null for a widget that never scrolls (`widget` is then watched).
    ArrastreParaActualizar(QWidget* widget, QAbstractScrollArea* area, std::function<void()> accion);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool enLoAlto() const;

    QAbstractScrollArea* area_;
    std::function<void()> accion_;
    std::optional<QPoint> inicio_;
};

}  // namespace ralvenix
