#include "modelos/CalculoClasico/CantidadLineaClasica.h"

#include <algorithm>
#include <cmath>

#include "ModelosFirebase/ReglasNumero.h"
#include "base/ErrorEstadoDieta.h"

namespace ralvenix {

double cantidadMostrada(const AlimentosDietas& linea, bool enMateriaSeca) {
    return enMateriaSeca ? linea.BH_kg * linea.MS / 100 : linea.BH_kg;
}

double pasoCantidad(const AlimentosDietas& linea, bool enMateriaSeca) {
    if (!enMateriaSeca) return 1;
    return linea.MS > 0 ? 1 / (linea.MS / 100) : 0;
}

double kgTrasPaso(const AlimentosDietas& linea, bool enMateriaSeca, bool subir) {
    const double paso = pasoCantidad(linea, enMateriaSeca);
    double kg = subir ? linea.BH_kg + paso : linea.BH_kg - paso;
    if (!subir && !(kg > 0)) kg = 0;
    // Lowering brings a line back towards what the rule takes: a line stored above the
    // ceiling (before the rule, or by another machine) can always be stepped down.
    if (!subir && kg < linea.BH_kg) return kg;
    if (auto rechazo = rechazoNumero(kg, reglas::kCantidad)) throw ErrorEstadoDieta(*rechazo);
    return kg;
}

double kgDeCantidadTecleada(const AlimentosDietas& linea, bool enMateriaSeca, double cantidad) {
    if (auto rechazo = rechazoNumero(cantidad, reglas::kCantidad)) throw ErrorEstadoDieta(*rechazo);
    if (!enMateriaSeca) return cantidad;
    if (!(linea.MS > 0))
        throw ErrorEstadoDieta("Este alimento no tiene materia seca; captura su cantidad en base húmeda.");
    const double kg = cantidad / (linea.MS / 100);
    if (auto rechazo = rechazoNumero(kg, reglas::kCantidad)) throw ErrorEstadoDieta(*rechazo);
    return kg;
}

namespace {

double dentroDeLaRegla(double maximo) { return std::min(maximo, reglas::kCantidad.maximo); }

}  // namespace

double maximoDeslizadorInicial(double kg) {
    return dentroDeLaRegla(kg >= kMaximoDeslizadorInicial ? 2 * kg : kMaximoDeslizadorInicial);
}

double maximoDeslizadorTrasCambio(double maximo, double kg, bool tecleada) {
    if ((tecleada && kg > 0) || kg > maximo) return dentroDeLaRegla(2 * kg);
    return dentroDeLaRegla(maximo);
}

}  // namespace ralvenix
