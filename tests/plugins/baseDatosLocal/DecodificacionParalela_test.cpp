// Documents made on several threads still arrive in order, and a failure on either side
// stops the work at its place.
#include "baseDatosLocal/DecodificacionParalela.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace ralvenix;
using namespace ralvenix::plugins;

namespace {

Mapa documento(std::size_t i) { return Mapa{{"i", static_cast<std::int64_t>(i)}, {"filas", Lista{Valor(Mapa{{"x", 1.5}})}}}; }

std::vector<std::int64_t> recibidos(std::size_t n, const std::function<Mapa(std::size_t)>& producir,
                                    const std::function<void(std::int64_t)>& alRecibir = {}) {
    std::vector<std::int64_t> r;
    const std::thread::id llamador = std::this_thread::get_id();
    producirEnOrden(n, producir, [&](Mapa&& d) {
        EXPECT_EQ(std::this_thread::get_id(), llamador);
        r.push_back(d.buscar("i")->comoEntero());
        if (alRecibir) alRecibir(r.back());
    });
    return r;
}

std::vector<std::int64_t> hasta(std::size_t n) {
    std::vector<std::int64_t> r(n);
    for (std::size_t i = 0; i < n; ++i) r[i] = static_cast<std::int64_t>(i);
    return r;
}

}  // namespace

TEST(DecodificacionParalela, EntregaEnOrdenListasCortasYLargas) {
    for (std::size_t n : {0u, 1u, 31u, 127u, 128u, 1000u, 5000u}) EXPECT_EQ(recibidos(n, documento), hasta(n)) << n;
}

TEST(DecodificacionParalela, UnFalloAlProducirLlegaEnSuLugar) {
    std::vector<std::int64_t> r;
    EXPECT_THROW(recibidos(
                     3000,
                     [](std::size_t i) {
                         if (i == 1234 || i == 2500) throw std::runtime_error("documento ilegible");
                         return documento(i);
                     },
                     [&](std::int64_t i) { r.push_back(i); }),
                 std::runtime_error);
    EXPECT_EQ(r, hasta(1234));  // everything before it, nothing after
}

TEST(DecodificacionParalela, UnFalloAlEntregarLoDetieneTodo) {
    std::vector<std::int64_t> r;
    EXPECT_THROW(recibidos(3000, documento,
                           [&](std::int64_t i) {
                               r.push_back(i);
                               if (i == 700) throw std::runtime_error("no cabe");
                           }),
                 std::runtime_error);
    EXPECT_EQ(r, hasta(701));
}

TEST(DecodificacionParalela, RepartirHaceCadaPosicionUnaVez) {
    for (std::size_t n : {0u, 1u, 127u, 128u, 1000u, 5000u}) {
        std::vector<std::atomic<int>> veces(n);
        repartir(n, [&](std::size_t i) { ++veces[i]; });
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(veces[i], 1) << n << " " << i;
    }
}

TEST(DecodificacionParalela, RepartirDevuelveElFalloTrasDetenerLosHilos) {
    std::atomic<std::size_t> hechos{0};
    try {
        repartir(3000, [&](std::size_t i) {
            if (i == 1234) throw std::runtime_error("documento ilegible");
            ++hechos;
        });
        FAIL() << "the failure was lost";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "documento ilegible");
    }
    const std::size_t alVolver = hechos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(hechos, alVolver);  // no thread runs on after the return
}
