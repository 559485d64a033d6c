#include "optimizacion/SolicitudOptimizacion.h"

#include "ModelosFirebase/FormaMapa.h"
#include "base/Json.h"
#include "optimizacion/ErrorSolicitud.h"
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

// The text of a body refused for passing a bound of its JSON, named as the checks name keys.
std::string textoLimite(const ErrorLimiteJson& e) {
    const std::string donde = e.ruta.empty() ? "La solicitud" : e.ruta + ":";
    switch (e.limite) {
        case ErrorLimiteJson::Limite::elementos:
            return donde + " admite como mucho " + std::to_string(limites::kElementosJson) + " elementos.";
        case ErrorLimiteJson::Limite::claveRepetida: return donde + " es una clave repetida.";
        case ErrorLimiteJson::Limite::profundidad: return donde + " anida más niveles de los que admite la solicitud.";
        case ErrorLimiteJson::Limite::memoria: break;
    }
    return "La solicitud tiene demasiados valores para su tamaño.";
}

}  // namespace

SolicitudOptimizacion SolicitudOptimizacion::leer(std::string_view json) {
    Valor valor;
    try {
        LimitesJson limitesJson;
        limitesJson.profundidad = limites::kProfundidadJson;
        limitesJson.elementos = limites::kElementosJson;
        limitesJson.memoria = limites::kMemoriaMinima + limites::kMemoriaPorByte * json.size();
        limitesJson.clavesRepetidas = false;
        valor = leerJson(json, limitesJson);
    } catch (const ErrorLimiteJson& e) {
        throw ErrorSolicitud(textoLimite(e));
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
