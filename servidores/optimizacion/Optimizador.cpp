#include "optimizacion/Optimizador.h"

#include <cmath>
#include <utility>

#include "base/Json.h"
#include "optimizacion/DiagnosticoInviable.h"
#include "optimizacion/ErrorSolicitud.h"
#include "optimizacion/ErrorTiempoAgotado.h"
#include "optimizacion/FormulacionDieta.h"
#include "optimizacion/SolicitudOptimizacion.h"

namespace ralvenix::optimizacion {
namespace {

using Tipo = RespuestaOptimizador::Tipo;

RespuestaOptimizador error(Tipo tipo, const std::string& texto) {
    return {tipo, escribirJson(Mapa{{"status", "error"}, {"error", texto}})};
}

// Solver noise below 0 is written as 0.
Lista cantidades(const SolicitudOptimizacion& solicitud, const std::vector<double>& x) {
    Lista alimentos;
    for (std::size_t i = 0; i < solicitud.lineas.size(); ++i) {
        double kg = x.at(i);
        if (!std::isfinite(kg)) throw std::runtime_error("el solver dio una cantidad que no es un número finito");
        alimentos.push_back(Mapa{{"uid", solicitud.lineas[i].alimento.uid}, {"kg", kg > 0 ? kg : 0.0}});
    }
    return alimentos;
}

RespuestaOptimizador resolver(const SolicitudOptimizacion& solicitud, std::chrono::steady_clock::time_point limite) {
    FormulacionDieta formulacion(solicitud, limite);
    auto restante = std::chrono::duration<double>(limite - std::chrono::steady_clock::now());
    if (restante.count() <= 0) throw ErrorTiempoAgotado();

    switch (formulacion.programa().resolver(restante)) {
        case ProgramaLineal::Estado::optimo:
            return {Tipo::solucion, escribirJson(Mapa{
                                        {"status", "Optimal"},
                                        {"alimentos", cantidades(solicitud, formulacion.programa().solucion())},
                                        {"restriccionesNoAplicadas", formulacion.noAplicadas()},
                                    })};
        case ProgramaLineal::Estado::inviable: {
            Mapa diagnostico = diagnosticarInviable(formulacion, limite);
            return {Tipo::inviable, escribirJson(Mapa{
                                        {"status", "infeasible"},
                                        {"diagnostico", std::move(diagnostico)},
                                        {"restriccionesNoAplicadas", formulacion.noAplicadas()},
                                    })};
        }
        case ProgramaLineal::Estado::tiempoAgotado:
            throw ErrorTiempoAgotado();
        case ProgramaLineal::Estado::fallo:
            break;
    }
    return error(Tipo::fallo, "el solver no pudo resolver la dieta");
}

}  // namespace

int RespuestaOptimizador::codigoHttp() const {
    switch (tipo) {
        case Tipo::solicitudInvalida: return 400;
        case Tipo::fallo: return 500;
        default: return 200;
    }
}

// The limit runs from the moment the body begins to arrive: receiving it, reading,
// building, solving and diagnosing all count.
RespuestaOptimizador optimizarDieta(std::string_view cuerpo, const OpcionesOptimizador& opciones) {
    const auto limite = opciones.inicio.value_or(std::chrono::steady_clock::now()) +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(opciones.limite);
    try {
        if (std::chrono::steady_clock::now() >= limite) throw ErrorTiempoAgotado();
        const SolicitudOptimizacion solicitud = SolicitudOptimizacion::leer(cuerpo, limite);
        if (std::chrono::steady_clock::now() >= limite) throw ErrorTiempoAgotado();
        return resolver(solicitud, limite);
    } catch (const ErrorSolicitud& e) {
        return error(Tipo::solicitudInvalida, e.what());
    } catch (const std::exception& e) {
        return error(Tipo::fallo, e.what());
    } catch (...) {
        return error(Tipo::fallo, "el solver no pudo resolver la dieta");
    }
}

}  // namespace ralvenix::optimizacion
