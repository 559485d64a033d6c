#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {
namespace {

QCoro::Task<> anotar(std::string operacion, std::string uid) {
    SincronizadorDatosUsuario::registroDeSubidas().push_back({std::move(operacion), std::move(uid)});
    co_return;
}

}  // namespace

std::vector<SincronizadorDatosUsuario::Subida>& SincronizadorDatosUsuario::registroDeSubidas() {
    static std::vector<Subida> registro;
    return registro;
}

QCoro::Task<> SincronizadorDatosUsuario::subirDieta(const ModeloDieta& d) { return anotar("subirDieta", d.uid); }
QCoro::Task<> SincronizadorDatosUsuario::subirProductor(const Productor& p) { return anotar("subirProductor", p.uid.value_or("")); }
QCoro::Task<> SincronizadorDatosUsuario::subirAlimento(const ModeloAlimentoBase& a) { return anotar("subirAlimento", a.uid); }
QCoro::Task<> SincronizadorDatosUsuario::subirSeparador3(const SeparadorDeParticulas3& r) { return anotar("subirSeparador3", r.uid); }
QCoro::Task<> SincronizadorDatosUsuario::subirSeparador4(const SeparadorDeParticulas4& r) { return anotar("subirSeparador4", r.uid); }
QCoro::Task<> SincronizadorDatosUsuario::subirRumia(const Rumia& r) { return anotar("subirRumia", r.uid); }
QCoro::Task<> SincronizadorDatosUsuario::subirScoreHeces(const ScoreHeces& r) { return anotar("subirScoreHeces", r.uid); }
QCoro::Task<> SincronizadorDatosUsuario::subirAnalisisDigestion(const AnalisisDeDigestion& r) {
    return anotar("subirAnalisisDigestion", r.uid);
}
QCoro::Task<> SincronizadorDatosUsuario::subirCondicionCorporal(const CondicionCorporal& r) {
    return anotar("subirCondicionCorporal", r.uid);
}
QCoro::Task<> SincronizadorDatosUsuario::detener() { return anotar("detener", ""); }
QCoro::Task<> SincronizadorDatosUsuario::subirEliminacion(std::string tipo, std::string uid) {
    return anotar("subirEliminacion:" + tipo, std::move(uid));
}

}  // namespace ralvenix
