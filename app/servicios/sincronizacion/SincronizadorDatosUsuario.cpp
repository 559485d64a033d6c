#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

#include "servicios/sincronizacion/EspejoNube.h"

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

template <class R>
QCoro::Task<> subir(std::string operacion, std::string uid, R registro, OrigenSubida origen) {
    anotar({std::move(operacion), std::move(uid)});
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

QCoro::Task<> SincronizadorDatosUsuario::subirDieta(const ModeloDieta& d, OrigenSubida o) {
    return subir("subirDieta", d.uid, d, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirProductor(const Productor& p, OrigenSubida o) {
    return subir("subirProductor", p.uid.value_or(""), p, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirAlimento(const ModeloAlimentoBase& a, OrigenSubida o) {
    return subir("subirAlimento", a.uid, a, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirSeparador3(const SeparadorDeParticulas3& r, OrigenSubida o) {
    return subir("subirSeparador3", r.uid, r, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirSeparador4(const SeparadorDeParticulas4& r, OrigenSubida o) {
    return subir("subirSeparador4", r.uid, r, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirRumia(const Rumia& r, OrigenSubida o) {
    return subir("subirRumia", r.uid, r, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirScoreHeces(const ScoreHeces& r, OrigenSubida o) {
    return subir("subirScoreHeces", r.uid, r, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirAnalisisDigestion(const AnalisisDeDigestion& r, OrigenSubida o) {
    return subir("subirAnalisisDigestion", r.uid, r, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirCondicionCorporal(const CondicionCorporal& r, OrigenSubida o) {
    return subir("subirCondicionCorporal", r.uid, r, o);
}
QCoro::Task<> SincronizadorDatosUsuario::subirEliminacion(std::string tipo, std::string uid) {
    anotar({"subirEliminacion:" + tipo, uid});
    auto espejo = instalado();
    if (espejo) co_await espejo->subirEliminacion(std::move(tipo), std::move(uid));
}

}  // namespace ralvenix
