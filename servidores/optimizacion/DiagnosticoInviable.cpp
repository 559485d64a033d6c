#include "optimizacion/DiagnosticoInviable.h"

#include <optional>
#include <string>
#include <vector>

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
    return "Cambia a Flexible varias de las restricciones duras que intervienen, o agrega alimentos que aporten lo "
           "que falta.";
}

}  // namespace

// A hard bound is blocking when the programme without it has a solution. A proof of
// infeasibility that does not use a bound proves the programme without it infeasible too,
// so only the bounds every proof found so far uses are solved again: the first solve's
// proof, narrowed by the proof of each re-solve that stays infeasible.
Mapa diagnosticarInviable(FormulacionDieta& formulacion, std::chrono::steady_clock::time_point limite) {
    ProgramaLineal& programa = formulacion.programa();
    std::optional<std::vector<bool>> candidatas = programa.filasDeLaPrueba();
    Lista bloqueantes, activas;
    for (const CotaDura& cota : formulacion.cotasDuras()) {
        activas.push_back(cota.toMap());
        if (candidatas && !(*candidatas)[static_cast<std::size_t>(cota.fila)]) continue;
        programa.liberarFila(cota.fila);
        ProgramaLineal::Estado estado = programa.resolver(restante(limite));
        if (estado == ProgramaLineal::Estado::inviable && candidatas)
            if (auto prueba = programa.filasDeLaPrueba())
                for (std::size_t i = 0; i < candidatas->size(); ++i) (*candidatas)[i] = (*candidatas)[i] && (*prueba)[i];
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
