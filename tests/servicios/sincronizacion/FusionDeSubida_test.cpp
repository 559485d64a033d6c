#include "servicios/sincronizacion/FusionDeSubida.h"

#include <gtest/gtest.h>

#include "servicios/sincronizacion/MapasEspejo.h"

namespace ralvenix::espejo {
namespace {

constexpr std::string_view kRuta = "user/u1/datosSincronizados/productores/registros/p1";

std::int64_t microsegundo(int segundo) { return FechaHora::utc(2025, 3, 1, 10, 0, segundo).microsegundosDesdeEpoca(); }

Mapa productor(const char* nombre, const char* correo, int segundo) {
    return Mapa{{"nombre", nombre},
                {"correo", correo},
                {"fechaActualizacion", marcaNube(FechaHora::desdeMicrosegundos(microsegundo(segundo), true))}};
}

std::int64_t fechaDe(const Mapa& datos) {
    return fechaDocumento(datos.buscar("fechaActualizacion")).microsegundosDesdeEpoca();
}

struct CasoSubida {
    const char* nombre;
    Mapa datos, base, actual;
    bool fusionada;
    const char* nombreEscrito;
    const char* correoEscrito;
    std::int64_t fechaEscrita;
};

class FusionDeSubidaTest : public ::testing::TestWithParam<CasoSubida> {};

TEST_P(FusionDeSubidaTest, LaFusionLlevaUnaFechaPosteriorAAmbosGuardados) {
    const CasoSubida& c = GetParam();
    const SubidaFusionada s = fusionarSubida(kRuta, c.datos, c.base, c.actual);
    EXPECT_EQ(s.fusionada, c.fusionada);
    EXPECT_EQ(s.datos.buscar("nombre")->comoTexto(), c.nombreEscrito);
    EXPECT_EQ(s.datos.buscar("correo")->comoTexto(), c.correoEscrito);
    EXPECT_EQ(fechaDe(s.datos), c.fechaEscrita);
}

const CasoSubida kCasos[] = {
    {"nadieMasEscribio", productor("nuevo", "a", 20), productor("viejo", "a", 10), productor("viejo", "a", 10), false,
     "nuevo", "a", microsegundo(20)},
    {"esteGuardadoEsElPosterior", productor("nuevo", "a", 30), productor("viejo", "a", 10), productor("viejo", "b", 20),
     true, "nuevo", "b", microsegundo(30) + 1},
    {"elDeLaNubeEsElPosterior", productor("nuevo", "a", 20), productor("viejo", "a", 10), productor("viejo", "b", 30),
     true, "nuevo", "b", microsegundo(30) + 1},
};

INSTANTIATE_TEST_SUITE_P(Casos, FusionDeSubidaTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace ralvenix::espejo
