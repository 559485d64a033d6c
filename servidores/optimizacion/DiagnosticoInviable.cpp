#include "optimizacion/DiagnosticoInviable.h"

#include <string>

#include "optimizacion/ErrorTiempoAgotado.h"

namespace ralvenix::optimizacion {
namespace {

std::chrono::duration<double> restante(std::chrono::steady_clock::time_point limite) {
    auto r = limite - std::chrono::steady_clock::now();
    if (r <= std::chrono::steady_clock::duration::zero()) throw ErrorTiempoAgotado();
    return r;
}

std::string sugerencia(const Lista& sinFuente, const Lista& bloqueantes) {
    if (!sinFuente.empty()) {
        std::string nombres;
        for (const Valor& item : sinFuente) {
            if (!nombres.empty()) nombres += ", ";
            nombres += item.comoMapa().buscar("nombre")->comoTexto();
        }
        return "Agrega un alimento que aporte " + nombres + " o quita esas restricciones.";
    }
    if (!bloqueantes.empty())
        return "Cambia a Flexible una de las restricciones señaladas o agrega alimentos que aporten lo que falta.";
    return "Ninguna restricción sola destraba la dieta: revisa las restricciones duras activas.";
}

}  // namespace

Mapa diagnosticarInviable(FormulacionDieta& formulacion, std::chrono::steady_clock::time_point limite) {
    ProgramaLineal& programa = formulacion.programa();
    Lista bloqueantes, activas;
    for (const CotaDura& cota : formulacion.cotasDuras()) {
        activas.push_back(cota.toMap());
        programa.liberarFila(cota.fila);
        ProgramaLineal::Estado estado = programa.resolver(restante(limite));
        programa.restaurarFila(cota.fila);
        if (estado == ProgramaLineal::Estado::tiempoAgotado) throw ErrorTiempoAgotado();
        if (estado == ProgramaLineal::Estado::optimo) bloqueantes.push_back(cota.toMap());
    }
    std::string texto = sugerencia(formulacion.nutrientesSinFuente(), bloqueantes);
    return Mapa{
        {"nutrientesSinFuente", formulacion.nutrientesSinFuente()},
        {"restriccionesBloqueantes", std::move(bloqueantes)},
        {"restriccionesDurasActivas", std::move(activas)},
        {"sugerencia", std::move(texto)},
    };
}

}  // namespace ralvenix::optimizacion
