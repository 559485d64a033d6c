// The order of the passing bars: the user's own outcome first, at once; informational
// notices give way; a bar put away lets the next one show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ColaAvisos.h"

using namespace ralvenix;
using std::chrono::milliseconds;

namespace {

using Cola = ColaAvisos<std::string>;

constexpr ClaseAviso P = ClaseAviso::propio;
constexpr ClaseAviso I = ClaseAviso::informativo;

// A bar handed to the queue at instant `en`, to be shown for `tiempo`. recorrer() walks these once
// from front to back, so they must be listed in order of arrival, and the instants to look at must
// not go backwards either.
struct Llegada {
    long long en;  // ms
    const char* texto;
    ClaseAviso clase;
    long long tiempo;  // ms
};

// An empty string stands for a screen without a bar, which is what "" means in the expected lists.
std::string visible(const Cola& c) { return c.visible() ? c.visible()->dato : std::string(); }

// What shows at each instant `vistas` asks about, the arrivals coming at their times.
std::vector<std::string> recorrer(const std::vector<Llegada>& llegadas, const std::vector<long long>& vistas) {
    Cola cola;
    std::vector<std::string> vistos;
    std::size_t siguiente = 0;
    for (long long t : vistas) {
        // Each arrival and each bar's end before `t`, in time order.
        for (;;) {
            const bool hayLlegada = siguiente < llegadas.size() && llegadas[siguiente].en <= t;
            const bool hayFin = cola.visible() && cola.fin().count() <= t;
            // When an arrival and the end of a bar fall on the same instant, the arrival goes
            // first.
            if (hayLlegada && (!hayFin || llegadas[siguiente].en <= cola.fin().count())) {
                const Llegada& l = llegadas[siguiente++];
                cola.agregar({l.texto, l.clase, milliseconds(l.tiempo)}, milliseconds(l.en));
            } else if (hayFin) {
                // The queue is told the bar's own end, not `t`; otherwise the next bar would start
                // late whenever the instants looked at lie far apart.
                cola.avanzar(cola.fin());
            } else {
                break;
            }
        }
        vistos.push_back(visible(cola));
    }
    return vistos;
}

TEST(ColaAvisos, LoQueElUsuarioCausoSeVeEnUnMomento) {
    // Three 160-character notices take 8.5 s each to read.
    const long long largo = 8500;
    // A moment is 1000 ms in these cases. With "guardado" at 0 and "error" at 500, the first stays
    // until 1500 and the error runs to 4500. A notice that gives way keeps its remainder: "aviso1"
    // is interrupted at 2000 with 6500 ms left, returns at 5000 and ends at 11500. One interrupted
    // at 2500 of 3000 has only 500 ms left and is dropped. The moment counts from the newer
    // arrival: "uno" comes at 10 and "dos" at 20, so the change is at 1020.
    const struct {
        const char* nombre;
        std::vector<Llegada> llegadas;
        std::vector<long long> vistas;
        std::vector<std::string> esperado;
    } casos[] = {
        {"el error propio delante de tres avisos largos",
         {{0, "aviso1", I, largo}, {0, "aviso2", I, largo}, {0, "aviso3", I, largo}, {100, "error", P, 3000}},
         {50, 100, 3099, 3100},
         {"aviso1", "error", "error", "aviso1"}},
        {"el aviso que cedió vuelve por lo que le faltaba, antes de los demás",
         {{0, "aviso1", I, largo}, {0, "aviso2", I, largo}, {2000, "error", P, 3000}},
         {5000, 5000 + largo - 2000 - 1, 5000 + largo - 2000},
         {"aviso1", "aviso1", "aviso2"}},
        {"a un aviso al que le faltaba menos de un momento no se vuelve",
         {{0, "aviso1", I, 3000}, {0, "aviso2", I, 3000}, {2500, "error", P, 3000}},
         {2500, 5500},
         {"error", "aviso2"}},
        {"una barra propia anterior queda un momento más, no su tiempo entero",
         {{0, "guardado", P, 8000}, {500, "error", P, 3000}},
         {1499, 1500, 4499, 4500},
         {"guardado", "error", "error", ""}},
        {"dos barras propias seguidas, en su orden, delante de los avisos",
         {{0, "aviso", I, largo}, {10, "uno", P, 3000}, {20, "dos", P, 3000}},
         {10, 20, 1019, 1020, 4020},
         {"uno", "uno", "uno", "dos", "aviso"}},
        {"los avisos entre sí, por orden de llegada y su tiempo entero",
         {{0, "aviso1", I, 4000}, {100, "aviso2", I, 4000}},
         {3999, 4000, 7999, 8000},
         {"aviso1", "aviso2", "aviso2", ""}},
    };
    for (const auto& c : casos) EXPECT_EQ(recorrer(c.llegadas, c.vistas), c.esperado) << c.nombre;
}

TEST(ColaAvisos, LaBarraQueElUsuarioQuitaDejaVerLaSiguiente) {
    Cola cola;
    cola.agregar({"uno", P, milliseconds(3000)}, milliseconds(0));
    cola.agregar({"aviso", I, milliseconds(9000)}, milliseconds(0));
    EXPECT_EQ(visible(cola), "uno");
    cola.quitarVisible(milliseconds(200));
    EXPECT_EQ(visible(cola), "aviso");
    // The notice had been waiting since 0 without being seen, so its 9000 ms count in full from
    // the removal at 200.
    EXPECT_EQ(cola.fin(), milliseconds(9200));
    EXPECT_EQ(cola.tiempoVisible(), milliseconds(9000));
    cola.quitarVisible(milliseconds(300));
    EXPECT_EQ(visible(cola), "");
    EXPECT_EQ(cola.enEspera(), 0u);
    cola.quitarVisible(milliseconds(400));  // nothing on screen: nothing happens
    EXPECT_EQ(visible(cola), "");
}

}  // namespace
