#include "base/Notificador.h"

#include <gtest/gtest.h>

#include "base/AjustesDespliegue.h"
#include "base/FormasTexto.h"

using namespace ralvenix;

TEST(Notificador, OyentesQueSeQuitanDuranteLaNotificacion) {
    Notificador n;
    int a = 0, b = 0;
    Notificador::IdOyente idB = 0;
    n.agregarOyente([&] {
        ++a;
        n.quitarOyente(idB);  // b is removed before its turn: it is not called
    });
    idB = n.agregarOyente([&] { ++b; });
    n.notificar();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(n.cantidadOyentes(), 1u);
}

TEST(Notificador, OyenteAgregadoDuranteLaNotificacionEsperaALaSiguiente) {
    Notificador n;
    int tarde = 0;
    bool agregado = false;
    n.agregarOyente([&] {
        if (!agregado) n.agregarOyente([&] { ++tarde; });
        agregado = true;
    });
    n.notificar();
    EXPECT_EQ(tarde, 0);
    n.notificar();
    EXPECT_EQ(tarde, 1);
}

TEST(AjustesDespliegue, ClavesYValoresPorDefecto) {
    auto vacio = AjustesDespliegue::desdeJson("{}");
    EXPECT_FALSE(vacio.proyectoNube.has_value());
    EXPECT_EQ(vacio.segundosEsperaOptimizacion, 120);

    auto a = AjustesDespliegue::desdeJson(R"({"proyectoNube":{"projectId":"p"},"urlServicioOptimizacion":"http://127.0.0.1:1/x",
        "correoSuperAdministrador":"a@b.c","paginasWeb":{"ayuda":"https://e/h"},"segundosEsperaOptimizacion":30})");
    ASSERT_TRUE(a.proyectoNube.has_value());
    EXPECT_EQ(a.proyectoNube->projectId, "p");
    EXPECT_EQ(a.urlServicioOptimizacion, "http://127.0.0.1:1/x");
    EXPECT_EQ(a.paginasWeb.at("ayuda"), "https://e/h");
    EXPECT_EQ(a.segundosEsperaOptimizacion, 30);

    for (const char* malo : {"[]", R"({"urlFuncionesCuenta":5})", R"({"segundosEsperaRed":-1})", "{"})
        EXPECT_THROW(AjustesDespliegue::desdeJson(malo), ErrorFormato) << malo;

    std::string error;
    auto ausente = AjustesDespliegue::cargar("/nonexistent/ajustes.json", &error);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(ausente.urlFuncionesCuenta.empty());
}
