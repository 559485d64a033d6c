#include "optimizacion/SolicitudOptimizacion.h"

#include <cmath>

#include "ModelosFirebase/FormaMapa.h"
#include "base/Json.h"
#include "optimizacion/ErrorSolicitud.h"

namespace ralvenix::optimizacion {
namespace {

using namespace formaMapa;

LineaSolicitud leerLinea(const Mapa& mapa) {
    LineaSolicitud l;
    l.alimento.uid = textoRequerido(mapa, "uid");
    l.alimento.nombre = textoODefecto(mapa, "nombre");
    l.alimento.componentesNutricionales =
        listaDeRegistros(mapa, "componentesNutricionales", &ValorComponenteNutricional::fromMap);
    const Valor* precio = presente(mapa, "precio");
    if (precio == nullptr || !precio->esNumero() || !std::isfinite(precio->comoNumero()) || precio->comoNumero() < 0)
        throw ErrorSolicitud("El precio de " + l.nombre() + " debe ser un número no negativo.");
    l.precio = precio->comoNumero();
    l.restriccionIngrediente = registroOAusente(mapa, "restriccionIngrediente", &RestriccionIngrediente::fromMap);
    return l;
}

SolicitudOptimizacion leerSolicitud(const Mapa& mapa) {
    SolicitudOptimizacion s;
    const Valor* requerimiento = mapa.buscar("requerimiento");
    if (requerimiento == nullptr || !requerimiento->esMapa())
        throw ErrorSolicitud("\"requerimiento\" debe ser un objeto.");
    s.requerimiento = dentroDe("requerimiento", [&] { return ModeloRequerimiento::fromMap(requerimiento->comoMapa()); });

    const Valor* alimentos = mapa.buscar("alimentos");
    if (alimentos == nullptr || !alimentos->esLista()) throw ErrorSolicitud("\"alimentos\" debe ser una lista.");
    s.lineas = listaDeRegistros(mapa, "alimentos", &leerLinea);

    const Valor* kg = presente(mapa, "kgTotales");
    if (kg == nullptr || !kg->esNumero() || !std::isfinite(kg->comoNumero()) || kg->comoNumero() <= 0)
        throw ErrorSolicitud("\"kgTotales\" debe ser un número mayor que 0.");
    s.kgTotales = kg->comoNumero();

    const Valor* base = presente(mapa, "baseKgTotales");
    if (base == nullptr || !base->esTexto() || (base->comoTexto() != "bh" && base->comoTexto() != "ms"))
        throw ErrorSolicitud("\"baseKgTotales\" debe ser \"bh\" o \"ms\".");
    s.baseMateriaSeca = base->comoTexto() == "ms";

    if (s.lineas.empty()) throw ErrorSolicitud("La dieta no tiene alimentos.");
    return s;
}

}  // namespace

SolicitudOptimizacion SolicitudOptimizacion::leer(std::string_view json) {
    Valor valor;
    try {
        valor = leerJson(json);
    } catch (const std::exception& e) {
        throw ErrorSolicitud(std::string("La solicitud no es JSON: ") + e.what());
    }
    if (!valor.esMapa()) throw ErrorSolicitud("La solicitud no es un objeto JSON.");
    try {
        return leerSolicitud(valor.comoMapa());
    } catch (const ErrorLecturaMapa& e) {
        throw ErrorSolicitud(e.what());
    }
}

}  // namespace ralvenix::optimizacion
