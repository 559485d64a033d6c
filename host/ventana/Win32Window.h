#pragma once
// A top-level window of the host: it registers the window class with its first opening,
// opens at a position and size given in logical pixels and scaled by the monitor's DPI,
// follows the desktop's light or dark mode in its title bar and passes its events to
// virtual hooks. Its native window is a Qt top-level widget.

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ralvenix::host {

class CicloVentanas;
class VentanaNativa;

class Win32Window {
public:
    struct Punto {
        int x;
        int y;
    };
    struct Tamano {
        int ancho;
        int alto;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window (hidden) and runs the creation hook; true when both
    // succeeded. A window opened again first disposes of its previous native window.
    bool OpenWindow(const QString& titulo, Punto origen, Tamano tamano);

    // Runs the destruction hook, destroys the native window and, when no window object is
    // left, drops the window class.
    void DisposeWindow();

    // The client area, in the window's own coordinates.
    QRect ClientBounds() const;

    // Makes `hijo` fill the client area and gives it the focus.
    void AttachChild(QWidget* hijo);

    // When set, the destruction of the native window ends the event loop with exit code 0.
    void SetExitOnClose(bool salir);

    // Shows the window in its normal state; true when it was visible before.
    bool ShowNormal();

    // The native window, or null when there is none.
    QWidget* GetHandle() const;

    // Window objects alive in the process, and whether the window class is registered.
    static int liveWindowCount();
    static bool claseVentanaRegistrada();

protected:
    // Every event of the native window passes here before Qt's own handling.
    virtual void HandleMessage(QEvent& evento);
    virtual bool OnWindowCreated();
    virtual void OnWindowDestroyed();

private:
    friend class VentanaNativa;
    // The native window is being destroyed (its children still exist).
    void HandleDestroy();

    bool salirAlCerrar_ = false;
    VentanaNativa* ventana_ = nullptr;
    QPointer<QWidget> hijo_;
};

// Gives the window's title bar the desktop's light or dark mode; when the preference cannot
// be read, the title bar keeps the system's default.
void ApplyWindowTheme(QWidget& ventana);

}  // namespace ralvenix::host
