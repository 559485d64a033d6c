#include "servicios/baseDeDatos/CopiasDeSeguridadLocales.h"

#include <exception>
#include <functional>
#include <set>
#include <utility>
#include <type_traits>

#include "base/Consola.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CadaTipoDeRegistro.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "servicios/baseDeDatos/DietaClasicaLeida.h"
#include "servicios/baseDeDatos/PlanRestauracion.h"
#include "servicios/baseDeDatos/RegistrosDeCampoLocales.h"
#include "servicios/baseDeDatos/RestauracionAnunciada.h"
#include "servicios/baseDeDatos/VaciadoLocal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentos.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaVersionEnNube.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

using namespace copiaSeguridad;
using esquemas::coleccionAlimentos;
using esquemas::coleccionAlimentosDietas;
using esquemas::coleccionProductor;
using esquemas::coleccionRequerimentsDietas;
using esquemas::coleccionUserDieta;

namespace {

template <class V>
using RegistroDe = typename std::decay_t<V>::value_type;

plugins::ConsultaLocal propios() { return igualA("creadaUsuario", Valor(true)); }
plugins::ConsultaLocal delProductor(std::int64_t id) { return igualA("idProductor", Valor(id)); }

DatosLocales leerDatosLocales(plugins::ILectura& l) {
    DatosLocales datos;
    for (Productor& p : coleccionProductor().buscar(l)) {
        ProductorConSusDatos suyo{p, {}, {}};
        for (const UserDieta& dieta : coleccionUserDieta().buscar(l, delProductor(p.id))) {
            const plugins::ConsultaLocal deLaDieta = igualA("idDieta", Valor(dieta.id));
            suyo.dietas.push_back(CopiaUserDieta::toCopyFirestore(dieta, coleccionAlimentosDietas().buscar(l, deLaDieta),
                                                                  coleccionRequerimentsDietas().buscarPrimero(l, deLaDieta)));
        }
        paraCadaTipo(
            [&](auto& registros) {
                registros = RegistroDeCampoLocal<RegistroDe<decltype(registros)>>::coleccion().buscar(l, delProductor(p.id));
            },
            suyo.registros);
        datos.productores.push_back(std::move(suyo));
    }
    datos.alimentosPropios = coleccionAlimentos().buscar(l, propios());
    return datos;
}

QCoro::Task<bool> crearCopia(const AperturaCompartida& apertura, std::string uidUsuario) {
    if (uidUsuario.empty()) {
        escribirEnConsola("Error al crear copia de seguridad: no hay usuario con sesión");
        co_return false;
    }
    try {
        const plugins::RefColeccion copias = baseDatosNube().coleccion(rutaCopias(uidUsuario));
        const plugins::InstantaneaConsulta guardadas = co_await copias.obtener();
        if (guardadas.documentos.size() >= kMaximoPorUsuario) {
            escribirEnConsola("No se pueden crear más de 7 copias de seguridad por usuario.");
            co_return false;
        }
        // Read inside the writer's transaction: one consistent state, never half of a
        // change the cloud mirror is storing meanwhile.
        auto bd = co_await apertura.baseDatos();
        auto leer = [](plugins::IEscritura& e) { return leerDatosLocales(e); };
        const DatosLocales datos = co_await escribirAsincrono(*bd, std::move(leer));
        co_await copias.agregar(documento(datos, FechaHora::ahoraUtc()));
        co_return true;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al crear copia de seguridad: ") + e.what());
        co_return false;
    }
}

// `completo` false: the producers and farm records only, which say the cloud ids a restore
// stores (its classic diets and feeds have none).
EstadoLocal leerEstadoLocal(plugins::ILectura& l, bool completo = true) {
    EstadoLocal local;
    local.productores = coleccionProductor().buscar(l);
    if (completo) {
        local.dietas = coleccionUserDieta().buscar(l);
        local.alimentosPropios = coleccionAlimentos().buscar(l, propios());
    }
    paraCadaTipo(
        [&](auto& registros) { registros = RegistroDeCampoLocal<RegistroDe<decltype(registros)>>::coleccion().buscar(l); },
        local.registros);
    return local;
}

// The diet the plan names in `dieta.id` goes with its lines and requirement copy; the
// backup's takes a new local id.
void ponerDietaEnLugarDe(plugins::IEscritura& e, UserDietaResult& leida) {
    if (leida.dieta.id != kIdAutomatico) eliminarDietaClasica(e, leida.dieta.id);
    leida.dieta.id = ponerDietaClasica(e, leida);
}

// After a wipe every record is stored anew, but a record met before the wipe keeps the
// cloud id it was given, so that wiping and restoring again adds no cloud document.
void olvidarIdsLocales(CopiaLeida& copia) {
    for (CopiaProductor::Leida& p : copia.productores) {
        p.productor.id = kIdAutomatico;
        for (UserDietaResult& d : p.dietas) d.dieta.id = kIdAutomatico;
        paraCadaTipo(
            [](auto& registros) {
                for (auto& r : registros) r.id = kIdAutomatico;
            },
            p.registros);
    }
    for (UserDietaResult& d : copia.dietasSinProductor) d.dieta.id = kIdAutomatico;
    for (Alimentos& a : copia.alimentos) a.id = kIdAutomatico;
}

// The mirrored records of `vaciados` that the restored copy does not bring back under
// the same cloud id: their cloud documents are to be marked deleted.
std::vector<RegistroVaciado> sinVolver(std::vector<RegistroVaciado> vaciados, const CopiaLeida& copia) {
    std::set<std::pair<std::string, std::string>> vuelven;
    for (const CopiaProductor::Leida& p : copia.productores) {
        if (p.productor.uid) vuelven.emplace("productores", *p.productor.uid);
        paraCadaTipo(
            [&](const auto& registros) {
                using K = RegistroDeCampoLocal<RegistroDe<decltype(registros)>>;
                for (const auto& r : registros) vuelven.emplace(K::tipoNube, r.uid);
            },
            p.registros);
    }
    std::erase_if(vaciados, [&](const RegistroVaciado& v) { return vuelven.contains({v.tipo, v.uid}); });
    return vaciados;
}

struct CopiaGuardada {
    CopiaLeida copia;
    std::vector<RegistroVaciado> porMarcar;  // wiped and not restored
};

CopiaGuardada guardarCopia(plugins::IEscritura& e, CopiaLeida copia, bool formatoActual, bool vaciarAntes,
                           IdsReservados& ids) {
    planificar(copia, leerEstadoLocal(e));
    std::vector<RegistroVaciado> vaciados;
    if (vaciarAntes) {
        vaciados = vaciarLoQueTraeUnaCopia(e, formatoActual);
        olvidarIdsLocales(copia);
    }
    const FechaHora ahora = FechaHora::ahoraUtc();
    for (CopiaProductor::Leida& p : copia.productores) {
        p.productor.fechaActualizacion = ahora;
        coleccionProductor().poner(e, p.productor);
        for (UserDietaResult& d : p.dietas) {
            d.dieta.idProductor = p.productor.id;
            ponerDietaEnLugarDe(e, d);
        }
        const std::optional<Productor> productor = p.productor;
        paraCadaTipo(
            [&](auto& registros) {
                for (auto& r : registros) {
                    r.idProductor = productor->id;
                    vincularRestaurado(r, productor, ids);
                    RegistroDeCampoLocal<RegistroDe<decltype(registros)>>::coleccion().poner(e, r);
                }
            },
            p.registros);
    }
    for (UserDietaResult& d : copia.dietasSinProductor) ponerDietaEnLugarDe(e, d);
    for (Alimentos& a : copia.alimentos) coleccionAlimentos().poner(e, a);
    std::vector<RegistroVaciado> porMarcar = sinVolver(std::move(vaciados), copia);
    return {std::move(copia), std::move(porMarcar)};
}

// The ordinary deletions of the cloud mirror, each waited for: once this ends the marks
// are sent or wait in the mirror's tray, so no listener or reconciliation of this or
// another machine brings a wiped record back.
QCoro::Task<> marcarEliminados(std::string cuenta, std::vector<RegistroVaciado> vaciados) {
    for (const RegistroVaciado& v : vaciados) co_await anunciarEliminado(cuenta, v.tipo, v.uid);
}

QCoro::Task<bool> restaurarCopia(const AperturaCompartida& apertura, Mapa documento, bool formatoActual, bool vaciarAntes) {
    try {
        // Read whole before the store is touched, so a bad document wipes nothing. A backup
        // can hold thousands of diets: it is read, and let go, off the UI thread.
        auto leer = [documento = std::move(documento), formatoActual]() mutable {
            const Mapa leido = std::move(documento);
            return formatoActual ? leerFormatoActual(leido) : leerFormatoAntiguo(leido);
        };
        CopiaLeida copia = co_await fueraDelHilo(std::move(leer));
        auto bd = co_await apertura.baseDatos();
        const std::string cuenta = bd->cuenta();
        // What the restore will store, planned on the store as it is now (its transaction
        // plans again on the store as it is then): the records it brings back under a cloud
        // id, and the ids it will draw, are written ahead below.
        CopiaLeida planeada;
        planeada.productores = copia.productores;
        planificar(planeada, leerEstadoLocal(*bd, false));
        const std::vector<CopiaProductor::Leida>& planeados = planeada.productores;
        IdsReservados ids(planeados);
        std::vector<CambioPorHacer> restaurados = cambiosDeRestauracion(planeados);
        ids.anunciarEn(restaurados);
        // The wipe's deletions first: a record the copy brings back under its id is then
        // announced as restored, which replaces its deletion.
        if (vaciarAntes) anunciarPorVaciar(cuenta, registrosQueVaciaria(*bd, formatoActual));
        anunciarPorCambiar(cuenta, std::move(restaurados));
        auto guardar = [copia = std::move(copia), formatoActual, vaciarAntes, ids](plugins::IEscritura& e) mutable {
            return guardarCopia(e, copia, formatoActual, vaciarAntes, ids);
        };
        CopiaGuardada guardada = co_await escribirAsincrono(*bd, std::move(guardar));
        co_await marcarEliminados(cuenta, std::move(guardada.porMarcar));
        co_await subirRestaurados(cuenta, std::move(guardada.copia.productores));
        co_return true;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al restaurar copia de seguridad: ") + e.what());
        co_return false;
    }
}

}  // namespace

