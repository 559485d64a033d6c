#pragma once
// A linear programme solved by COIN-OR CBC's LP engine (Clp): columns x ≥ 0 with their
// costs, rows lo ≤ Σ a·x ≤ hi, minimised. The one place that knows the solver library.
//
// Owned by one thread at a time; separate programmes may be solved on separate threads.
// Nothing is printed.

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ralvenix::optimizacion {

class ProgramaLineal {
public:
    using Terminos = std::vector<std::pair<int, double>>;  // column, coefficient
    enum class Estado { optimo, inviable, tiempoAgotado, fallo };
    static constexpr double kInfinito = 1e30;  // the solver's infinity: no bound

    ProgramaLineal();
    ~ProgramaLineal();
    ProgramaLineal(const ProgramaLineal&) = delete;
    ProgramaLineal& operator=(const ProgramaLineal&) = delete;

    // A new column x ≥ 0 costing `costo` per unit; its index.
    int agregarColumna(double costo);
    // A new row `inferior` ≤ Σ a·x ≤ `superior`; its index. Only before the first solve.
    int agregarFila(const Terminos& terminos, double inferior, double superior);

    // The size of a typical column value (the diet's target total) and the unit of cost
    // (its cheapest price): the solver works on columns and costs divided by them, so that
    // a programme in tonnes and in millions solves as one in kilograms and units, to the
    // same relative precision. Only before the first solve; 1 and 1 unless told.
    void escalar(double columnas, double costos);

    // Solves within `limite` of wall time. The first call loads the programme (in one pass
    // over its terms, column by column) within that time; later calls start from the
    // previous basis, factorisation and work areas, which makes re-solves after a bound
    // change cheap. Raises std::runtime_error, before the solver sees anything, when a
    // scaled cost, bound or coefficient is past what it can hold (it would stop the
    // process), or when the solver itself raises.
    Estado resolver(std::chrono::duration<double> limite);

    // While on, a solve asks only whether some point keeps every row: the costs count as
    // nothing. Whether the programme has a solution does not depend on them, and a
    // re-solve after a bound change then takes a few pivots instead of a walk to the
    // cheapest point. solucion() then gives some point that keeps the rows.
    void soloFactibilidad(bool si);

    // Drops a row's bounds (it then constrains nothing), or gives it other bounds (in the
    // programme's own units), until it is restored. Before the first solve, loads the
    // programme (no more rows or columns can then be added).
    void liberarFila(int fila);
    void acotarFila(int fila, double inferior, double superior);
    void restaurarFila(int fila);

    // After a solve that found the programme infeasible: the rows its proof of
    // infeasibility combines (a row with no part in it can be dropped and the programme
    // stays infeasible). Nothing when the solver gave no proof.
    std::optional<std::vector<bool>> filasDeLaPrueba() const;

    // The columns' values of the last optimal solve, in the programme's own units.
    std::vector<double> solucion() const;
    int columnas() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace ralvenix::optimizacion
