// The requirement catalogue's filter, sections and header form; the viewer's texts.
#include <gtest/gtest.h>

#include "pantallas/NuevasPantallas/catalogos/AnchoEncabezado.h"
#include "pantallas/NuevasPantallas/catalogos/LineasRestriccion.h"
#include "pantallas/NuevasPantallas/catalogos/SeccionesRequerimientos.h"

using namespace ralvenix;
using namespace ralvenix::catalogos;

namespace {

ModeloRequerimiento requerimientoSeccion(std::string nombre, std::string descripcion, EnumTipoGanado tipo) {
    ModeloRequerimiento r;
    r.nombre = std::move(nombre);
    r.descripcion = std::move(descripcion);
    r.tipoGanado = tipo;
    return r;
}

TEST(SeccionesRequerimientos, FiltraPorNombreODescripcionYAgrupaEnOrden) {
    const std::vector<ModeloRequerimiento> lista{
        requerimientoSeccion("Vacas altas", "Lactancia temprana", EnumTipoGanado::GanadoLechero),
        requerimientoSeccion("Novillos engorda", "", EnumTipoGanado::GanadoEngorda),
        requerimientoSeccion("Corderos", "Para engorda intensiva", EnumTipoGanado::Ovinos),
        requerimientoSeccion("Toretes", "Finalización", EnumTipoGanado::GanadoEngorda),
    };
    using Grupos = std::array<std::vector<std::size_t>, 3>;
    const struct {
        const char* busqueda;
        Grupos grupos;  // engorda, lechero, ovinos
    } casos[] = {
        {"", {{{1, 3}, {0}, {2}}}},
        {"ENGORDA", {{{1}, {}, {2}}}},      // capitals; a description-only match
        {"temprana", {{{}, {0}, {}}}},      // description only
        {"finalizacion", {{{}, {}, {}}}},   // accents are not folded
        {"zzz", {{{}, {}, {}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.busqueda);
        EXPECT_EQ(agruparRequerimientos(lista, c.busqueda), c.grupos);
    }
}

TEST(SeccionesRequerimientos, EncabezadoAngostoHastaNovecientos) {
    EXPECT_FALSE(encabezadoAngosto(901));
    EXPECT_TRUE(encabezadoAngosto(900));
    EXPECT_TRUE(encabezadoAngosto(600));
}

ConfiguracionRestriccionSimple limiteRestriccion(double cantidad, EnumTipoRestriccion tipo,
                                                 std::optional<double> penalizacion) {
    return {cantidad, tipo, penalizacion};
}

TEST(LineasRestriccion, CadaParteConfiguradaDaSuCaja) {
    RestriccionNutricional minMax;
    minMax.idNutriente = 202;
    minMax.condicion = EnumCondicionRestriccion::minimo;
    minMax.minimo = limiteRestriccion(25, EnumTipoRestriccion::flexible, std::nullopt);
    minMax.maximo = limiteRestriccion(0.35, EnumTipoRestriccion::dura, 4);
    minMax.activo = false;
    TarjetaRestriccion t = tarjetaRestriccion(minMax);
    EXPECT_EQ(t.condicion, "minimo");
    EXPECT_TRUE(t.inactiva);
    ASSERT_EQ(t.cajas.size(), 2u);
    EXPECT_EQ(t.cajas[0].titulo, "Mínimo");
    EXPECT_EQ(t.cajas[0].lineas, (std::vector<std::string>{"Cantidad: 25.0", "Tipo: flexible"}));
    EXPECT_EQ(t.cajas[1].lineas,
              (std::vector<std::string>{"Cantidad: 0.35", "Tipo: dura", "Penalización: 4.0"}));

    RestriccionNutricional zonas;
    zonas.idNutriente = 99999;
    zonas.condicion = EnumCondicionRestriccion::rangoLimite;
    zonas.rango = ConfiguracionRango{limiteRestriccion(1, EnumTipoRestriccion::dura, std::nullopt),
                                     limiteRestriccion(2, EnumTipoRestriccion::dura, std::nullopt)};
    ConfiguracionRangoLimite rl;
    rl.optimo.cantidadMinima = 10;
    rl.optimo.cantidadMaxima = 12.5;
    rl.optimo.penalizacionExceso = 3;
    rl.limiteDuroMaximo = ConfiguracionLimiteDuro{14};
    zonas.rangoLimite = rl;
    t = tarjetaRestriccion(zonas);
    EXPECT_EQ(t.titulo, "Nutriente");
    EXPECT_FALSE(t.inactiva);
    ASSERT_EQ(t.cajas.size(), 3u);
    EXPECT_EQ(t.cajas[0].titulo, "Rango mínimo");
    EXPECT_EQ(t.cajas[1].titulo, "Rango máximo");
    EXPECT_TRUE(t.cajas[2].optimo);
    EXPECT_EQ(t.cajas[2].lineas,
              (std::vector<std::string>{"Óptimo mínimo: 10.0", "Óptimo máximo: 12.5", "Penalización exceso: 3.0",
                                        "Límite duro máximo: 14.0"}));
}

TEST(LineasRestriccion, FechasEnSuZonaYDescripcionEnBlanco) {
    EXPECT_EQ(textoFechaDia(FechaHora::utc(2024, 3, 5, 23, 30)), "2024-03-05");
    EXPECT_EQ(textoFechaDia(FechaHora::local(2024, 12, 31, 0, 5)), "2024-12-31");
    EXPECT_EQ(descripcionVisor("   "), "Sin descripción");
    EXPECT_EQ(descripcionVisor(""), "Sin descripción");
    EXPECT_EQ(descripcionVisor(" Vacas "), " Vacas ");
}

}  // namespace
