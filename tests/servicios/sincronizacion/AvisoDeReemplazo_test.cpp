#include "servicios/sincronizacion/AvisoDeReemplazo.h"

#include <gtest/gtest.h>

namespace ralvenix::espejo {
namespace {

// What the user reads when values gave way: the record by its name or its date, each
// field by its screen name (a list's row by its identity) with the value that stayed.
struct CasoAviso {
    const char* nombre;
    const char* tipo;
    Mapa datos;
    std::vector<Conflicto> conflictos;
    const char* aviso;
};

class AvisoDeReemplazoTest : public ::testing::TestWithParam<CasoAviso> {};

TEST_P(AvisoDeReemplazoTest, NombraElRegistroElCampoYElValorQueQuedo) {
    const CasoAviso& c = GetParam();
    EXPECT_EQ(reemplazoPorConflictos(c.tipo, "id1", c.datos, c.conflictos).aviso(), c.aviso);
}

const CasoAviso kCasos[] = {
    {"unProductor", "productores", {{"nombre", "Rancho de uno"}},
     {{"nombre", std::nullopt, "", Valor("Rancho de uno")}, {"fechaActualizacion", std::nullopt, "", Valor("x")}},
     "Otro equipo guardó después el productor «Rancho de uno» y quedaron sus valores: nombre: Rancho de uno"},
    {"unaCifraDeDieta", "dietas", {{"nombre", "Lactancia"}},
     {{"pesoVivo", std::nullopt, "", Valor(650.0)}, {"precioLeche", std::nullopt, "", Valor(7.25)}},
     "Otro equipo guardó después la dieta «Lactancia» y quedaron sus valores: peso vivo: 650; precio de la leche: "
     "7.25"},
    {"unCorralDeUnaRumia", "mediciones_rumia", {{"fecha", "2024-03-01T00:00:00.000Z"}},
     {{"corrales", "C1", "siRumia", Valor(12)}},
     "Otro equipo guardó después la rumia del 1 de marzo de 2024 y quedaron sus valores: corrales, C1, rumia sí: 12"},
    {"unaFilaQueSeFueYOtraQueSigue", "alimentos", {{"nombre", "Concentrado A"}},
     {{"ingredientesConcentrado", "maiz", "", std::nullopt},
      {"componentesNutricionales", "3", "", Valor(Mapa{{"idComponente", 3}})}},
     "Otro equipo guardó después el alimento «Concentrado A» y quedaron sus valores: ingredientes del concentrado, "
     "maiz: se quitó; nutrientes, 3: sigue"},
    {"unaRecetaQueQuedaEntera", "alimentos", {{"nombre", "Concentrado A"}},
     {{"ingredientesConcentrado", std::nullopt, "",
       Valor(Lista{Mapa{{"uidAlimento", "maiz"}}, Mapa{{"uidAlimento", "soya"}}})}},
     "Otro equipo guardó después el alimento «Concentrado A» y quedaron sus valores: ingredientes del concentrado: "
     "su receta entera (2 ingredientes)"},
    {"unValorVacioDeUnRegistroSinNombre", "dietas", {}, {{"descripcion", std::nullopt, "", Valor("")}},
     "Otro equipo guardó después la dieta y quedaron sus valores: descripción: (vacío)"},
};

INSTANTIATE_TEST_SUITE_P(Casos, AvisoDeReemplazoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace ralvenix::espejo
