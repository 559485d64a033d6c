// The window's lasting bar for the changes the cloud refused for good, on the real mirror:
// it names the record as the screens do and says why; "Reintentar" sends the change once
// the cloud takes it, and "Descartar" asks first (its safe answer the default), then drops
// it, the local record staying as saved.
#include <gtest/gtest.h>

#include "SystemaAlerta/AvisoCambiosRechazados.h"
#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/Marco.h"
#include "pantallas/Productores/apoyo/EntornoProductores.h"

namespace ralvenix::pruebas {
namespace {

class AvisoCambiosRechazadosTest : public ::testing::Test {
protected:
    // A producer saved while the cloud refuses its document, and the bar once it shows.
    ColaAlertas& guardarRechazado(const std::string& id, const std::string& nombre) {
        entorno.nubeEspejo->escriturasRechazadas.insert(EspejoNube::coleccion(entorno.uid, "productores") + "/" + id);
        entorno.guardarProductor(nombre, id);
        ColaAlertas& alertas = entorno.e.marco()->alertas();
        EXPECT_TRUE(esperarQue([&] { return !alertas.textoFijo().isEmpty(); }));
        return alertas;
    }
    QAbstractButton* boton(ColaAlertas& alertas, const QString& texto) {
        return botonCon(alertas.barraFija(), texto);
    }

    EntornoProductores entorno;
    AvisoCambiosRechazados aviso{entorno.e.marco()};  // as the signed-in shell holds it
};

TEST_F(AvisoCambiosRechazadosTest, NombraElRegistroYReintentarLoEnvia) {
    ColaAlertas& alertas = guardarRechazado("p-rechazado", "Rancho Norte");
    EXPECT_EQ(alertas.textoFijo().toStdString(),
              "La nube no aceptó el cambio del productor «Rancho Norte» (la cuenta no tiene permiso): sigue solo en "
              "este equipo.");
    QAbstractButton* reintentar = boton(alertas, AvisoCambiosRechazados::kReintentar);
    ASSERT_NE(reintentar, nullptr);
    ASSERT_TRUE(reintentar->isVisible());
    entorno.nubeEspejo->escriturasRechazadas.clear();
    reintentar->click();
    EXPECT_TRUE(esperarQue([&] { return entorno.documentoNube("productores", "p-rechazado").has_value(); }));
    EXPECT_TRUE(esperarQue([&] { return alertas.textoFijo().isEmpty(); }));
}

TEST_F(AvisoCambiosRechazadosTest, DescartarPreguntaAntesYDejaElRegistroLocal) {
    ColaAlertas& alertas = guardarRechazado("p-descartado", "Rancho Sur");
    QAbstractButton* descartar = boton(alertas, AvisoCambiosRechazados::kDescartar);
    ASSERT_NE(descartar, nullptr);
    descartar->click();
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != nullptr; }));
    DialogoEnVentana* dialogo = dialogoSuperior(entorno.e.marco());
    ASSERT_TRUE(dialogo->destructivo());
    EXPECT_EQ(dialogo->botonSeguro()->text(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(alertas.textoFijo().isEmpty()) << "nothing dropped before the answer";
    QAbstractButton* aceptar = botonCon(dialogo, QStringLiteral("Aceptar"));
    ASSERT_NE(aceptar, nullptr);
    aceptar->click();
    EXPECT_TRUE(esperarQue([&] { return alertas.textoFijo().isEmpty(); }));
    EXPECT_FALSE(entorno.documentoNube("productores", "p-descartado").has_value());
    const auto productores = esperarTarea(entorno.isar().getAllProductores());
    ASSERT_EQ(productores.size(), 1u);
    EXPECT_EQ(productores.front().nombre, std::optional<std::string>("Rancho Sur"));
}

}  // namespace
}  // namespace ralvenix::pruebas