namespace {

// Feed lines and requirement copies whose diet is not stored (left by an older store) are
// nobody's: they go with the wipe.
void quitarLineasSinDieta(plugins::IEscritura& e) {
    std::set<std::int64_t> dietas;
    for (const UserDieta& d : coleccionUserDieta().buscar(e)) dietas.insert(d.id);
    for (const AlimentosDietas& l : coleccionAlimentosDietas().buscar(e))
        if (!l.idDieta || !dietas.contains(*l.idDieta)) coleccionAlimentosDietas().eliminar(e, l.id);
    for (const RequerimentsDietas& r : coleccionRequerimentsDietas().buscar(e))
        if (!dietas.contains(r.idDieta)) coleccionRequerimentsDietas().eliminar(e, r.id);
}

}  // namespace

std::vector<RegistroVaciado> registrosQueVaciaria(plugins::ILectura& l, bool formatoActual) {
    std::vector<RegistroVaciado> vaciados;
    if (!formatoActual) return vaciados;
    for (const Productor& p : coleccionProductor().buscar(l))
        if (p.uid && !p.uid->empty()) vaciados.push_back({"productores", *p.uid, p});
    RegistrosDeCampo tipos;
    paraCadaTipo(
        [&](auto& vacios) {
            using K = RegistroDeCampoLocal<RegistroDe<decltype(vacios)>>;
            for (const auto& r : K::coleccion().buscar(l))
                if (!r.uid.empty()) vaciados.push_back({K::tipoNube, r.uid, r});
        },
        tipos);
    return vaciados;
}

