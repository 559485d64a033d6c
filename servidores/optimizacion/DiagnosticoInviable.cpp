#include "optimizacion/DiagnosticoInviable.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "optimizacion/ErrorTiempoAgotado.h"

namespace ralvenix::optimizacion {
namespace {

using Estado = ProgramaLineal::Estado;

// Names listed in a suggestion; the rest are counted.
constexpr std::size_t kNombresEnSugerencia = 6;

std::chrono::duration<double> restante(std::chrono::steady_clock::time_point limite) {
    auto r = limite - std::chrono::steady_clock::now();
    if (r <= std::chrono::steady_clock::duration::zero()) throw ErrorTiempoAgotado();
    return r;
}

Estado resolver(ProgramaLineal& programa, std::chrono::steady_clock::time_point limite) {
    const Estado estado = programa.resolver(restante(limite));
    if (estado == Estado::tiempoAgotado) throw ErrorTiempoAgotado();
    return estado;
}

// The hard bounds (of the formulation's, those not in `fuera`) that, each let go alone on
// top of the rows already dropped, make the programme feasible (the target total let go
// counts only when some total makes it feasible); the programme is infeasible as it
// stands and was just solved. A proof of infeasibility that does not use a bound proves
// the programme without it infeasible too, so only the bounds every proof found so far
// uses are solved again: the last solve's proof, narrowed by the proof of each re-solve
// that stays infeasible. `alLiberar` sees each feasible solve with the bound let go.
template <typename F>
std::vector<const CotaDura*> bloqueantes(FormulacionDieta& formulacion, const std::set<int>& fuera,
                                         std::chrono::steady_clock::time_point limite, F alLiberar) {
    ProgramaLineal& programa = formulacion.programa();
    std::optional<std::vector<bool>> candidatas = programa.filasDeLaPrueba();
    std::vector<const CotaDura*> encontradas;
    for (const CotaDura& cota : formulacion.cotasDuras()) {
        if (fuera.count(cota.fila)) continue;
        if (candidatas && !(*candidatas)[static_cast<std::size_t>(cota.fila)]) continue;
        formulacion.soltarCota(cota);
        std::optional<Estado> estado;
        try {
            estado = resolver(programa, limite);
        } catch (...) {
            formulacion.restaurarCota(cota);
            throw;
        }
        if (*estado == Estado::inviable && candidatas)
            if (auto prueba = programa.filasDeLaPrueba())
                for (std::size_t i = 0; i < candidatas->size(); ++i) (*candidatas)[i] = (*candidatas)[i] && (*prueba)[i];
        if (*estado == Estado::optimo) {
            alLiberar(cota);
            encontradas.push_back(&cota);
        }
        formulacion.restaurarCota(cota);
    }
    return encontradas;
}

std::string nombres(const Lista& sinFuente) {
    std::string texto;
    for (const Valor& item : sinFuente) {
        if (!texto.empty()) texto += ", ";
        texto += item.comoMapa().buscar("nombre")->comoTexto();
    }
    return texto;
}

// "Proteína Cruda (PC) (mínimo 16.0 %), Cantidad total (25.0 kg base húmeda) y 3 más"
std::string listaCotas(const std::vector<const CotaDura*>& cotas) {
    std::string texto;
    for (std::size_t i = 0; i < cotas.size() && i < kNombresEnSugerencia; ++i) {
        if (!texto.empty()) texto += ", ";
        texto += cotas[i]->nombre + " (" + cotas[i]->sentido + ")";
    }
    if (cotas.size() > kNombresEnSugerencia) texto += " y " + std::to_string(cotas.size() - kNombresEnSugerencia) + " más";
    return texto;
}

// The target total cannot be made Flexible: it is changed, and the solve without it says
// which way.
std::string cambiarTotal(const CotaDura& total, std::optional<bool> aumentar) {
    if (!aumentar) return "cambia la cantidad total de la dieta (" + total.sentido + ")";
    return std::string(*aumentar ? "aumenta" : "reduce") + " la cantidad total de la dieta (" + total.sentido + ")";
}

std::string mayuscula(std::string texto) {
    if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
    return texto;
}

// What to change when single bounds block: the total alone is changed, any other bound
// made Flexible.
std::string cambiarBloqueantes(const std::vector<const CotaDura*>& cotas, int filaTotal, std::optional<bool> aumentar) {
    const auto total =
        std::find_if(cotas.begin(), cotas.end(), [filaTotal](const CotaDura* c) { return c->fila == filaTotal; });
    if (total == cotas.end()) return "cambia a Flexible una de las restricciones señaladas";
    if (cotas.size() == 1) return cambiarTotal(**total, aumentar);
    return "cambia a Flexible una de las restricciones señaladas, o " + cambiarTotal(**total, aumentar) + ",";
}

// What else to change once the nutrients without a source are dropped: one of the bounds
// made Flexible, or the total changed.
std::string cambiarTambien(const std::vector<const CotaDura*>& cotas, int filaTotal, std::optional<bool> aumentar) {
    std::vector<const CotaDura*> flexibles;
    const CotaDura* total = nullptr;
    for (const CotaDura* c : cotas) {
        if (c->fila == filaTotal)
            total = c;
        else
            flexibles.push_back(c);
    }
    if (flexibles.empty()) return cambiarTotal(*total, aumentar) + " también.";
    std::string texto = "cambia también a Flexible una de estas: " + listaCotas(flexibles);
    if (total) texto += "; o " + cambiarTotal(*total, aumentar);
    return texto + ".";
}

// Which bounds block a diet does not depend on the prices: while the diagnosis runs, every
// solve only asks whether some ration keeps the rows, and the prices count again after it.
class SoloFactibilidad {
public:
    explicit SoloFactibilidad(ProgramaLineal& programa) : programa_(programa) { programa_.soloFactibilidad(true); }
    ~SoloFactibilidad() { programa_.soloFactibilidad(false); }
    SoloFactibilidad(const SoloFactibilidad&) = delete;
    SoloFactibilidad& operator=(const SoloFactibilidad&) = delete;

private:
    ProgramaLineal& programa_;
};

}  // namespace

// A hard bound is blocking when the programme without it has a solution. When some
// nutrients have no source, the suggestion also says whether dropping their restrictions
// is enough: if not, which single bounds still block the diet without them, or that none
// does alone.
Mapa diagnosticarInviable(FormulacionDieta& formulacion, std::chrono::steady_clock::time_point limite) {
    ProgramaLineal& programa = formulacion.programa();
    const SoloFactibilidad soloFactibilidad(programa);
    const std::vector<CotaDura>& cotas = formulacion.cotasDuras();
    const int filaTotal = formulacion.filaTotal();
    std::optional<bool> aumentarTotal;
    // Any ration with the total let go says which way to change it: the totals that have
    // one lie all on one side of the target, which has none.
    auto alLiberar = [&](const CotaDura& cota) {
        if (cota.fila != filaTotal) return;
        const std::vector<double> x = programa.solucion();
        aumentarTotal = formulacion.totalDe(x) > formulacion.kgTotales();
    };

    Lista activas;
    for (const CotaDura& cota : cotas) activas.push_back(cota.toMap());
    const std::vector<const CotaDura*> bloqueo = bloqueantes(formulacion, {}, limite, alLiberar);
    Lista listaBloqueantes;
    for (const CotaDura* c : bloqueo) listaBloqueantes.push_back(c->toMap());

    const Lista& sinFuente = formulacion.nutrientesSinFuente();
    std::string texto;
    if (!sinFuente.empty()) {
        texto = "Agrega un alimento que aporte " + nombres(sinFuente) + " o quita esas restricciones.";
        // The diet without the hard bounds of those nutrients.
        std::set<std::int64_t> ids;
        for (const Valor& item : sinFuente) ids.insert(item.comoMapa().buscar("idNutriente")->comoEntero());
        std::set<int> fuera;
        for (const CotaDura& c : cotas)
            if (c.idNutriente && ids.count(*c.idNutriente)) fuera.insert(c.fila);
        for (int fila : fuera) programa.liberarFila(fila);
        auto restaurar = [&] {
            for (int fila : fuera) programa.restaurarFila(fila);
        };
        try {
            if (resolver(programa, limite) == Estado::inviable) {
                aumentarTotal.reset();
                const std::vector<const CotaDura*> ademas = bloqueantes(formulacion, fuera, limite, alLiberar);
                if (ademas.empty())
                    texto += " Sin ellas la dieta sigue sin solución y ningún otro cambio de una sola restricción la "
                             "destraba: cambia a Flexible varias de las restricciones duras que intervienen o agrega "
                             "alimentos que aporten lo que falta.";
                else
                    texto += " Sin ellas la dieta sigue sin solución: " + cambiarTambien(ademas, filaTotal, aumentarTotal);
            }
        } catch (...) {
            restaurar();
            throw;
        }
        restaurar();
    } else if (bloqueo.size() == 1 && bloqueo[0]->fila == filaTotal) {
        texto = mayuscula(cambiarTotal(*bloqueo[0], aumentarTotal)) +
                ": con esa cantidad no se pueden cumplir las demás restricciones duras.";
    } else if (!bloqueo.empty()) {
        texto = mayuscula(cambiarBloqueantes(bloqueo, filaTotal, aumentarTotal)) +
                " o agrega alimentos que aporten lo que falta.";
    } else {
        texto = "Cambia a Flexible varias de las restricciones duras que intervienen, o agrega alimentos que aporten lo "
                "que falta.";
    }
    return Mapa{
        {"nutrientesSinFuente", sinFuente},
        {"restriccionesBloqueantes", std::move(listaBloqueantes)},
        {"restriccionesDurasActivas", std::move(activas)},
        {"sugerencia", std::move(texto)},
    };
}

}  // namespace ralvenix::optimizacion
