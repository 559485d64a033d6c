#pragma once
// Two collections shaped like the program's: a feed with a unique uid, an embedded list
// and every filterable kind, and a farm without an index whose texts may be absent.

#include <cmath>
#include <memory>
#include <vector>

#include "base/IdLocal.h"
#include "baseDatosLocal/EsquemaColeccion.h"

namespace ralvenix::pruebas {

using namespace ralvenix;
using namespace ralvenix::plugins;

inline std::shared_ptr<const EsquemaObjeto> esquemaNutriente() {
    return std::make_shared<EsquemaObjeto>(EsquemaObjeto{
        "Nutriente",
        {
            {"idComponente", TipoPropiedad::entero, kEnteroAusente, nullptr},
            {"valor", TipoPropiedad::decimal, std::nan(""), nullptr},
        }});
}

inline EsquemaColeccion esquemaPienso() {
    EsquemaColeccion e;
    e.nombre = "Pienso";
    e.indiceUnicoUid = true;
    e.propiedades = {
        {"uid", TipoPropiedad::texto, "", nullptr},
        {"nombre", TipoPropiedad::texto, "", nullptr},
        {"eliminado", TipoPropiedad::booleano, false, nullptr},
        {"orden", TipoPropiedad::entero, kEnteroAusente, nullptr},
        {"tipo", TipoPropiedad::enumeracion, 0, nullptr},
        {"precio", TipoPropiedad::decimal, 0.0, nullptr},
        {"fecha", TipoPropiedad::fechaHora, FechaHora::utc(1970, 1, 1), nullptr},
        {"tipos", TipoPropiedad::listaTextos, Lista{}, nullptr},
        {"valores", TipoPropiedad::listaObjetos, Lista{}, esquemaNutriente()},
    };
    return e;
}

inline EsquemaColeccion esquemaGranja() {
    EsquemaColeccion e;
    e.nombre = "Granja";
    e.propiedades = {
        {"uid", TipoPropiedad::texto, Valor(), nullptr},
        {"nombre", TipoPropiedad::texto, Valor(), nullptr},
    };
    return e;
}

inline std::vector<EsquemaColeccion> coleccionesPrueba() { return {esquemaPienso(), esquemaGranja()}; }

inline Mapa pienso(std::string uid, std::string nombre, bool eliminado = false, std::int64_t tipo = 0) {
    return Mapa{{"id", kIdAutomatico},
                {"uid", std::move(uid)},
                {"nombre", std::move(nombre)},
                {"eliminado", eliminado},
                {"tipo", tipo}};
}

}  // namespace ralvenix::pruebas
