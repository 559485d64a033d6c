// What leaving the feed or concentrate editor would drop: the screen's feed or recipe against
// the version its edits start from.
#include "pantallas/NuevasPantallas/catalogos/CambiosSinGuardar.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ralvenix::catalogos {
namespace {

ModeloAlimentoBase heno() {
    ModeloAlimentoBase a;
    a.nombre = "Heno";
    a.descripcion = "De alfalfa";
    a.tipos = {"heno"};
    a.componentesNutricionales = {{1, 88}, {202, 17}};
    return a;
}

TEST(CambiosSinGuardar, UnAlimentoCambiaPorCadaCampoQueElUsuarioEdita) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* nombre;
        std::function<void(ModeloAlimentoBase&)> editar;
        bool cambiado;
    } casos[] = {
        {"nada", [](ModeloAlimentoBase&) {}, false},
        {"una fila que la base no tiene, en 0", [](ModeloAlimentoBase& a) { a.componentesNutricionales.push_back({203, 0}); },
         false},
        {"el nombre", [](ModeloAlimentoBase& a) { a.nombre = "Heno de avena"; }, true},
        {"la descripción", [](ModeloAlimentoBase& a) { a.descripcion.clear(); }, true},
        {"una categoría", [](ModeloAlimentoBase& a) { a.tipos.push_back("Forraje verde"); }, true},
        {"un valor", [](ModeloAlimentoBase& a) { a.componentesNutricionales[0].valor = 33; }, true},
        {"un valor que no es número", [&](ModeloAlimentoBase& a) { a.componentesNutricionales[1].valor = nan; }, true},
        {"una fila nueva con valor", [](ModeloAlimentoBase& a) { a.componentesNutricionales.push_back({203, 2}); }, true},
        {"una fila quitada que tenía valor", [](ModeloAlimentoBase& a) { a.componentesNutricionales.pop_back(); }, true},
    };
    for (const auto& c : casos) {
        ModeloAlimentoBase escrito = heno();
        c.editar(escrito);
        EXPECT_EQ(alimentoCambiado(escrito, heno()), c.cambiado) << c.nombre;
    }
    ModeloAlimentoBase sinNumero = heno();
    sinNumero.componentesNutricionales[1].valor = nan;
    EXPECT_FALSE(alimentoCambiado(sinNumero, sinNumero));
}

TEST(CambiosSinGuardar, UnConcentradoCambiaPorNombreDescripcionLineasOKilos) {
    ModeloAlimentoBase base;
    base.nombre = "Mezcla";
    base.descripcion = "Para engorda";
    base.ingredientesConcentrado = {{"maiz", 60, 3}, {"soya", 40, 5}};
    const KilosPorAlimento abiertos = kilosIniciales(base);
    const struct {
        const char* nombre;
        const char* nombreEscrito;
        const char* descripcionEscrita;
        std::function<void(ModeloAlimentoBase&, KilosPorAlimento&)> editar;
        bool cambiado;
    } casos[] = {
        {"nada", "Mezcla", "Para engorda", [](ModeloAlimentoBase&, KilosPorAlimento&) {}, false},
        {"blancos alrededor", " Mezcla ", "Para engorda\n", [](ModeloAlimentoBase&, KilosPorAlimento&) {}, false},
        {"el nombre", "Mezcla 2", "Para engorda", [](ModeloAlimentoBase&, KilosPorAlimento&) {}, true},
        {"la descripción", "Mezcla", "", [](ModeloAlimentoBase&, KilosPorAlimento&) {}, true},
        {"unos kilos", "Mezcla", "Para engorda", [](ModeloAlimentoBase&, KilosPorAlimento& k) { k["maiz"] = 3; }, true},
        {"kilos que no son número", "Mezcla", "Para engorda",
         [](ModeloAlimentoBase&, KilosPorAlimento& k) { k["soya"] = std::numeric_limits<double>::quiet_NaN(); }, true},
        {"una línea quitada", "Mezcla", "Para engorda",
         [](ModeloAlimentoBase& r, KilosPorAlimento& k) {
             r.ingredientesConcentrado.pop_back();
             k.erase("soya");
         },
         true},
        {"una línea nueva", "Mezcla", "Para engorda",
         [](ModeloAlimentoBase& r, KilosPorAlimento& k) {
             r.ingredientesConcentrado.push_back({"sorgo", 0, 0});
             k["sorgo"] = 0;
         },
         true},
    };
    for (const auto& c : casos) {
        ModeloAlimentoBase receta = base;
        KilosPorAlimento kilos = abiertos;
        c.editar(receta, kilos);
        EXPECT_EQ(concentradoCambiado(c.nombreEscrito, c.descripcionEscrita, receta, kilos, base), c.cambiado) << c.nombre;
    }
}

}  // namespace
}  // namespace ralvenix::catalogos
