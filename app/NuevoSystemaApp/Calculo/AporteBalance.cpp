#include "NuevoSystemaApp/Calculo/AporteBalance.h"

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "base/FormasTexto.h"

namespace ralvenix {

namespace {

std::string cota(const ConfiguracionRestriccionSimple& c) {
    return textoNumero(c.cantidad) + "/" + (c.tipoRestriccion == EnumTipoRestriccion::dura ? "D" : "F");
}

std::string limite(const std::optional<ConfiguracionLimiteDuro>& l) { return l ? textoNumero(l->valor) : "-"; }

std::string textoRequerimiento(const RestriccionNutricional& r) {
    switch (r.condicion) {
        case EnumCondicionRestriccion::maximo:
            if (r.maximo) return "- " + cota(*r.maximo);
            break;
        case EnumCondicionRestriccion::minimo:
            if (r.minimo) return cota(*r.minimo) + " -";
            break;
        case EnumCondicionRestriccion::rango:
            if (r.rango) return cota(r.rango->cantidadMinima) + " - " + cota(r.rango->cantidadMaxima);
            break;
        case EnumCondicionRestriccion::rangoLimite:
            if (r.rangoLimite) {
                const auto& z = *r.rangoLimite;
                // Built from a string, not from "L" + a temporary: GCC 12 warns falsely
                // (-Wrestrict) about that form once it is inlined.
                std::string texto = "L";
                texto += limite(z.limiteDuroMinimo) + " [" + textoNumero(z.optimo.cantidadMinima) + "-" +
                         textoNumero(z.optimo.cantidadMaxima) + "] L" + limite(z.limiteDuroMaximo);
                return texto;
            }
            break;
    }
    return "-";
}

}  // namespace

AporteValance obtenerAporteBalance(const BalanceNutrientes& balance, const ModeloRequerimiento& requerimiento,
                                   std::int64_t id) {
    AporteValance fila;
    const RestriccionNutricional* restriccion = requerimiento.restriccionDe(id);
    fila.requerimiento = restriccion ? textoRequerimiento(*restriccion) : "-";
    const ComponenteNutricional* componente = CatalogoComponentesNutricionales::obtenerPorId(id);
    fila.nutriente = componente ? componente->abreviatura : "-";
    fila.aporte = textoDecimalesFijos(balance.valor(id), 2) + " ";
    if (componente) fila.aporte += etiqueta(componente->unidad);
    return fila;
}

bool obtenerActivoRestriccion(const ModeloRequerimiento& requerimiento, std::int64_t id) {
    const RestriccionNutricional* restriccion = requerimiento.restriccionDe(id);
    return restriccion && restriccion->activo;
}

}  // namespace ralvenix
