#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"

namespace ralvenix::catalogos {

std::vector<EntradaDeSeccion> entradasDeSeccion(EnumTipoComponenteNutricional tipo, ModeloAlimentoBase& alimento) {
    std::vector<EntradaDeSeccion> entradas;
    for (const ComponenteNutricional& fila : CatalogoComponentesNutricionales::lista()) {
        if (fila.tipo != tipo) continue;
        for (ValorComponenteNutricional& v : alimento.componentesNutricionales)
            if (v.idComponente == fila.id) {
                entradas.push_back({&fila, &v});
                break;
            }
    }
    return entradas;
}

ModeloAlimentoBase alimentoNuevoDeUsuario(std::string uid) {
    ModeloAlimentoBase a;
    a.uid = std::move(uid);
    a.creacionUsuario = true;
    a.eliminado = false;
    a.tipoAlimento = EnumTipoAlimentoBase::alimento;
    a.usarPrecioManualConcentrado = false;
    a.precioManualConcentrado = 0;
    a.fechaActualizacion = FechaHora::ahoraUtc();
    for (const ComponenteNutricional& fila : CatalogoComponentesNutricionales::lista())
        a.componentesNutricionales.push_back({fila.id, 0.0});
    return a;
}

}  // namespace ralvenix::catalogos
