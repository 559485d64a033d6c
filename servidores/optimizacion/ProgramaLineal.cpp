#include "optimizacion/ProgramaLineal.h"

#include <ClpSimplex.hpp>
#include <CoinError.hpp>
#include <CoinPackedMatrix.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

namespace ralvenix::optimizacion {
namespace {

// What the solver takes without losing its footing: Clp stops the process on a cost of
// 1e25 or a bound near 1e100, and reads 1e30 as no bound. Every value it is handed,
// after scaling, stays within this or is refused before it sees it.
constexpr double kMayorSeguro = 1e20;
// Scaled costs below this are noise next to the dual tolerance: they are handed as 0, so
// that a subnormal never reaches the solver's arithmetic.
constexpr double kCostoDespreciable = 1e-30;

// How the dual simplex starts and ends (Clp's start and finish options): every solve keeps
// its work areas and factorisation; a re-solve after a clean one reuses them, since a row's
// new bounds are written into them in place. Setting up the work areas and factorising
// again cost more than the few pivots a changed bound takes.
constexpr int kConservarAreas = 1;
constexpr int kReusarFactorizacion = 2;
constexpr int kReusarAreas = 4;

void comprobar(double v, const char* que) {
    if (!std::isfinite(v) || std::fabs(v) > kMayorSeguro)
        throw std::runtime_error(std::string("el programa tiene ") + que + " fuera del alcance del solver");
}

}  // namespace

struct ProgramaLineal::Datos {
    std::vector<double> costos;
    std::vector<double> filaInferior, filaSuperior;
    // The rows' terms one after the other, as they were added (triplets without the row,
    // which `inicioFila` gives).
    std::vector<int> columnaTermino;
    std::vector<double> coeficienteTermino;
    std::vector<std::size_t> inicioFila{0};
    ClpSimplex modelo;
    double escalaColumnas = 1;
    double escalaCostos = 1;
    bool cargado = false;
    // The last solve ended cleanly (optimal or infeasible): its work areas can be reused.
    bool areasVigentes = false;
    bool soloFactibilidad = false;

    // A row bound as the solver sees it: over the column scale, "no bound" kept as it is.
    double cotaEscalada(double cota) const {
        return cota >= kInfinito || cota <= -kInfinito ? cota : cota / escalaColumnas;
    }

    int filas() const { return static_cast<int>(filaInferior.size()); }

    // A column's cost as the solver sees it: over the cost scale, 0 while only feasibility
    // counts (checked all the same, so that a cost past the solver is refused as the
    // programme loads, whichever way it is solved then).
    double costoEscalado(std::size_t j) const {
        double c = costos[j] / escalaCostos;
        if (std::fabs(c) < kCostoDespreciable) c = 0;
        comprobar(c, "un costo");
        return soloFactibilidad ? 0 : c;
    }

    // The programme in the solver, column by column in one pass over the terms.
    void cargar() {
        const auto n = costos.size();
        const auto m = filaInferior.size();
        const auto nnz = columnaTermino.size();
        std::vector<CoinBigIndex> inicio(n + 1, 0);
        for (int c : columnaTermino) ++inicio[static_cast<std::size_t>(c) + 1];
        for (std::size_t j = 0; j < n; ++j) inicio[j + 1] += inicio[j];
        std::vector<int> fila(nnz), longitud(n);
        std::vector<double> elemento(nnz);
        std::vector<CoinBigIndex> siguiente(inicio.begin(), inicio.end() - 1);
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t t = inicioFila[i]; t < inicioFila[i + 1]; ++t) {
                const double a = coeficienteTermino[t];
                comprobar(a, "un coeficiente");
                const auto k = static_cast<std::size_t>(siguiente[static_cast<std::size_t>(columnaTermino[t])]++);
                fila[k] = static_cast<int>(i);
                elemento[k] = a;
            }
        for (std::size_t j = 0; j < n; ++j) longitud[j] = static_cast<int>(inicio[j + 1] - inicio[j]);
        CoinPackedMatrix matriz(true, static_cast<int>(m), static_cast<int>(n), static_cast<CoinBigIndex>(nnz),
                                elemento.data(), fila.data(), inicio.data(), longitud.data());

        std::vector<double> inferior(n, 0.0), superior(n, kInfinito), c(n);
        for (std::size_t j = 0; j < n; ++j) c[j] = costoEscalado(j);
        std::vector<double> fi(m), fs(m);
        for (std::size_t i = 0; i < m; ++i) {
            fi[i] = cotaEscalada(filaInferior[i]);
            fs[i] = cotaEscalada(filaSuperior[i]);
            if (fi[i] > -kInfinito) comprobar(fi[i], "una cota");
            if (fs[i] < kInfinito) comprobar(fs[i], "una cota");
        }
        modelo.loadProblem(matriz, inferior.data(), superior.data(), c.data(), fi.data(), fs.data());
        cargado = true;
    }
};

