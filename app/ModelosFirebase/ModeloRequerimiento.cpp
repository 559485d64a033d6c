#include "ModelosFirebase/ModeloRequerimiento.h"

#include <utility>

#include "ModelosFirebase/CambioTipos.h"
#include "ModelosFirebase/FormaMapa.h"

namespace ralvenix {

Mapa ModeloRequerimiento::toMap() const {
    return Mapa{
        {"uid", uid},
        {"nombre", nombre},
        {"descripcion", descripcion},
        {"tipoModelo", nombreValor(tipoModelo)},
        {"restricciones", formaMapa::listaDeMapas(restricciones)},
        {"fechaCreacion", CambioTipos::dateToTimestamp(fechaCreacion)},
        {"fechaActualizacion", CambioTipos::dateToTimestamp(fechaActualizacion)},
        {"eliminado", eliminado},
        {"creacionUsuario", creacionUsuario},
        {"tipoGanado", nombreValor(tipoGanado)},
    };
}

ModeloRequerimiento ModeloRequerimiento::fromMap(const Mapa& mapa) {
    using namespace formaMapa;
    auto fecha = [&](std::string_view clave) {
        const Valor* v = mapa.buscar(clave);
        return CambioTipos::dynamicToDate(v ? *v : Valor());
    };
    // Read in the order in which a broken map reports its first fault.
    ModeloRequerimiento r;
    r.uid = textoODefecto(mapa, "uid");
    r.nombre = textoODefecto(mapa, "nombre");
    r.descripcion = textoODefecto(mapa, "descripcion");
    r.tipoModelo = enumODefecto(mapa, "tipoModelo", EnumTipoModeloRestriccion::personalizado);
    r.restricciones = listaDeRegistros(mapa, "restricciones", &RestriccionNutricional::fromMap);
    r.fechaCreacion = fecha("fechaCreacion");
    r.fechaActualizacion = fecha("fechaActualizacion");
    r.eliminado = booleanoODefecto(mapa, "eliminado", false);
    r.creacionUsuario = booleanoODefecto(mapa, "creacionUsuario", false);
    r.tipoGanado = enumODefecto(mapa, "tipoGanado", EnumTipoGanado::GanadoEngorda);
    return r;
}

const RestriccionNutricional* ModeloRequerimiento::restriccionDe(std::int64_t idNutriente) const {
    for (const auto& r : restricciones)
        if (r.idNutriente == idNutriente) return &r;
    return nullptr;
}

RestriccionNutricional* ModeloRequerimiento::restriccionDe(std::int64_t idNutriente) {
    return const_cast<RestriccionNutricional*>(std::as_const(*this).restriccionDe(idNutriente));
}

}  // namespace ralvenix
