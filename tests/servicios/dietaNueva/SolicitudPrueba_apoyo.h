#pragma once
// A request body as the diet editor sends it: maize and soya with the inclusions given,
// at least 16 % crude protein, 10 kg as fed; and the densest valid body of a size.

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "servicios/dietaNueva/RestriccionesPrueba_apoyo.h"
#include "servicios/dietaNueva/SolicitudSolver.h"

namespace ralvenix::pruebas {

inline SolicitudSolver solicitudMaizYSoya(std::vector<RestriccionNutricional> restricciones = {
                                              sobre(202, minimo(cota(16)))}) {
    SolicitudSolver s;
    s.requerimiento.restricciones = std::move(restricciones);
    s.lineas.push_back({linea("maiz", 1, 5), maiz(), std::nullopt});
    s.lineas.push_back({linea("soya", 1, 12), soya(), std::nullopt});
    s.kgTotales = 10;
    return s;
}

// The ordinary request grown to just under `bytes` with lines of a thousand of the
// shortest nutrient values each: the body whose JSON takes the most memory per byte of
// all the valid ones.
inline std::string cuerpoValidoMasDenso(std::size_t bytes) {
    Mapa m = solicitudMaizYSoya().toMap();
    Lista& lineas = m["alimentos"].comoLista();
    Lista valores;
    for (int i = 0; i < 1000; ++i) valores.push_back(Mapa{{"idComponente", 1}, {"valor", 0}});
    lineas[0].comoMapa().poner("componentesNutricionales", valores);
    const std::size_t porLinea = escribirJson(lineas[0]).size() + 1;
    const std::size_t mas = (bytes - escribirJson(m).size()) / porLinea;
    for (std::size_t i = 0; i < mas; ++i) lineas.push_back(lineas[0]);
    return escribirJson(m);
}

}  // namespace ralvenix::pruebas
