#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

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

QCoro::Task<> subirAlEspejo(RegistroEspejado registro, OrigenSubida origen) {
    auto espejo = instalado();
    if (espejo) co_await espejo->subir(std::move(registro), origen);
}

}  // namespace

void SincronizadorDatosUsuario::instalar(std::shared_ptr<EspejoNube> espejo) {
    if (instalado()) instalado()->detener();
    instalado() = std::move(espejo);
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

QCoro::Task<> SincronizadorDatosUsuario::subirUno(RegistroEspejado registro, OrigenSubida origen) {
    std::visit(
        [](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            anotar({std::string(espejo::TipoEspejo<R>::subida), espejo::uidDe(r)});
        },
        registro);
    return subirAlEspejo(std::move(registro), origen);
}

QCoro::Task<> SincronizadorDatosUsuario::subirDieta(const ModeloDieta& d, OrigenSubida o) { return subir(d, o); }
QCoro::Task<> SincronizadorDatosUsuario::subirProductor(const Productor& p, OrigenSubida o) { return subir(p, o); }
QCoro::Task<> SincronizadorDatosUsuario::subirAlimento(const ModeloAlimentoBase& a, OrigenSubida o) { return subir(a, o); }
QCoro::Task<> SincronizadorDatosUsuario::subirEliminacion(std::string tipo, std::string uid) {
    anotar({"subirEliminacion:" + tipo, uid});
    auto espejo = instalado();
    if (espejo) co_await espejo->subirEliminacion(std::move(tipo), std::move(uid));
}

}  // namespace ralvenix