void anunciarPorVaciar(const std::string& cuenta, const std::vector<RegistroVaciado>& vaciados) {
    std::vector<CambioPorHacer> cambios;
    for (const RegistroVaciado& v : vaciados)
        cambios.push_back({v.tipo, v.uid, true, OrigenSubida::edicion, std::nullopt, v.registro});
    anunciarPorCambiar(cuenta, std::move(cambios));
}

std::vector<RegistroVaciado> vaciarLoQueTraeUnaCopia(plugins::IEscritura& e, bool formatoActual) {
    std::vector<RegistroVaciado> vaciados = registrosQueVaciaria(e, formatoActual);
    if (formatoActual) {
        std::set<std::int64_t> productores;
        for (const Productor& p : coleccionProductor().buscar(e)) productores.insert(p.id);
        coleccionProductor().vaciar(e);
        // Only the producers' diets: a diet of no producer is in no backup of this format.
        for (const UserDieta& d : coleccionUserDieta().buscar(e))
            if (d.idProductor && productores.contains(*d.idProductor)) eliminarDietaClasica(e, d.id);
        RegistrosDeCampo tipos;
        paraCadaTipo(
            [&](auto& vacios) { RegistroDeCampoLocal<RegistroDe<decltype(vacios)>>::coleccion().vaciar(e); }, tipos);
    } else {
        for (const UserDieta& d : coleccionUserDieta().buscar(e))
            if (!d.idProductor) eliminarDietaClasica(e, d.id);
    }
    quitarLineasSinDieta(e);
    for (const Alimentos& a : coleccionAlimentos().buscar(e, propios())) coleccionAlimentos().eliminar(e, a.id);
    // The cloud versions the mirror kept of the wiped records go with them.
    const auto& versiones = esquemas::coleccionVersionEnNube();
    for (const RegistroVaciado& v : vaciados)
        if (const auto id = versiones.idPorUid(e, VersionEnNube::claveDe(v.tipo, v.uid))) versiones.eliminar(e, *id);
    return vaciados;
}

