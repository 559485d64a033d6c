#include "main/FalloArranque.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "SystemaAlerta/AvisoFalloArranque.h"
#include "UI/Marco/TamanoMinimoVentana.h"
#include "base/Consola.h"

namespace ralvenix {
namespace {

bool hayPantallaParaAvisar() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal") &&
           !qEnvironmentVariableIsSet("RALVENIX_CERRAR_TRAS_PRIMER_CUADRO");
}

}  // namespace

void detenerArranque(QWidget* vista, const std::function<void()>& primeraPantallaLista, const std::string& mensaje,
                     int codigo) {
    escribirEnConsola("ralvenix: el arranque se detuvo: " + mensaje, NivelConsola::aviso);
    if (!vista || !hayPantallaParaAvisar()) {
        QCoreApplication::exit(codigo);
        return;
    }
    // Closing the window ends the program with the failure's code too, not the usual 0.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [codigo] { QCoreApplication::exit(codigo); });
    fijarTamanoMinimoVentana(vista);
    mostrarFalloArranque(vista, QString::fromStdString(mensaje), [codigo] { QCoreApplication::exit(codigo); });
    if (primeraPantallaLista) primeraPantallaLista();
}

}  // namespace ralvenix
