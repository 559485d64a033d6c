#pragma once
// The window's floating message bars: one bar at a time above the bottom edge and above
// the screen's bottom buttons, each shown for its time and then replaced by the next one
// waiting, the outcome of the user's own action first (ColaAvisos). The user puts a bar away
// with a click on it, its close mark, or Escape while it has the keyboard. Besides them, one lasting bar with buttons, for what waits for the user to act:
// it stays until taken away, the passing bars showing above it. The frame owns the queue,
// so a bar asked for by a screen that is closing still shows over the next screen. UI thread.

#include <QColor>
#include <QRect>
#include <QPointer>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

#include "base/ColaAvisos.h"

class QWidget;
class QLabel;

namespace ralvenix {

class EtiquetaIcono;

// A button of the lasting bar.
struct AccionAlerta {
    QString texto;
    std::function<void()> alPulsar;
};

class ColaAlertas {
public:
    explicit ColaAlertas(QWidget* ventana);
    ~ColaAlertas();

    // Shows the bar now, or after the bars already waiting. `icono` names an icon of the
    // icon font; `texto` is shown as plain text. It stays `tiempo`, or the queue's time
    // when none is given, and never less than its text takes to read (tiempoDeLectura). An
    // informational notice gives way to the outcome of the user's own action.
    void encolar(QColor color, QString icono, QString texto, std::chrono::milliseconds tiempo = {},
                 ClaseAviso clase = ClaseAviso::propio);

    // What shows now (empty when no bar shows) and how many bars wait behind it.
    QString textoVisible() const;
    QColor colorVisible() const { return colorVisible_; }
    // How long the bar that shows now stays (0 when none shows).
    std::chrono::milliseconds tiempoVisible() const { return orden_.tiempoVisible(); }
    std::size_t enEspera() const { return orden_.enEspera(); }
    // The user puts the bar that shows now away; the next one waiting shows.
    void quitarVisible();
    // Dismisses the bar that shows now and those waiting: a long bar need not be waited out.
    void despejar();

    // The lasting bar: shown until quitarFija(), below the dialogs, taking clicks, its
    // buttons after the text in the order given. None of them is pressed by Enter unless
    // the user moved the focus to it. Set again, its text and buttons are replaced.
    void fijar(QColor color, QString icono, QString texto, std::vector<AccionAlerta> acciones);
    void quitarFija();
    // What the lasting bar says (empty when it does not show).
    QString textoFijo() const;

    std::chrono::milliseconds duracion() const { return duracion_; }
    void fijarDuracion(std::chrono::milliseconds d) { duracion_ = d; }

    // A control painted as a row of buttons (a bottom bar of its own drawing): the bar keeps
    // clear of it as it does of the kit's buttons.
    static void tratarComoBotones(QWidget* w);

    // For the frame: the bar widget, kept above everything and placed when the window resizes,
    // and the lasting bar, kept above the screens and below the dialogs.
    QWidget* barra() const;
    QWidget* barraFija() const;
    void elevar();
    void recolocar();

private:
    struct Alerta {
        QColor color;
        QString icono;
        QString texto;
    };
    // After every change of the order: the bar shows what is first, until its end.
    void mostrarSiguiente();
    void avanzar();
    std::vector<QRect> botonesVisibles() const;
    // Places `barra` as low as it may with its bottom at `abajo` at most, clear of the
    // screen's buttons; returns its top.
    int colocar(QWidget* barra, int abajo);
    // The lasting bar's buttons beside its text, or under it.
    void colocarAcciones(bool alLado);

    QWidget* ventana_;
    QPointer<QWidget> barra_;
    QLabel* texto_ = nullptr;
    EtiquetaIcono* icono_ = nullptr;
    QPointer<QWidget> fija_;
    QLabel* textoFijo_ = nullptr;
    EtiquetaIcono* iconoFijo_ = nullptr;
    QWidget* accionesFijas_ = nullptr;
    QColor colorVisible_;
    ColaAvisos<Alerta> orden_;
    QElapsedTimer desde_;
    QTimer reloj_;
    std::chrono::milliseconds duracion_{3000};
};

}  // namespace ralvenix
