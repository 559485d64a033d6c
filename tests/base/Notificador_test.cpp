#include "base/Notificador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>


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

// Removed entries are erased in batches: whatever the order of removal (a screen closing its
// widgets front to back, back to front, or a few at a time), and with ids removed twice, the
// remaining listeners are each called once and counted once.
TEST(Notificador, QuitarEnCualquierOrdenDejaLosDemasIntactos) {
    enum class Orden { Adelante, Atras, Alternado };
    for (Orden orden : {Orden::Adelante, Orden::Atras, Orden::Alternado}) {
        SCOPED_TRACE(static_cast<int>(orden));
        Notificador n;
        constexpr int kCuantos = 100;
        std::vector<int> llamadas(kCuantos, 0);
        std::vector<Notificador::IdOyente> ids;
        for (int i = 0; i < kCuantos; ++i) ids.push_back(n.agregarOyente([&llamadas, i] { ++llamadas[i]; }));

        std::vector<int> quitados;
        for (int i = 0; i < kCuantos; ++i) {
            const int j = orden == Orden::Atras ? kCuantos - 1 - i : i;
            if (orden == Orden::Alternado && j % 2 == 1) continue;
            if (quitados.size() == 70) break;
            n.quitarOyente(ids[j]);
            n.quitarOyente(ids[j]);  // a second removal changes nothing
            quitados.push_back(j);
        }
        EXPECT_EQ(n.cantidadOyentes(), kCuantos - quitados.size());
        n.notificar();
        for (int i = 0; i < kCuantos; ++i) {
            const bool quitado = std::find(quitados.begin(), quitados.end(), i) != quitados.end();
            EXPECT_EQ(llamadas[i], quitado ? 0 : 1) << i;
        }
    }
}
