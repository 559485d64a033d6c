/*
 * Opens, themes and destroys the Qt window of each Win32Window object, and reports the objects'
 * creation and destruction to one CicloVentanas, which is given the functions that set and clear
 * the shared icon. OpenWindow disposes of an earlier window, converts the geometry, creates the
 * widget and ends with the creation hook. Events then come back through HandleMessage, and the
 * widget's destructor calls HandleDestroy whether the user or DisposeWindow caused it. ventana_ is
 * null while there is no usable widget, so methods test it before use.
 */
#include "ventana/Win32Window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <utility>

#include "plataforma/Plataforma.h"
#include "ventana/CicloVentanas.h"
#include "ventana/GeometriaVentana.h"
#include "ventana/VentanaNativa.h"

namespace ralvenix::host {

namespace {

// The window class: what every window of the host shares, here the program's icon.
QIcon& iconoClase() {
    static QIcon icono;
    return icono;
}

CicloVentanas& ciclo() {
    static CicloVentanas ciclo([] { iconoClase() = QIcon(QStringLiteral(":/host/ralvenix.png")); },
                               [] { iconoClase() = QIcon(); });
    return ciclo;
}

}  // namespace

Win32Window::Win32Window() { ciclo().ventanaCreada(); }

// The object is counted out before DisposeWindow, whose last step asks whether windows remain. The
// derived part is already gone here, so the base OnWindowDestroyed runs and a subclass's override
// is not reached.
Win32Window::~Win32Window() {
    ciclo().ventanaDestruida();
    DisposeWindow();
}

int Win32Window::liveWindowCount() { return ciclo().liveWindowCount(); }

bool Win32Window::claseVentanaRegistrada() { return ciclo().claseRegistrada(); }

bool Win32Window::OpenWindow(const QString& titulo, Punto origen, Tamano tamano) {
    DisposeWindow();
    ciclo().asegurarClase();

    QScreen* pantalla = QGuiApplication::screenAt(QPoint(origen.x, origen.y));
    // An origin outside every screen falls back to the primary one; with no screen at all nothing
    // is created.
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return false;
    // Qt reports the DPI in its own units; times the device pixel ratio it is the monitor's.
    const double proporcion = pantalla->devicePixelRatio();
    const double dpi = pantalla->logicalDotsPerInch() * proporcion;
    // With 96 logical DPI and a ratio of 1.5 the monitor has 144 DPI: a width of 800 becomes 1200
    // physical pixels, and 800 again in Qt's units.
    const RectanguloVentana fisica = geometriaFisica({origen.x, origen.y, tamano.ancho, tamano.alto}, dpi);
    const RectanguloVentana enQt = enUnidadesQt(fisica, proporcion);

    ventana_ = new VentanaNativa(*this);
    ventana_->setWindowTitle(titulo);
    ventana_->setWindowIcon(iconoClase());
    ventana_->move(enQt.x, enQt.y);
    ventana_->resize(enQt.ancho, enQt.alto);
    ventana_->winId();  // the native window exists from here on, still hidden
    ApplyWindowTheme(*ventana_);
    observarCambiosTemaSistema(*ventana_, [ventana = ventana_] { ApplyWindowTheme(*ventana); });
    return OnWindowCreated();
}

// The hook runs even when no window is open, and twice when one is, because the delete re-enters
// through HandleDestroy. Overrides of OnWindowDestroyed must therefore tolerate repeated calls.
void Win32Window::DisposeWindow() {
    OnWindowDestroyed();
    // Cleared first: destroying the native window comes back through HandleDestroy.
    if (VentanaNativa* ventana = std::exchange(ventana_, nullptr)) delete ventana;
    ciclo().anularSiNoQuedan();
}

QRect Win32Window::ClientBounds() const { return ventana_ ? ventana_->rect() : QRect(); }

void Win32Window::AttachChild(QWidget* hijo) {
    hijo_ = hijo;
    if (!ventana_ || !hijo) return;
    // From here the window owns the child and deletes it with itself; hijo_ is a QPointer and then
    // turns null on its own.
    hijo->setParent(ventana_);
    hijo->setGeometry(ClientBounds());
    hijo->show();
    hijo->setFocus();
}

void Win32Window::SetExitOnClose(bool salir) { salirAlCerrar_ = salir; }

bool Win32Window::ShowNormal() {
    if (!ventana_) return false;
    const bool estabaVisible = ventana_->isVisible();
    ventana_->showNormal();
    return estabaVisible;
}

QWidget* Win32Window::GetHandle() const { return ventana_; }

void Win32Window::HandleMessage(QEvent& evento) {
    if (!ventana_) return;
    switch (evento.type()) {
        case QEvent::Resize:
            if (hijo_) hijo_->setGeometry(ClientBounds());
            break;
        case QEvent::WindowActivate:
            if (hijo_) hijo_->setFocus();
            break;
        case QEvent::ThemeChange:
            ApplyWindowTheme(*ventana_);
            break;
        default:
            // A move to a monitor of another DPI needs nothing here: Qt rescales the window.
            break;
    }
}

bool Win32Window::OnWindowCreated() { return true; }

void Win32Window::OnWindowDestroyed() {}

void Win32Window::HandleDestroy() {
    // After a close by the user ventana_ still points at the widget being destroyed; clearing it
    // first keeps DisposeWindow from deleting it again.
    ventana_ = nullptr;
    DisposeWindow();
    if (salirAlCerrar_) QCoreApplication::exit(0);
}

void ApplyWindowTheme(QWidget& ventana) {
    if (const auto modo = leerModoTemaSistema()) aplicarModoBarraTitulo(ventana, *modo);
}

}  // namespace ralvenix::host
