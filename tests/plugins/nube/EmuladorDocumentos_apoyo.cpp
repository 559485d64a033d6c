#include "plugins/nube/EmuladorDocumentos.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace ralvenix::plugins::pruebas {

std::optional<std::string> emuladorDocumentos() {
    const char* emulador = std::getenv("RALVENIX_EMULADOR_DOCUMENTOS");
    if (emulador && *emulador) return std::string(emulador);
    // CI runs the suite through scripts/emuladores.sh: a missing emulator there is a fault.
#ifdef ADD_FAILURE  // the benchmarks share this file without the test framework
    if (std::getenv("CI")) ADD_FAILURE() << "CI necesita el emulador de documentos (scripts/emuladores.sh)";
#endif
    return std::nullopt;
}

std::string proyectoDePrueba() {
    static std::atomic<int> siguiente{0};
    return "ralvenix-prueba-" + std::to_string(::getpid()) + "-" + std::to_string(siguiente++);
}

void vaciarProyecto(const std::string& emulador, const std::string& proyecto) {
    QNetworkAccessManager red;
    QNetworkRequest peticion(QUrl(QString::fromStdString("http://" + emulador + "/emulator/v1/projects/" + proyecto +
                                                         "/databases/(default)/documents")));
    QNetworkReply* respuesta = red.deleteResource(peticion);
    QEventLoop bucle;
    QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    bucle.exec();
    respuesta->deleteLater();
}

}  // namespace ralvenix::plugins::pruebas
