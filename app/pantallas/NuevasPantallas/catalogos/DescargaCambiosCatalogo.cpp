#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"

#include <QPointer>
#include <QString>
#include <chrono>
#include <map>
#include <set>
#include <exception>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/catalogos/ResumenDescarga.h"
#include "servicios/api/ApiFirestore.h"
#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::catalogos {
namespace {

const FechaHora& fechaSinDescargas() {
    static const FechaHora f = FechaHora::utc(2000, 1, 1);
    return f;
}

}  // namespace

QCoro::Task<ModeloRespuestaProceso> aplicarCambiosCatalogo(std::vector<ModeloAlimentoBase> alimentos,
                                                           std::vector<ModeloRequerimiento> requerimientos) {
    const PuertosPantallas& p = puertosPantallas();
    if (p.actualizarCatalogo) {
        auto r = co_await p.actualizarCatalogo(std::move(alimentos), std::move(requerimientos));
        co_return r;
    }
    auto r = co_await p.isar().actualizarAlimentosYReq(std::move(alimentos), std::move(requerimientos));
    co_return r;
}

QCoro::Task<ModeloRespuestaProceso> descargarCambiosCatalogo(CatalogoCompartido cual) {
    const PuertosPantallas& p = puertosPantallas();
    const std::chrono::milliseconds limite = std::chrono::seconds(p.ajustes.segundosEsperaRed);
    std::vector<ModeloAlimentoBase> alimentos;
    std::vector<ModeloRequerimiento> requerimientos;
    // Feeds the changes since the stored date cannot bring (changed before it) that the
    // local catalogue may lack: every withdrawal, and the shared feeds the lines asked the
    // catalogue about.
    std::vector<ModeloAlimentoBase> reparaciones;
    std::vector<std::string> buscados;
    std::string fallo;
    try {
        std::optional<UserConfig> registro = co_await p.isar().getUserConfig();
        const std::optional<FechaHora> guardada =
            !registro ? std::nullopt
                      : (cual == CatalogoCompartido::alimentos ? registro->fechaActualizacionAlimentos
                                                                : registro->fechaActualizacionRequerimientos);
        const FechaHora desde = guardada.value_or(fechaSinDescargas());
        const ApiFirestore api = p.nube ? ApiFirestore(p.nube()) : ApiFirestore();
        if (cual == CatalogoCompartido::alimentos) {
            alimentos = co_await api.cambiosAlimentos(desde, limite);
            escribirEnConsola("Alimentos descargados: " + std::to_string(alimentos.size()));
            buscados = CatalogoCompartidoEnNube::delProceso().tenidos();
            reparaciones = co_await api.alimentosRetirados(limite);
            for (auto& a : co_await api.alimentosPorId(buscados, limite)) reparaciones.push_back(std::move(a));
        } else {
            requerimientos = co_await api.cambiosRequerimientos(desde, limite);
            escribirEnConsola("Requerimientos descargados: " + std::to_string(requerimientos.size()));
        }
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!fallo.empty()) co_return ModeloRespuestaProceso{0, fallo, enumEstadoRespuesta::error, fallo, {}};
    if (cual == CatalogoCompartido::requerimientos) {
        auto r = co_await aplicarCambiosCatalogo({}, std::move(requerimientos));
        co_return r;
    }
    ResumenDescarga resumen;
    std::set<std::string> traidos;
    for (const ModeloAlimentoBase& a : alimentos) {
        traidos.insert(a.uid);
        ++(a.eliminado ? resumen.retirados : resumen.alimentos);
    }
    // A changed entry is the newer one: it is applied, not repaired.
    std::erase_if(reparaciones, [&](const ModeloAlimentoBase& a) { return traidos.contains(a.uid); });
    for (const ModeloAlimentoBase& a : reparaciones) traidos.insert(a.uid);
    for (const std::string& uid : buscados)
        if (!traidos.contains(uid)) ++resumen.sinTraer;
    ModeloRespuestaProceso r = co_await aplicarCambiosCatalogo(std::move(alimentos), {});
    if (r.estado != enumEstadoRespuesta::aceptada || reparaciones.empty()) {
        if (r.estado == enumEstadoRespuesta::aceptada) r.mensaje = textoResumenDescarga(resumen);
        co_return r;
    }
    std::map<std::string, bool> retirada;
    for (const ModeloAlimentoBase& a : reparaciones) retirada[a.uid] = a.eliminado;
    try {
        const std::vector<std::string> reparados = co_await p.isar().repararAlimentosCompartidos(std::move(reparaciones));
        for (const std::string& uid : reparados) ++(retirada[uid] ? resumen.retirados : resumen.alimentos);
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!fallo.empty()) co_return ModeloRespuestaProceso{0, "Error al actualizar datos", enumEstadoRespuesta::error, fallo, {}};
    r.mensaje = textoResumenDescarga(resumen);
    co_return r;
}

void avisarResultadoDescarga(QWidget* contexto, const ModeloRespuestaProceso& resultado) {
    if (resultado.estado == enumEstadoRespuesta::aceptada)
        MostrarAlerta::exito(contexto, resultado.mensaje.empty() ? QStringLiteral("Datos actualizados correctamente")
                                                                : QString::fromStdString(resultado.mensaje));
    else
        MostrarAlerta::error(contexto, QStringLiteral("Error al actualizar datos: ") +
                                           QString::fromStdString(resultado.mensaje));
}

QCoro::Task<bool> actualizarAlimentosCompartidos(QWidget* contexto, std::function<void(bool)> ocupado) {
    QPointer<QWidget> vivo(contexto);
    if (ocupado) ocupado(true);
    ModeloRespuestaProceso r = co_await descargarCambiosCatalogo(CatalogoCompartido::alimentos);
    if (ocupado) ocupado(false);
    // The start's pending feeds are older than what the download brought: the panel drops
    // them, so applying it later writes none of them over a newer one.
    ProviderSystem* sistema = puertosPantallas().sistema;
    if (r.estado == enumEstadoRespuesta::aceptada && sistema && !sistema->alimentosPendientes.empty()) {
        sistema->alimentosPendientes.clear();
        sistema->notificar();
    }
    if (vivo) avisarResultadoDescarga(vivo, r);
    co_return r.estado == enumEstadoRespuesta::aceptada;
}

}  // namespace ralvenix::catalogos
