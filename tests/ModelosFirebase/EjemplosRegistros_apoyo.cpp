#include "ModelosFirebase/EjemplosRegistros_apoyo.h"

namespace ralvenix::pruebas {

ModeloAlimentoBase alimentoEjemplo() {
    ModeloAlimentoBase a;
    a.id = 12;
    a.uid = "alim-1";
    a.nombre = "Maíz Rolado";
    a.descripcion = "Grano rolado en seco";
    a.tipos = {"grano", "maiz"};
    a.creacionUsuario = true;
    a.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    a.ingredientesConcentrado = {{"soya", 40.0, 9.5}, {"sorgo", 60.0, 4.25}};
    a.usarPrecioManualConcentrado = true;
    a.precioManualConcentrado = 7.5;
    a.fechaActualizacion = FechaHora::utc(2024, 5, 1, 10, 30, 0, 123456);
    a.componentesNutricionales = {{1, 88.0}, {202, 9.25}, {230, 0.03}};
    return a;
}

ModeloRequerimiento requerimientoEjemplo() {
    ModeloRequerimiento r;
    r.id = 4;
    r.uid = "req-1";
    r.nombre = "Vacas en producción";
    r.descripcion = "Alta producción";
    r.tipoModelo = EnumTipoModeloRestriccion::torvial;
    r.tipoGanado = EnumTipoGanado::GanadoLechero;
    r.fechaCreacion = FechaHora::utc(2023, 1, 2, 3, 4, 5, 6);
    r.fechaActualizacion = FechaHora::utc(2024, 6, 7, 8, 9, 10, 11);

    RestriccionNutricional minimo;
    minimo.idNutriente = 202;
    minimo.minimo = ConfiguracionRestriccionSimple{16.0, EnumTipoRestriccion::flexible, 2.5};
    minimo.color = "0xFFF44336";

    RestriccionNutricional maximo;
    maximo.idNutriente = 216;
    maximo.condicion = EnumCondicionRestriccion::maximo;
    maximo.maximo = ConfiguracionRestriccionSimple{6.0, EnumTipoRestriccion::dura, std::nullopt};
    maximo.activo = false;

    RestriccionNutricional rango;
    rango.idNutriente = 214;
    rango.condicion = EnumCondicionRestriccion::rango;
    rango.rango = ConfiguracionRango{{28.0, EnumTipoRestriccion::dura, std::nullopt},
                                     {36.0, EnumTipoRestriccion::flexible, 1.0}};
    rango.observaciones = "FDN total";

    RestriccionNutricional zona;
    zona.idNutriente = 3;
    zona.condicion = EnumCondicionRestriccion::rangoLimite;
    zona.rangoLimite = ConfiguracionRangoLimite{{20.0, 24.0, 3.0, std::nullopt}, ConfiguracionLimiteDuro{18.0}, std::nullopt};
    zona.usarEnSolver = false;
    zona.usoSolverConfigurado = true;

    r.restricciones = {minimo, maximo, rango, zona};
    return r;
}

}  // namespace ralvenix::pruebas
