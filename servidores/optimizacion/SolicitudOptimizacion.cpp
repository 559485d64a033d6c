#include "optimizacion/SolicitudOptimizacion.h"

#include "ModelosFirebase/FormaMapa.h"
#include "base/Json.h"
#include "optimizacion/ErrorSolicitud.h"
#include "optimizacion/ErrorTiempoAgotado.h"
#include "optimizacion/LimitesSolicitud.h"
#include "optimizacion/ValidacionSolicitud.h"

namespace ralvenix::optimizacion {
namespace {

using namespace formaMapa;

LineaSolicitud leerLinea(const Mapa& mapa) {
    LineaSolicitud l;
    l.alimento.uid = textoRequerido(mapa, "uid");
    l.alimento.nombre = textoODefecto(mapa, "nombre");
    l.alimento.componentesNutricionales =
        listaDeRegistros(mapa, "componentesNutricionales", &ValorComponenteNutricional::fromMap);
    l.precio = mapa.buscar("precio")->comoNumero();
    l.restriccionIngrediente = registroOAusente(mapa, "restriccionIngrediente", &RestriccionIngrediente::fromMap);
    return l;
}

SolicitudOptimizacion leerSolicitud(const Mapa& mapa) {
    SolicitudOptimizacion s;
    const Valor* requerimiento = mapa.buscar("requerimiento");
    s.requerimiento = enClave("requerimiento", [&] { return ModeloRequerimiento::fromMap(requerimiento->comoMapa()); });

    s.lineas = listaDeRegistros(mapa, "alimentos", &leerLinea);

    s.kgTotales = mapa.buscar("kgTotales")->comoNumero();
    s.baseMateriaSeca = mapa.buscar("baseKgTotales")->comoTexto() == "ms";

    if (s.lineas.empty()) throw ErrorSolicitud("La dieta no tiene alimentos.");
    return s;
}

}  // namespace

SolicitudOptimizacion SolicitudOptimizacion::leer(std::string_view json, std::chrono::steady_clock::time_point plazo) {
    Valor valor;
    LimitesJson limitesJson;
    try {
        limitesJson.profundidad = limites::kProfundidadJson;
        limitesJson.elementos = limites::kElementosJson;
        limitesJson.memoria = limites::kMemoriaMinima + limites::kMemoriaPorByte * json.size();
        limitesJson.clavesRepetidas = false;
        limitesJson.plazo = plazo;
        valor = leerJson(json, limitesJson);
    } catch (const ErrorLimiteJson& e) {
        if (e.limite == ErrorLimiteJson::Limite::plazo) throw ErrorTiempoAgotado();
        throw ErrorSolicitud(textoLimiteJson(e, limitesJson));
    } catch (const std::exception& e) {
        throw ErrorSolicitud(std::string("La solicitud no es JSON: ") + e.what());
    }
    if (!valor.esMapa()) throw ErrorSolicitud("La solicitud no es un objeto JSON.");
    validarSolicitud(valor);
    try {
        return leerSolicitud(valor.comoMapa());
    } catch (const ErrorLecturaMapa& e) {
        throw ErrorSolicitud(e.what());
    }
}

}  // namespace ralvenix::optimizacion
