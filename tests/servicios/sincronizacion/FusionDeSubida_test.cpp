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
    bool cedieronOtros = false;  // the push leaves the mark of a merge that kept its values
};

class FusionDeSubidaTest : public ::testing::TestWithParam<CasoSubida> {};

TEST_P(FusionDeSubidaTest, LaFusionLlevaUnaFechaPosteriorAAmbosGuardados) {
    const CasoSubida& c = GetParam();
    const SubidaFusionada s = fusionarSubida(kRuta, c.datos, c.base, c.actual);
    EXPECT_EQ(s.fusionada, c.fusionada);
    EXPECT_EQ(s.datos.buscar("nombre")->comoTexto(), c.nombreEscrito);
    EXPECT_EQ(s.datos.buscar("correo")->comoTexto(), c.correoEscrito);
    EXPECT_EQ(fechaDe(s.datos), c.fechaEscrita);
    EXPECT_EQ(s.cedieronOtros, c.cedieronOtros);
}

const CasoSubida kCasos[] = {
    {"nadieMasEscribio", productor("nuevo", "a", 20), productor("viejo", "a", 10), productor("viejo", "a", 10), false,
     "nuevo", "a", microsegundo(20)},
    {"esteGuardadoEsElPosterior", productor("nuevo", "a", 30), productor("viejo", "a", 10), productor("viejo", "b", 20),
     true, "nuevo", "b", microsegundo(30) + 1},
    {"elDeLaNubeEsElPosterior", productor("nuevo", "a", 20), productor("viejo", "a", 10), productor("viejo", "b", 30),
     true, "nuevo", "b", microsegundo(30) + 1},
    {"esteGuardadoPosteriorReemplazaElNombreDeOtro", productor("nuevo", "a", 30), productor("viejo", "a", 10),
     productor("otro", "a", 20), true, "nuevo", "a", microsegundo(30) + 1, true},
    {"elNombreDeOtroPosteriorQueda", productor("nuevo", "a", 20), productor("viejo", "a", 10),
     productor("otro", "a", 30), true, "otro", "a", microsegundo(30) + 1},
};

TEST(FusionDeSubida, LaMarcaDeUnaFusionVaJuntoAlDocumento) {
    EXPECT_EQ(rutaMarcaDeFusion(kRuta), "user/u1/datosSincronizados/productores/fusiones/p1");
    EXPECT_EQ(rutaMarcaDeFusion("user/u1/CopiaSeguridad/c1"), "");
}

INSTANTIATE_TEST_SUITE_P(Casos, FusionDeSubidaTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The cloud's save is the later one: this machine's name gave way, and it is told so only
// when the version its push started from is known; without it nothing says the name was
// this machine's own change.
TEST(FusionDeSubida, SoloConLaBaseSeNombraLoQueCedio) {
    const Mapa datos = productor("nuevo", "a", 20), actual = productor("otro", "a", 30);
    EXPECT_EQ(fusionarSubida(kRuta, datos, productor("viejo", "a", 10), actual).reemplazadas,
              (std::vector<Conflicto>{{"nombre", std::nullopt, "", Valor("otro")}}));
    EXPECT_TRUE(fusionarSubida(kRuta, datos, std::nullopt, actual).reemplazadas.empty());
}

Valor corral(const char* nombre, int siRumia) { return Mapa{{"nombre", nombre}, {"siRumia", siRumia}}; }
Mapa rumia(Lista corrales, const char* notas = "") { return Mapa{{"notas", notas}, {"corrales", std::move(corrales)}}; }

// A push (`enviado`, from `base`) and the version that came after it (`llegado`): only the
// values of the push that a later save replaced gave way, a list's rows compared one by one.
struct CasoCedidos {
    const char* nombre;
    Mapa base, enviado, llegado;
    std::vector<Conflicto> cedidos;
};

class CamposCedidosTest : public ::testing::TestWithParam<CasoCedidos> {};

TEST_P(CamposCedidosTest, SoloLoQueOtroGuardadoReemplazo) {
    const CasoCedidos& c = GetParam();
    EXPECT_EQ(camposCedidos(c.base, c.enviado, c.llegado), c.cedidos);
}

const CasoCedidos kCedidos[] = {
    {"unaListaQueElEnvioNoTocoNoCede", rumia({corral("C1", 1)}), rumia({corral("C1", 1)}, "aqui"),
     rumia({corral("C1", 5)}, "aqui"), {}},
    {"unaFilaCambiadaAquiYOtraAllaNoCede", rumia({corral("C1", 1), corral("C2", 2)}),
     rumia({corral("C1", 11), corral("C2", 2)}), rumia({corral("C1", 11), corral("C2", 22)}), {}},
    {"unaFilaAnadidaAquiQueSigueNoCede", rumia({corral("C1", 1)}), rumia({corral("C1", 1), corral("C2", 2)}),
     rumia({corral("C1", 7), corral("C2", 2), corral("C3", 3)}), {}},
    {"laMismaFilaYElMismoCampoCede", rumia({corral("C1", 1), corral("C2", 2)}),
     rumia({corral("C1", 11), corral("C2", 2)}), rumia({corral("C1", 12), corral("C2", 2)}),
     {{"corrales", "C1", "siRumia", Valor(12)}}},
    {"unaFilaQuitadaAquiQueOtroCambioVuelve", rumia({corral("C1", 1), corral("C2", 2)}), rumia({corral("C1", 1)}),
     rumia({corral("C1", 1), corral("C2", 9)}), {{"corrales", "C2", "", Valor(corral("C2", 9))}}},
    {"unCampoSimpleCede", rumia({}, "a"), rumia({}, "aqui"), rumia({}, "alla"),
     {{"notas", std::nullopt, "", Valor("alla")}}},
};

INSTANTIATE_TEST_SUITE_P(Casos, CamposCedidosTest, ::testing::ValuesIn(kCedidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace ralvenix::espejo