ProgramaLineal::ProgramaLineal() : d_(std::make_unique<Datos>()) {
    d_->modelo.setLogLevel(0);
    // Bounds are kept to a tighter tolerance than the default, so that a solution read
    // back through the diet balance keeps its hard bounds to a millionth.
    d_->modelo.setPrimalTolerance(1e-9);
}

ProgramaLineal::~ProgramaLineal() = default;

int ProgramaLineal::agregarColumna(double costo) {
    if (d_->cargado) throw std::logic_error("el programa ya se resolvió");
    d_->costos.push_back(costo);
    return static_cast<int>(d_->costos.size()) - 1;
}

int ProgramaLineal::agregarFila(const Terminos& terminos, double inferior, double superior) {
    if (d_->cargado) throw std::logic_error("el programa ya se resolvió");
    for (auto [columna, a] : terminos) {
        if (columna < 0 || columna >= columnas()) throw std::logic_error("columna fuera del programa");
        d_->columnaTermino.push_back(columna);
        d_->coeficienteTermino.push_back(a);
    }
    d_->inicioFila.push_back(d_->columnaTermino.size());
    d_->filaInferior.push_back(inferior);
    d_->filaSuperior.push_back(superior);
    return d_->filas() - 1;
}

void ProgramaLineal::escalar(double columnas, double costos) {
    if (d_->cargado) throw std::logic_error("el programa ya se resolvió");
    for (double e : {columnas, costos})
        if (!(e > 0) || !std::isfinite(e)) throw std::invalid_argument("escala no válida");
    d_->escalaColumnas = columnas;
    d_->escalaCostos = costos;
}

int ProgramaLineal::columnas() const { return static_cast<int>(d_->costos.size()); }

ProgramaLineal::Estado ProgramaLineal::resolver(std::chrono::duration<double> limite) {
    ClpSimplex& m = d_->modelo;
    const auto inicio = std::chrono::steady_clock::now();
    const bool vigentes = d_->areasVigentes;
    try {
        if (!d_->cargado) d_->cargar();
        const double restante = limite.count() - std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (restante <= 0) return Estado::tiempoAgotado;
        m.setMaximumWallSeconds(restante);
        d_->areasVigentes = false;
        m.dual(0, kConservarAreas | (vigentes ? kReusarFactorizacion | kReusarAreas : 0));
    } catch (const CoinError& e) {
        throw std::runtime_error("el solver falló: " + e.message());
    }
    d_->areasVigentes = m.status() == 0 || m.status() == 1;
    // A solve cut short by the limit does not always say so in its status.
    const bool agotado = std::chrono::steady_clock::now() - inicio >= limite;
    if (m.status() != 0 && agotado) return Estado::tiempoAgotado;
    switch (m.status()) {
        case 0:
            return Estado::optimo;
        case 1:
            return Estado::inviable;
        case 3:
            return Estado::tiempoAgotado;
        default:
            return Estado::fallo;
    }
}

void ProgramaLineal::soloFactibilidad(bool si) {
    if (d_->soloFactibilidad == si) return;
    d_->soloFactibilidad = si;
    if (!d_->cargado) return;
    for (std::size_t j = 0; j < d_->costos.size(); ++j)
        d_->modelo.setObjectiveCoefficient(static_cast<int>(j), d_->costoEscalado(j));
}

void ProgramaLineal::liberarFila(int fila) { acotarFila(fila, -kInfinito, kInfinito); }

void ProgramaLineal::acotarFila(int fila, double inferior, double superior) {
    if (fila < 0 || fila >= d_->filas()) throw std::logic_error("fila fuera del programa");
    const double fi = d_->cotaEscalada(inferior), fs = d_->cotaEscalada(superior);
    if (fi > -kInfinito) comprobar(fi, "una cota");
    if (fs < kInfinito) comprobar(fs, "una cota");
    if (!d_->cargado) d_->cargar();
    d_->modelo.setRowBounds(fila, fi, fs);
}

void ProgramaLineal::restaurarFila(int fila) {
    auto i = static_cast<std::size_t>(fila);
    acotarFila(fila, d_->filaInferior.at(i), d_->filaSuperior.at(i));
}

std::optional<std::vector<bool>> ProgramaLineal::filasDeLaPrueba() const {
    ClpSimplex& m = d_->modelo;
    if (m.status() != 1) return std::nullopt;
    std::unique_ptr<double[]> rayo(m.infeasibilityRay());
    if (!rayo) return std::nullopt;
    std::vector<bool> filas(static_cast<std::size_t>(m.numberRows()));
    // Any part at all counts: a row wrongly left out would lose a true diagnosis.
    for (std::size_t i = 0; i < filas.size(); ++i) filas[i] = rayo[i] != 0.0;
    return filas;
}

std::vector<double> ProgramaLineal::solucion() const {
    const double* x = d_->modelo.primalColumnSolution();
    std::vector<double> valores(x, x + columnas());
    for (double& v : valores) v *= d_->escalaColumnas;
    return valores;
}

}  // namespace ralvenix::optimizacion
