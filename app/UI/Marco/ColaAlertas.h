#pragma once
// The window's floating message bars: one bar at a time above the bottom edge and above
// the screen's bottom buttons, each shown for its time and then replaced by the next one
// waiting. The frame owns the queue, so a
// bar asked for by a screen that is closing still shows over the next screen. UI thread.

#include <QColor>
#include <QRect>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <vector>

class QWidget;
class QLabel;

namespace ralvenix {

class EtiquetaIcono;

class ColaAlertas {
public:
    explicit ColaAlertas(QWidget* ventana);
    ~ColaAlertas();

    // Shows the bar now, or after the bars already waiting. `icono` names an icon of the
    // icon font; `texto` is shown as plain text. It stays `tiempo`, or the queue's time
    // when none is given, and never less than its text takes to read (tiempoDeLectura).
    void encolar(QColor color, QString icono, QString texto, std::chrono::milliseconds tiempo = {});

    // What shows now (empty when no bar shows) and how many bars wait behind it.
    QString textoVisible() const;
    QColor colorVisible() const { return colorVisible_; }
    // How long the bar that shows now stays (0 when none shows).
    std::chrono::milliseconds tiempoVisible() const {
        return reloj_.isActive() ? reloj_.intervalAsDuration() : std::chrono::milliseconds{0};
    }
    std::size_t enEspera() const { return espera_.size(); }
    // Dismisses the bar that shows now and those waiting: a long bar need not be waited out.
    void despejar();

    std::chrono::milliseconds duracion() const { return duracion_; }
    void fijarDuracion(std::chrono::milliseconds d) { duracion_ = d; }

    // A control painted as a row of buttons (a bottom bar of its own drawing): the bar keeps
    // clear of it as it does of the kit's buttons.
    static void tratarComoBotones(QWidget* w);

    // For the frame: the bar widget, kept above everything and placed when the window resizes.
    QWidget* barra() const;
    void elevar();
    void recolocar();

private:
    struct Alerta {
        QColor color;
        QString icono;
        QString texto;
        std::chrono::milliseconds tiempo;
    };
    void mostrarSiguiente();
    std::vector<QRect> botonesVisibles() const;

    QWidget* ventana_;
    QPointer<QWidget> barra_;
    QLabel* texto_ = nullptr;
    EtiquetaIcono* icono_ = nullptr;
    QColor colorVisible_;
    std::deque<Alerta> espera_;
    QTimer reloj_;
    std::chrono::milliseconds duracion_{3000};
};

}  // namespace ralvenix
