#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

std::shared_ptr<EspejoNube>& instalado() {
    static std::shared_ptr<EspejoNube> espejo;
    return espejo;
}

// The journal keeps the latest pushes only: a long session must not grow it without end.
constexpr std::size_t kSubidasAnotadas = 1000;

void anotar(SincronizadorDatosUsuario::Subida subida) {
    auto& registro = SincronizadorDatosUsuario::registroDeSubidas();
    if (registro.size() >= kSubidasAnotadas) registro.erase(registro.begin());
    registro.push_back(std::move(subida));
}

QCoro::Task<> subirAlEspejo(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                            std::optional<FechaHora> versionInicial) {
    auto espejo = instalado();
    if (espejo) co_await espejo->subir(std::move(cuenta), std::move(registro), origen, versionInicial);
}

// What the local store announces, handed to the static operations below.
class AvisosAlEspejo : public AvisosDeEscritura {
public:
    QCoro::Task<> guardado(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                           std::optional<FechaHora> versionInicial) override {
        return SincronizadorDatosUsuario::subir(std::move(cuenta), std::move(registro), origen, versionInicial);
    }
    QCoro::Task<> eliminado(std::string cuenta, std::string tipo, std::string uid) override {
        return SincronizadorDatosUsuario::subirEliminacion(std::move(cuenta), std::move(tipo), std::move(uid));
    }
    void porCambiar(std::string cuenta, std::vector<CambioPorHacer> cambios) override {
        if (auto espejo = instalado()) espejo->porCambiar(cuenta, cambios);
    }
    void sesionCerrada() override { SincronizadorDatosUsuario::detener(); }
    void cuentaEliminada(std::string cuenta) override {
        if (auto espejo = instalado()) espejo->descartarPendientesDe(cuenta);
    }
};

}  // namespace

void SincronizadorDatosUsuario::atenderAlAlmacen() { AvisosDeEscritura::registrar(std::make_shared<AvisosAlEspejo>()); }

void SincronizadorDatosUsuario::instalar(std::shared_ptr<EspejoNube> espejo) {
    if (instalado()) instalado()->detener();
    instalado() = std::move(espejo);
    atenderAlAlmacen();
}

std::shared_ptr<EspejoNube> SincronizadorDatosUsuario::espejo() { return instalado(); }

std::vector<SincronizadorDatosUsuario::Subida>& SincronizadorDatosUsuario::registroDeSubidas() {
    static std::vector<Subida> registro;
    return registro;
}

QCoro::Task<> SincronizadorDatosUsuario::iniciar(std::optional<std::string> uidUsuario) {
    auto espejo = instalado();
    if (espejo) co_await espejo->iniciar(std::move(uidUsuario));
}

void SincronizadorDatosUsuario::detener() {
    anotar({"detener", ""});
    if (auto espejo = instalado()) espejo->detener();
}

QCoro::Task<> SincronizadorDatosUsuario::subir(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                                               std::optional<FechaHora> versionInicial) {
    std::visit(
        [](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            anotar({std::string(espejo::TipoEspejo<R>::subida), espejo::uidDe(r)});
        },
        registro);
    return subirAlEspejo(std::move(cuenta), std::move(registro), origen, versionInicial);
}

QCoro::Task<> SincronizadorDatosUsuario::subirEliminacion(std::string cuenta, std::string tipo, std::string uid) {
    anotar({"subirEliminacion:" + tipo, uid});
    auto espejo = instalado();
    if (espejo) co_await espejo->subirEliminacion(std::move(cuenta), std::move(tipo), std::move(uid));
}

QCoro::Task<> SincronizadorDatosUsuario::reintentarRechazada(std::string ruta) {
    auto espejo = instalado();
    if (espejo) co_await espejo->reintentarApartada(std::move(ruta));
}

void SincronizadorDatosUsuario::descartarRechazada(const std::string& ruta) {
    if (auto espejo = instalado()) espejo->descartarApartada(ruta);
}

}  // namespace ralvenix
