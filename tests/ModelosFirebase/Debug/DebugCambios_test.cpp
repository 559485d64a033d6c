#include "ModelosFirebase/Debug/DebugCambios.h"

#include <gtest/gtest.h>

#include <limits>

#include "ModelosFirebase/EjemplosRegistros_apoyo.h"
#include "base/Consola.h"

using namespace ralvenix;

namespace {

const std::string kRegla(46, '=');

std::string impreso(const ModeloAlimentoBase& nuevo, const ModeloAlimentoBase& viejo) {
    CapturaConsola salida;
    DebugCambios::imprimirAlimento(nuevo, viejo);
    return salida.texto();
}

std::string impreso(const ModeloRequerimiento& nuevo, const ModeloRequerimiento& viejo) {
    CapturaConsola salida;
    DebugCambios::imprimirRequerimiento(nuevo, viejo);
    return salida.texto();
}

// The five heading lines, the body and the two closing lines.
std::string marco(const std::string& titulo, const std::string& uid, const std::string& cuerpo) {
    return "\n" + kRegla + "\n" + titulo + "\nUID: " + uid + "\n" + kRegla + "\n" + cuerpo + kRegla + "\n\n";
}

TEST(DebugCambios, AlimentosIgualesSoloEncabezadoYCierre) {
    auto a = pruebas::alimentoEjemplo();
    EXPECT_EQ(impreso(a, a), marco("ALIMENTO: Maíz Rolado", "alim-1", ""));
}

TEST(DebugCambios, UnSoloNutrienteCambiado) {
    auto viejo = pruebas::alimentoEjemplo();
    viejo.componentesNutricionales[1] = {202, 10.0};
    auto nuevo = viejo;
    nuevo.componentesNutricionales[1].valor = 12.5;
    EXPECT_EQ(impreso(nuevo, viejo), marco("ALIMENTO: Maíz Rolado", "alim-1", "• Nutriente 202: 10.0 -> 12.5\n"));
}

TEST(DebugCambios, AlimentoConVariosCambios) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto viejo = pruebas::alimentoEjemplo();
    viejo.componentesNutricionales = {{1, 88.0}, {202, 9.25}, {4, nan}, {250, 1.0}};
    auto nuevo = pruebas::alimentoEjemplo();
    nuevo.nombre = "Maíz Rolado Fino";
    nuevo.tipos = {"grano"};
    nuevo.eliminado = true;
    nuevo.descripcion = viejo.descripcion;
    // 202 twice: visited at its first place with its last value. 4 is NaN on both sides.
    nuevo.componentesNutricionales = {{202, 1.0}, {1, 88.0}, {230, 0.5}, {202, 9.5}, {4, nan}};
    const std::string esperado = marco("ALIMENTO: Maíz Rolado Fino", "alim-1",
                                       "Nombre:\n"
                                       "   Maíz Rolado\n"
                                       "   ->\n"
                                       "   Maíz Rolado Fino\n"
                                       "Tipos:\n"
                                       "   grano, maiz\n"
                                       "   ->\n"
                                       "   grano\n"
                                       "Eliminado:\n"
                                       "   false\n"
                                       "   ->\n"
                                       "   true\n"
                                       "• Nutriente 202: 9.25 -> 9.5\n"
                                       "+ Nutriente agregado: 230 = 0.5\n"
                                       "• Nutriente 4: NaN -> NaN\n");
    EXPECT_EQ(impreso(nuevo, viejo), esperado);
}

TEST(DebugCambios, RequerimientosIguales) {
    auto r = pruebas::requerimientoEjemplo();
    EXPECT_EQ(impreso(r, r), marco("REQUERIMIENTO: Vacas en producción", "req-1", ""));
}

TEST(DebugCambios, RequerimientoConCambios) {
    auto viejo = pruebas::requerimientoEjemplo();
    auto nuevo = pruebas::requerimientoEjemplo();
    nuevo.tipoGanado = EnumTipoGanado::Ovinos;
    nuevo.descripcion = "";
    // 202: only the colour and the notes change.
    nuevo.restricciones[0].color.reset();
    nuevo.restricciones[0].observaciones = "revisar";
    // 216: changes kind; gains a lower bound, keeps its upper one.
    nuevo.restricciones[1].condicion = EnumCondicionRestriccion::minimo;
    nuevo.restricciones[1].minimo = ConfiguracionRestriccionSimple{5.0, EnumTipoRestriccion::dura, std::nullopt};
    // 214: the range's upper end moves; penalties are not reported.
    nuevo.restricciones[2].rango->cantidadMaxima.cantidad = 38;
    nuevo.restricciones[2].rango->cantidadMinima.penalizacion = 9;
    // 3 only in the old version: not reported. 100: new.
    nuevo.restricciones.pop_back();
    RestriccionNutricional nueva;
    nueva.idNutriente = 100;
    nuevo.restricciones.push_back(nueva);

    const std::string esperado = marco("REQUERIMIENTO: Vacas en producción", "req-1",
                                       "Descripción:\n"
                                       "   Alta producción\n"
                                       "   ->\n"
                                       "   \n"
                                       "Tipo Ganado:\n"
                                       "   EnumTipoGanado.GanadoLechero\n"
                                       "   ->\n"
                                       "   EnumTipoGanado.Ovinos\n"
                                       "Nutriente 202 Color: 0xFFF44336 -> null\n"
                                       "Nutriente 202 Observaciones: null -> revisar\n"
                                       "• Restricción 216 condición: maximo -> minimo\n"
                                       "Nutriente 216 Min: null -> 5.0\n"
                                       "Nutriente 214 Rango: 28.0-36.0 -> 28.0-38.0\n"
                                       "+ Restricción agregada: 100\n");
    EXPECT_EQ(impreso(nuevo, viejo), esperado);
}

TEST(DebugCambios, ContraElRequerimientoVacioDeRelleno) {
    // The placeholder for a missing local set prints like any other set.
    ModeloRequerimiento vacio;
    vacio.uid = "req-1";
    auto nuevo = pruebas::requerimientoEjemplo();
    nuevo.restricciones.resize(1);
    const std::string esperado = marco("REQUERIMIENTO: Vacas en producción", "req-1",
                                       "Nombre:\n"
                                       "   \n"
                                       "   ->\n"
                                       "   Vacas en producción\n"
                                       "Descripción:\n"
                                       "   \n"
                                       "   ->\n"
                                       "   Alta producción\n"
                                       "Tipo Ganado:\n"
                                       "   EnumTipoGanado.GanadoEngorda\n"
                                       "   ->\n"
                                       "   EnumTipoGanado.GanadoLechero\n"
                                       "Tipo Modelo:\n"
                                       "   EnumTipoModeloRestriccion.personalizado\n"
                                       "   ->\n"
                                       "   EnumTipoModeloRestriccion.torvial\n"
                                       "+ Restricción agregada: 202\n");
    EXPECT_EQ(impreso(nuevo, vacio), esperado);
}

TEST(DebugCambios, EscribeEnLaConsolaPorDefecto) {
    auto a = pruebas::alimentoEjemplo();
    testing::internal::CaptureStdout();
    DebugCambios::imprimirAlimento(a, a);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), marco("ALIMENTO: Maíz Rolado", "alim-1", ""));
}

}  // namespace
