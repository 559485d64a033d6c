#include "servicios/sincronizacion/AlmacenEspejoLocal.h"

#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/RegistrosDeCampoLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaProductor.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using espejo::uidDe;

const ColeccionLocal<ModeloDieta>& coleccionDe(Clase<ModeloDieta>) { return coleccionModeloDieta(); }
const ColeccionLocal<Productor>& coleccionDe(Clase<Productor>) { return esquemas::coleccionProductor(); }
const ColeccionLocal<ModeloAlimentoBase>& coleccionDe(Clase<ModeloAlimentoBase>) {
    return coleccionModeloAlimentoBase();
}
template <class R>
const ColeccionLocal<R>& coleccionDe(Clase<R>) {
    return RegistroDeCampoLocal<R>::coleccion();
}

// The stored record holding `uid`, seen from inside the transaction. Producers carry no
// uid index: the first one with that uid stands for it, as the listeners look it up.
std::optional<Productor> guardadoConUid(plugins::IEscritura& e, const Productor& p) {
    return esquemas::coleccionProductor().buscarPrimero(e, igualA("uid", Valor(uidDe(p))));
}
template <class R>
std::optional<R> guardadoConUid(plugins::IEscritura& e, const R& r) {
    return coleccionDe(Clase<R>{}).obtenerPorUid(e, r.uid);
}

template <class R>
void aplicar(plugins::IEscritura& e, const CambiosLocales<R>& cambios) {
    const auto& coleccion = coleccionDe(Clase<R>{});
    for (std::int64_t id : cambios.eliminar) coleccion.eliminar(e, id);
    for (R r : cambios.guardar) {
        // Empty uids are exempt from the index: each such record is a record of its own.
        if (r.id == kIdAutomatico && !uidDe(r).empty()) {
            if (const std::optional<R> guardado = guardadoConUid(e, r)) {
                if (!(guardado->fechaActualizacion < r.fechaActualizacion)) continue;
                r.id = guardado->id;
            }
        }
        coleccion.poner(e, r);
    }
}

}  // namespace

AlmacenEspejoLocal::AlmacenEspejoLocal(AperturaCompartida& apertura) : apertura_(&apertura) {}

QCoro::Task<std::optional<std::string>> AlmacenEspejoLocal::uidUsuario() {
    auto bd = co_await apertura_->baseDatos();
    const std::optional<UserConfig> sesion = coleccionUserConfig().buscarPrimero(*bd);
    std::optional<std::string> uid;
    if (sesion) uid = sesion->idFirebase;
    co_return uid;
}

template <class R>
QCoro::Task<std::vector<R>> AlmacenEspejoLocal::listarTodos(plugins::ConsultaLocal consulta) {
    auto bd = co_await apertura_->baseDatos();
    co_return coleccionDe(Clase<R>{}).buscar(*bd, consulta);  // without an order: by local id
}

QCoro::Task<std::vector<ModeloDieta>> AlmacenEspejoLocal::listar(Clase<ModeloDieta>) {
    return listarTodos<ModeloDieta>();
}
QCoro::Task<std::vector<Productor>> AlmacenEspejoLocal::listar(Clase<Productor>) { return listarTodos<Productor>(); }
// The user's own feeds share the collection with the shared catalogue, which is not mirrored.
QCoro::Task<std::vector<ModeloAlimentoBase>> AlmacenEspejoLocal::listar(Clase<ModeloAlimentoBase>) {
    return listarTodos<ModeloAlimentoBase>(igualA("creacionUsuario", Valor(true)));
}
QCoro::Task<std::vector<SeparadorDeParticulas3>> AlmacenEspejoLocal::listar(Clase<SeparadorDeParticulas3>) {
    return listarTodos<SeparadorDeParticulas3>();
}
QCoro::Task<std::vector<SeparadorDeParticulas4>> AlmacenEspejoLocal::listar(Clase<SeparadorDeParticulas4>) {
    return listarTodos<SeparadorDeParticulas4>();
}
QCoro::Task<std::vector<Rumia>> AlmacenEspejoLocal::listar(Clase<Rumia>) { return listarTodos<Rumia>(); }
QCoro::Task<std::vector<ScoreHeces>> AlmacenEspejoLocal::listar(Clase<ScoreHeces>) {
    return listarTodos<ScoreHeces>();
}
QCoro::Task<std::vector<AnalisisDeDigestion>> AlmacenEspejoLocal::listar(Clase<AnalisisDeDigestion>) {
    return listarTodos<AnalisisDeDigestion>();
}
QCoro::Task<std::vector<CondicionCorporal>> AlmacenEspejoLocal::listar(Clase<CondicionCorporal>) {
    return listarTodos<CondicionCorporal>();
}

QCoro::Task<> AlmacenEspejoLocal::escribir(LoteLocal lote) {
    if (lote.empty()) co_return;
    auto bd = co_await apertura_->baseDatos();
    auto todo = [lote = std::move(lote)](plugins::IEscritura& e) {
        std::apply([&e](const auto&... cambios) { (aplicar(e, cambios), ...); }, lote.cambios);
    };
    co_await escribirAsincrono(*bd, std::move(todo));
}

}  // namespace ralvenix
