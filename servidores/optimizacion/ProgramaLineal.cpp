#include "optimizacion/ProgramaLineal.h"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>

#include <cmath>
#include <stdexcept>

namespace ralvenix::optimizacion {

struct ProgramaLineal::Datos {
    std::vector<double> costos;
    std::vector<double> filaInferior, filaSuperior;
    std::vector<Terminos> filas;
    ClpSimplex modelo;
    double escalaColumnas = 1;
    double escalaCostos = 1;
    bool cargado = false;

    // A row bound as the solver sees it: over the column scale, "no bound" kept as it is.
    double cotaEscalada(double cota) const {
        return cota >= kInfinito || cota <= -kInfinito ? cota : cota / escalaColumnas;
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
    d_->filas.push_back(terminos);
    d_->filaInferior.push_back(inferior);
    d_->filaSuperior.push_back(superior);
    return static_cast<int>(d_->filas.size()) - 1;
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
    m.setMaximumWallSeconds(limite.count());
    if (!d_->cargado) {
        const int n = columnas();
        CoinPackedMatrix matriz(false, 0, 0);
        matriz.setDimensions(0, n);
        for (const Terminos& fila : d_->filas) {
            CoinPackedVector v;
            for (auto [columna, a] : fila) v.insert(columna, a);
            matriz.appendRow(v);
        }
        std::vector<double> inferior(static_cast<std::size_t>(n), 0.0), superior(static_cast<std::size_t>(n), kInfinito);
        std::vector<double> costos = d_->costos;
        for (double& c : costos) c /= d_->escalaCostos;
        std::vector<double> filaInferior, filaSuperior;
        for (double c : d_->filaInferior) filaInferior.push_back(d_->cotaEscalada(c));
        for (double c : d_->filaSuperior) filaSuperior.push_back(d_->cotaEscalada(c));
        m.loadProblem(matriz, inferior.data(), superior.data(), costos.data(), filaInferior.data(),
                      filaSuperior.data());
        d_->cargado = true;
    }
    m.dual();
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

void ProgramaLineal::liberarFila(int fila) { d_->modelo.setRowBounds(fila, -kInfinito, kInfinito); }

void ProgramaLineal::restaurarFila(int fila) {
    auto i = static_cast<std::size_t>(fila);
    d_->modelo.setRowBounds(fila, d_->cotaEscalada(d_->filaInferior[i]), d_->cotaEscalada(d_->filaSuperior[i]));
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
