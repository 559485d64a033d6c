#pragma once
// The diet as one linear programme. Columns: x = kg as fed of each line (x ≥ 0, the first
// columns, in request order), then one slack per flexible bound. With DM = MS/100·x the
// line's kg of dry matter and T = ΣDM, the rows are:
//   total     Σx = kgTotales ("bh") or T = kgTotales ("ms"); in "bh" also T ≥ 0.001·Σx (the
//             same as T ≥ 0.001·kgTotales, and still true to a total the diagnosis tries
//             instead), so that lines without dry matter (water) cannot meet every mean row
//             vacuously; in "ms" also a row Σx, free but while the diagnosis lets the
//             total go (see soltarCota);
//   mean      (most nutrients) ΣDM·(c−L) ≥ 0 for a minimum L, ≤ 0 for a maximum;
//   id 1      Σx·(MS−L) ≥ 0 / ≤ 0 (dry matter is a percentage of the kg as fed);
//   sum       (203, 204, 210, 220–229) ΣDM·c ≥ L / ≤ L;
//   inclusion x ≥ L / ≤ L on the line.
// c is the calculation's own per-feed coefficient, so the diet balance after a solution
// shows what the programme kept. A flexible bound adds a slack s ≥ 0 to its row (+s for a
// minimum, −s for a maximum) costing `penalizacion` per unit: the nutrient's unit times kg
// of dry matter for a mean (kg as fed for id 1), the unit for a sum, kg for an inclusion.
// The objective is Σ precio·x plus the slacks' costs.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"
#include "optimizacion/CotaDura.h"
#include "optimizacion/ProgramaLineal.h"
#include "optimizacion/SolicitudOptimizacion.h"

namespace ralvenix::optimizacion {

class FormulacionDieta {
public:
    // Raises ErrorSolicitud for a negative penalty, values that overflow a row, or a diet
    // in which no line has dry matter; ErrorTiempoAgotado once `limite` has passed.
    explicit FormulacionDieta(const SolicitudOptimizacion& solicitud,
                              std::chrono::steady_clock::time_point limite = std::chrono::steady_clock::time_point::max());

    ProgramaLineal& programa() { return programa_; }
    // Every hard bound applied, in the order of the requirement set, then the lines, then
    // the target total.
    const std::vector<CotaDura>& cotasDuras() const { return cotasDuras_; }
    // Applied nutrients with a positive hard lower bound that no line supplies:
    // {"idNutriente", "nombre"} each.
    const Lista& nutrientesSinFuente() const { return sinFuente_; }
    // Restrictions the optimiser never applies, with the reason: {"idNutriente",
    // "nombre", "motivo"} each.
    const Lista& noAplicadas() const { return noAplicadas_; }
    // The row of the target total, and a solution's total in its basis (kg as fed, or of
    // dry matter), in kg.
    int filaTotal() const { return filaTotal_; }
    double kgTotales() const { return kgTotales_; }
    double totalDe(const std::vector<double>& solucion) const;

    // Lets a hard bound go until restaurarCota, for the diagnosis: a bound of a nutrient or
    // a line is dropped; the target total may be any total the editor's target field takes.
    // A ration of no amount meets every mean row, so a total dropped outright would seem to
    // unlock a diet that no total unlocks, and one past that field would be advice the user
    // cannot follow. A target in dry matter is let go only as far as the ration as fed stays
    // what the editor takes of a diet: over feeds of little dry matter a total the field
    // takes could otherwise call for lines the editor refuses.
    void soltarCota(const CotaDura& cota);
    void restaurarCota(const CotaDura& cota);

private:
    struct Magnitud;
    void aplicarRequerimiento(const SolicitudOptimizacion& solicitud);
    void aplicarInclusiones(const SolicitudOptimizacion& solicitud);
    void aplicarTotal(const SolicitudOptimizacion& solicitud);
    template <typename R>
    void aplicarCotas(const Magnitud& m, const R& restriccion);
    void acotar(const Magnitud& m, double limite, bool minimo, bool dura, std::optional<double> penalizacion);
    double escalaCostos(const SolicitudOptimizacion& solicitud) const;
    void comprobarLimite() const;

    std::chrono::steady_clock::time_point limite_;
    double penalizacionMayor_ = 0;  // of the flexible bounds applied
    bool baseMateriaSeca_ = false;
    int filaTotal_ = -1;
    int filaBaseHumeda_ = -1;  // with a target in dry matter: Σx, bounded only while the total is let go
    double kgTotales_ = 0;

    std::vector<double> materiaSeca_;  // MS/100 of each line
    ProgramaLineal programa_;
    std::vector<CotaDura> cotasDuras_;
    Lista sinFuente_;
    Lista noAplicadas_;
};

}  // namespace ralvenix::optimizacion
