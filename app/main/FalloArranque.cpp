#include "main/FalloArranque.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "base/Consola.h"

namespace ralvenix {
namespace {

bool hayPantallaParaAvisar() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal") &&
           !qEnvironmentVariableIsSet("RALVENIX_CERRAR_TRAS_PRIMER_CUADRO");
}

}  // namespace

void detenerArranque(const std::string& mensaje, int codigo) {
    escribirEnConsola("ralvenix: el arranque se detuvo: " + mensaje, NivelConsola::aviso);
    if (!hayPantallaParaAvisar()) {
        QCoreApplication::exit(codigo);
        return;
    }
    // Not modal on its own loop: the box lives in the program's loop, which ends with it.
    auto* aviso = new QMessageBox(QMessageBox::Critical, QStringLiteral("Ralvenix"),
                                  QStringLiteral("Ralvenix no pudo arrancar."), QMessageBox::Close);
    aviso->setTextFormat(Qt::PlainText);
    aviso->setInformativeText(QString::fromStdString(mensaje));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(aviso, &QMessageBox::finished, [codigo] { QCoreApplication::exit(codigo); });
    aviso->show();
}

}  // namespace ralvenix
