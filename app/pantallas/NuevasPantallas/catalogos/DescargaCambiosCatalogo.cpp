#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"

#include <QPointer>
#include <QString>
#include <chrono>
#include <exception>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "servicios/api/ApiFirestore.h"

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
        } else {
            requerimientos = co_await api.cambiosRequerimientos(desde, limite);
            escribirEnConsola("Requerimientos descargados: " + std::to_string(requerimientos.size()));
        }
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!fallo.empty()) co_return ModeloRespuestaProceso{0, fallo, enumEstadoRespuesta::error, fallo, {}};
    auto r = co_await aplicarCambiosCatalogo(std::move(alimentos), std::move(requerimientos));
    co_return r;
}

void avisarResultadoDescarga(QWidget* contexto, const ModeloRespuestaProceso& resultado) {
    if (resultado.estado == enumEstadoRespuesta::aceptada)
        MostrarAlerta::exito(contexto, QStringLiteral("Datos actualizados correctamente"));
    else
        MostrarAlerta::error(contexto, QStringLiteral("Error al actualizar datos: ") +
                                           QString::fromStdString(resultado.mensaje));
}

QCoro::Task<bool> actualizarAlimentosCompartidos(QWidget* contexto, std::function<void(bool)> ocupado) {
    QPointer<QWidget> vivo(contexto);
    if (ocupado) ocupado(true);
    ModeloRespuestaProceso r = co_await descargarCambiosCatalogo(CatalogoCompartido::alimentos);
    if (ocupado) ocupado(false);
    if (vivo) avisarResultadoDescarga(vivo, r);
    co_return r.estado == enumEstadoRespuesta::aceptada;
}

}  // namespace ralvenix::catalogos
