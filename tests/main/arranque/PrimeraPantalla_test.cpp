// The last step of start-up on the plug-ins the host registers: the ports it leaves to the
// screens hold every screen a screen opens through them, so that none of those ways is
// found empty in the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/TamanoMinimoVentana.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "apoyo/DietaClasicaDeMuestra.h"
#include "main/arranque/ArranqueConPlugins.h"
#include "main/arranque/PrimeraPantalla.h"
#include "pantallas/PantallaDieta/PantallaDieta.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix::pruebas {
namespace {

TEST_F(ArranqueConPlugins, LaPrimeraPantallaDejaAlChatElEditorDeDietasRecibidas) {
    arrancarProceso();
    auto dietaClasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*apertura));
    {
        QWidget vista;
        vista.resize(1280, 720);
        mostrarPrimeraPantalla(&vista, primeraPantalla, *sesion, dietaClasica, tablaPlugins(almacen), ajustes, QString());
        const auto abrir = puertosPantallas().abrirDietaRecibida;
        ASSERT_TRUE(abrir);
        // The chat's "Abrir": the classic editor of received diets, on the diet held in message mode.
        Marco* marco = Marco::principal();
        ASSERT_NE(marco, nullptr);
        abrir(marco, dietaClasicaDeMuestra("Recibida"), "chat1", "otro");
        QCoreApplication::processEvents();
        EXPECT_NE(dynamic_cast<PantallaDieta*>(marco->pantallaActual()), nullptr);
        EXPECT_TRUE(dietaClasica->modoMensaje);
        EXPECT_EQ(dietaClasica->dieta.nombre, "Recibida");
        EXPECT_EQ(dietaClasica->idChat, "chat1");
    }
    fijarPuertosPantallas({});
}

// Below the smallest size every screen is whole in, the window no longer shrinks.
TEST_F(ArranqueConPlugins, LaVentanaNoEncogeMenosQueElTamanoMinimo) {
    arrancarProceso();
    auto dietaClasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*apertura));
    {
        QWidget ventana;
        auto* vista = new QWidget(&ventana);
        vista->resize(1280, 720);
        mostrarPrimeraPantalla(vista, primeraPantalla, *sesion, dietaClasica, tablaPlugins(almacen), ajustes, QString());
        EXPECT_EQ(ventana.minimumSize(), kTamanoMinimoVentana);
        ventana.resize(300, 200);
        EXPECT_EQ(ventana.size(), kTamanoMinimoVentana);
    }
    fijarPuertosPantallas({});
}

// A start whose cloud data cannot be reached: the first screen shows, and over it, in the
// blue bar and long enough to be read, why.
TEST_F(ArranqueConPlugins, LaPrimeraPantallaDiceQueLaNubeNoSeAlcanza) {
    arrancarProceso();
    auto dietaClasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*apertura));
    {
        QWidget vista;
        vista.resize(1280, 720);
        vista.show();
        const std::string aviso = "No se pueden alcanzar los datos de la nube: no se pudo abrir su archivo";
        mostrarPrimeraPantalla(&vista, primeraPantalla, *sesion, dietaClasica, tablaPlugins(almacen), ajustes, QString(),
                               aviso);
        Marco* marco = Marco::principal();
        ASSERT_NE(marco, nullptr);
        EXPECT_NE(marco->pantallaActual(), nullptr);
        EXPECT_TRUE(esperarHasta([&] { return !marco->alertas().textoVisible().isEmpty(); }));
        EXPECT_EQ(marco->alertas().textoVisible(), QString::fromStdString(aviso));
        EXPECT_EQ(marco->alertas().colorVisible(), QColor::fromRgba(MostrarAlerta::kAzul));
        EXPECT_GT(marco->alertas().tiempoVisible(), std::chrono::seconds(3));
    }
    fijarPuertosPantallas({});
}

}  // namespace
}  // namespace ralvenix::pruebas
