// The program `ralvenix`: it opens the main window, in which the engine runs the app
// library found in `data` beside the program, and runs the event loop until the window
// closes.
#include <QApplication>
#include <QTimer>

#include "VersionPrograma.h"
#include "base/Consola.h"
#include "plataforma/Plataforma.h"
#include "ventana/EngineWindow.h"

namespace ralvenix::host {

namespace {

// Scripted runs (tests, screenshots) set this to close the window once it has shown the
// app's first screen, which checks a whole start and a clean exit.
constexpr const char* kCerrarTrasMostrar = "RALVENIX_CERRAR_TRAS_PRIMER_CUADRO";

class CierreTrasMostrar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show)
            QTimer::singleShot(0, objeto, [ventana = static_cast<QWidget*>(objeto)] { ventana->close(); });
        return false;
    }
};

}  // namespace

int HostMain(int argc, char** argv) {
    prepararConsola();
    iniciarHiloInterfaz();

    ProyectoMotor proyecto = proyectoEnCarpeta("data");
    proyecto.argumentosPuntoEntrada = CollectCommandLineArgs(argc, argv);

    if (const auto falta = faltaPantallaSistema()) {
        ralvenix::escribirEnConsola(*falta, ralvenix::NivelConsola::aviso);
        return 1;
    }
    // Qt sees only the program path: every argument belongs to the app, none is an option
    // of the program or of Qt.
    int argcQt = 1;
    QApplication aplicacion(argcQt, argv);
    QApplication::setApplicationName(QStringLiteral("ralvenix"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionPrograma));
    // The main window decides when the loop ends (exit on close), not Qt.
    QApplication::setQuitOnLastWindowClosed(false);

    EngineWindow ventana(proyecto);
    if (!ventana.OpenWindow(QStringLiteral("Ralvenix"), {10, 10}, {1280, 720})) return 1;
    ventana.SetExitOnClose(true);
    if (qEnvironmentVariableIsSet(kCerrarTrasMostrar))
        ventana.GetHandle()->installEventFilter(new CierreTrasMostrar(ventana.GetHandle()));

    const int codigo = QApplication::exec();
    terminarHiloInterfaz();
    return codigo;
}

}  // namespace ralvenix::host

int main(int argc, char** argv) { return ralvenix::host::HostMain(argc, argv); }
