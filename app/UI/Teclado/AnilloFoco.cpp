#include "UI/Teclado/AnilloFoco.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include "UI/Herramientas/PinturaEnCache.h"

namespace ralvenix {
namespace {

constexpr int kHolgura = 3;  // the ring lies this far outside the control
const char* const kFocoPropio = "ralvenixFocoPropio";

class CapaAnillo : public QWidget {
public:
    CapaAnillo() {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void rodear(QWidget* control) {
        if (control_) control_->removeEventFilter(this);
        control_ = control;
        if (!control || !control->parentWidget()) {
            hide();
            return;
        }
        control->installEventFilter(this);
        setParent(control->parentWidget());
        colocar();
    }
    QWidget* control() const { return isVisible() ? control_.data() : nullptr; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == control_) switch (evento->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                    colocar();
                    break;
                default:
                    break;
            }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        pintarAnilloFoco(p, QRectF(rect()), 8, temaOscuroAplicacion());
    }

private:
    void colocar() {
        if (!control_ || !control_->isVisible()) {
            hide();
            return;
        }
        // Inside the parent, so the side of a control that touches its parent's edge still
        // shows its part of the ring.
        const QRect fuera = control_->geometry().adjusted(-kHolgura, -kHolgura, kHolgura, kHolgura);
        setGeometry(fuera.intersected(parentWidget()->rect()));
        show();
        raise();
        update();
    }

    QPointer<QWidget> control_;
};

class VigiaFoco : public QObject {
public:
    ~VigiaFoco() override {
        if (capa_ && !capa_->parentWidget()) delete capa_.data();
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::KeyPress:
                if (!teclado_) {
                    teclado_ = true;
                    actualizar(QApplication::focusWidget());
                }
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (teclado_) {
                    teclado_ = false;
                    actualizar(nullptr);
                }
                break;
            case QEvent::FocusIn: {
                const auto razon = static_cast<QFocusEvent*>(evento)->reason();
                if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::ShortcutFocusReason)
                    teclado_ = true;
                if (objeto->isWidgetType()) actualizar(static_cast<QWidget*>(objeto));
                break;
            }
            case QEvent::FocusOut:
                if (objeto == capa()->control()) actualizar(QApplication::focusWidget());
                break;
            default:
                break;
        }
        return false;
    }
    // The keyboard's look from now on (until the next mouse press), with the ring on `enfocado`.
    void comoTeclado(QWidget* enfocado) {
        teclado_ = true;
        actualizar(enfocado);
    }

private:
    CapaAnillo* capa() {
        if (!capa_) capa_ = new CapaAnillo;  // its first control's parent takes it over
        return capa_;
    }
    void actualizar(QWidget* enfocado) {
        capa()->rodear(teclado_ && esControl(enfocado) ? enfocado : nullptr);
    }
    // A control the user moved to, not a screen, layer or window given the focus by code to
    // keep keys from the ones below.
    static bool esControl(const QWidget* w) {
        if (!w || !w->hasFocus() || w->isWindow() || w->focusPolicy() == Qt::NoFocus) return false;
        if (w->property(kFocoPropio).toBool()) return false;
        return !w->geometry().contains(w->parentWidget()->rect());
    }

    QPointer<CapaAnillo> capa_;
    bool teclado_ = false;
};

QPointer<VigiaFoco>& vigia() {
    static QPointer<VigiaFoco> v;
    return v;
}

}  // namespace

QColor colorAnilloFoco(bool oscuro) { return oscuro ? QColor(0x8A, 0xB4, 0xF8) : QColor(0x1A, 0x5F, 0xD0); }

bool temaOscuroAplicacion() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

void pintarAnilloFoco(QPainter& p, const QRectF& rect, qreal radio, bool oscuro) {
    constexpr qreal kGrosor = 2.5;
    const auto pintar = [&](QPainter& q, const QRectF& caja) {
        q.setPen(QPen(colorAnilloFoco(oscuro), kGrosor));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(caja.adjusted(kGrosor / 2, kGrosor / 2, -kGrosor / 2, -kGrosor / 2), radio, radio);
    };
    const QRect entero = rect.toRect();
    if (QRectF(entero) != rect) {
        pintar(p, rect);
        return;
    }
    // The ring is painted again whenever anything under it repaints (each keystroke in a
    // picker's filter): its thick antialiased outline is stroked once per size.
    pintarConCache(p, entero.topLeft(), entero.size(), QStringLiteral("ralvenix-anillo-foco:%1:%2").arg(radio).arg(oscuro),
                   [&](QPainter& q) { pintar(q, QRectF(QPointF(0, 0), QSizeF(entero.size()))); });
}

void instalarAnilloFoco() {
    if (vigia() || !qApp) return;
    vigia() = new VigiaFoco;
    vigia()->setParent(qApp);
    qApp->installEventFilter(vigia());
}

QWidget* controlConAnilloFoco() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = dynamic_cast<CapaAnillo*>(w)) return c->control();
    return nullptr;
}

void marcarConFocoPropio(QWidget* w) { w->setProperty(kFocoPropio, true); }

void enfocarConAnillo(QWidget* control) {
    if (!control) return;
    control->setFocus(Qt::OtherFocusReason);
    if (vigia()) vigia()->comoTeclado(control);
}

}  // namespace ralvenix
