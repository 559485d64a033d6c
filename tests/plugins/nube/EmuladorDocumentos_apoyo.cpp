#include "plugins/nube/EmuladorDocumentos.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace ralvenix::plugins::pruebas {

namespace {

class DocumentosSinFalsosCortes : public IDocumentosNube {
public:
    explicit DocumentosSinFalsosCortes(std::shared_ptr<IDocumentosNube> real) : real_(std::move(real)) {}

    std::string idAutomatico() override { return real_->idAutomatico(); }
    QCoro::Task<InstantaneaDocumento> leer(std::string ruta) override { return real_->leer(std::move(ruta)); }
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) override {
        return real_->consultar(std::move(consulta));
    }
    QCoro::Task<> escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) override {
        auto real = real_;
        if (!lecturas.empty()) {
            auto tarea = real->escribir(std::move(escrituras), std::move(lecturas));
            co_await std::move(tarea);
            co_return;
        }
        bool cortada = false;
        try {
            auto tarea = real->escribir(escrituras, {});
            co_await std::move(tarea);
        } catch (const ErrorNube& e) {
            if (e.codigo() != "cancelled") throw;
            cortada = true;
        }
        if (!cortada) co_return;
        try {
            auto tarea = real->escribir(escrituras, {});
            co_await std::move(tarea);
        } catch (const ErrorNube& e) {
            const bool crea = std::any_of(escrituras.begin(), escrituras.end(),
                                          [](const Escritura& w) { return w.tipo == TipoEscritura::crear; });
            // A creation the first commit made.
            if (!crea || e.codigo() != codigoNube::kYaExiste) throw;
        }
    }
    Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar, AlFallarEscucha alFallar) override {
        return real_->escucharDocumento(std::move(ruta), std::move(alCambiar), std::move(alFallar));
    }
    Suscripcion escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override {
        return real_->escucharConsulta(std::move(consulta), std::move(alCambiar), std::move(alFallar));
    }
    Suscripcion escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override {
        return real_->escucharCambios(std::move(consulta), std::move(alCambiar), std::move(alFallar));
    }

private:
    std::shared_ptr<IDocumentosNube> real_;
};

}  // namespace

std::shared_ptr<IDocumentosNube> sinFalsosCortesDelEmulador(std::shared_ptr<IDocumentosNube> real) {
    return std::make_shared<DocumentosSinFalsosCortes>(std::move(real));
}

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