QCoro::Task<bool> CopiasDeSeguridadLocales::crearCopiaDeSeguridad(const TitularDeCopias& sistema) {
    return crearCopia(*apertura_, sistema.idFirebaseDelTitular());
}

QCoro::Task<std::vector<Alimentos>> CopiasDeSeguridadLocales::getAllAlimentosUserCreate() {
    return listarLocal(*apertura_, coleccionAlimentos(), propios());
}

QCoro::Task<bool> CopiasDeSeguridadLocales::restaurar(Mapa copia, Formato formato, Antes antes) {
    auto tarea = restaurarCopia(*apertura_, std::move(copia), formato == Formato::actual, antes == Antes::vaciar);
    const bool restaurada = co_await std::move(tarea);
    anunciarColeccionesCambiadas();
    co_return restaurada;
}

QCoro::Task<bool> CopiasDeSeguridadLocales::deleteData() {
    auto bd = co_await apertura_->baseDatos();
    const std::string cuenta = bd->cuenta();
    anunciarPorVaciar(cuenta, registrosQueVaciaria(*bd, true));
    auto vaciar = [](plugins::IEscritura& e) { return vaciarLoQueTraeUnaCopia(e, true); };
    co_await marcarEliminados(cuenta, co_await escribirAsincrono(*bd, std::move(vaciar)));
    anunciarColeccionesCambiadas();
    co_return true;
}

// Every screen that lists what a backup holds redraws.
void CopiasDeSeguridadLocales::anunciarColeccionesCambiadas() {
    CambiosDeRegistros::Cambio cambio;
    cambio.tipo = CambiosDeRegistros::kTodos;
    CambiosDeRegistros::delProceso().anunciar(cambio);
}

}  // namespace ralvenix
