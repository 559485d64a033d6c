// "Guardar" of a chat's diet card with and without producers: with none, a bar says so and
// the "Guardar" / "Abrir" choice stays on top (no empty picker over it).
#include "pantallas/PantallaChat/AccionesMensajeDieta.h"

#include <gtest/gtest.h>

#include "UI/Dialogos/Dialogs.h"
#include "UI/Dialogos/ZilQ_DialogListProductores.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/apoyo/EntornoPantallas.h"

namespace ralvenix {
namespace {

using pruebas::EntornoPantallas;
using pruebas::VentanaPrueba;
using pruebas::botonCon;
using pruebas::dialogoSuperior;
using pruebas::esperarQue;

TEST(AccionesMensajeDietaTest, GuardarSinProductoresLoDiceYDejaLaEleccion) {
    for (const bool conProductor : {false, true}) {
        SCOPED_TRACE(conProductor);
        EntornoPantallas e;
        if (conProductor) {
            Productor p;
            p.nombre = "Rancho";
            esperarTarea(puertosPantallas().isar().createProductor(p));
        }
        auto acciones = accionesMensajeDieta(e.marco(), Mapa{{"nombre", Valor(std::string("Vacas"))}}, false, "chat1",
                                             "otro");
        VentanaPrueba::procesar();
        DialogoEnVentana* eleccion = dialogoSuperior(e.marco());
        ASSERT_NE(eleccion, nullptr);
        botonCon(eleccion, QStringLiteral("Guardar"))->click();
        if (conProductor) {
            ASSERT_TRUE(esperarQue(
                [&] { return dynamic_cast<ZilQ_DialogListProductores*>(dialogoSuperior(e.marco())) != nullptr; }));
            EXPECT_EQ(e.marco()->alertas().textoVisible(), QString());
            cerrarDialogoSuperior(e.marco());
        } else {
            ASSERT_TRUE(esperarQue(
                [&] { return e.marco()->alertas().textoVisible() == QStringLiteral("No hay productores disponibles."); }));
            VentanaPrueba::procesar();
            EXPECT_EQ(dialogoSuperior(e.marco()), eleccion);
        }
        cerrarDialogoSuperior(e.marco());
        esperarTarea(std::move(acciones));
    }
}

}  // namespace
}  // namespace ralvenix
