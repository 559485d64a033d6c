#include "base/Notificador.h"

#include <gtest/gtest.h>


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
