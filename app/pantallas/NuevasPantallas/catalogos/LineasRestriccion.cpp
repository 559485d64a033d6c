#include "pantallas/NuevasPantallas/catalogos/LineasRestriccion.h"

#include <cstdio>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "base/FormasTexto.h"

namespace ralvenix::catalogos {
namespace {

CajaRestriccion cajaLimite(std::string titulo, const ConfiguracionRestriccionSimple& c) {
    CajaRestriccion caja{std::move(titulo), {}, false};
    caja.lineas.push_back("Cantidad: " + textoNumero(c.cantidad));
    caja.lineas.push_back("Tipo: " + std::string(nombreValor(c.tipoRestriccion)));
    if (c.penalizacion) caja.lineas.push_back("Penalización: " + textoNumero(*c.penalizacion));
    return caja;
}

CajaRestriccion cajaOptimo(const ConfiguracionRangoLimite& r) {
    CajaRestriccion caja{"Rango Óptimo", {}, true};
    caja.lineas.push_back("Óptimo mínimo: " + textoNumero(r.optimo.cantidadMinima));
    caja.lineas.push_back("Óptimo máximo: " + textoNumero(r.optimo.cantidadMaxima));
    if (r.optimo.penalizacionDeficit)
        caja.lineas.push_back("Penalización déficit: " + textoNumero(*r.optimo.penalizacionDeficit));
    if (r.optimo.penalizacionExceso)
        caja.lineas.push_back("Penalización exceso: " + textoNumero(*r.optimo.penalizacionExceso));
    if (r.limiteDuroMinimo) caja.lineas.push_back("Límite duro mínimo: " + textoNumero(r.limiteDuroMinimo->valor));
    if (r.limiteDuroMaximo) caja.lineas.push_back("Límite duro máximo: " + textoNumero(r.limiteDuroMaximo->valor));
    return caja;
}

}  // namespace

TarjetaRestriccion tarjetaRestriccion(const RestriccionNutricional& r) {
    TarjetaRestriccion t;
    const ComponenteNutricional* fila = CatalogoComponentesNutricionales::obtenerPorId(r.idNutriente);
    t.titulo = fila ? fila->nombre : "Nutriente";
    t.condicion = std::string(nombreValor(r.condicion));
    t.inactiva = !r.activo;
    if (r.minimo) t.cajas.push_back(cajaLimite("Mínimo", *r.minimo));
    if (r.maximo) t.cajas.push_back(cajaLimite("Máximo", *r.maximo));
    if (r.rango) {
        t.cajas.push_back(cajaLimite("Rango mínimo", r.rango->cantidadMinima));
        t.cajas.push_back(cajaLimite("Rango máximo", r.rango->cantidadMaxima));
    }
    if (r.rangoLimite) t.cajas.push_back(cajaOptimo(*r.rangoLimite));
    return t;
}

std::string textoFechaDia(const FechaHora& fecha) {
    const CamposFecha c = fecha.campos();
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", c.anio, c.mes, c.dia);
    return texto;
}

std::string descripcionVisor(std::string_view descripcion) {
    if (recortarBlancosUnicode(descripcion).empty()) return "Sin descripción";
    return std::string(descripcion);
}

}  // namespace ralvenix::catalogos
