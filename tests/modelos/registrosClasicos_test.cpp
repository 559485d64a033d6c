// The classic feed, requirement and feed-line readers on their own maps.

#include <gtest/gtest.h>

#include <cmath>

#include "modelos/CasosDeLectura.h"
#include "modelos/alimentos.h"
#include "modelos/codigosGanado.h"
#include "modelos/requeriments.h"

namespace ralvenix {
namespace {

using namespace ralvenix::pruebas;

// The tags must be a list, so a lone text is a wrong type. Nutrient values travel as text with a
// decimal point: 12.5 as a number is a wrong type and "12,5" does not parse.
TEST(AlimentosLectura, fallaEnLaPrimeraClaveMala) {
    comprobarFallos(mapaFixture("modelos/alimentos.json"), [](const Mapa& m) { Alimentos{}.fromMap(m); },
                    {
                        {"tipo", kQuitar, "tipo", kTipo},
                        {"tipo", Valor("Fabricado"), "tipo", kTipo},
                        {"PC", Valor(12.5), "PC", kTipo},
                        {"PC", Valor("12,5"), "PC", kFormato},
                        {"MS", kQuitar, "MS", kTipo},
                        {"PS", Valor(), "PS", kTipo},
                    });
}

// Reading marks the feed as the user's own whatever the map says about it. A missing name becomes
// the text "null" and a number becomes its text, so the name never makes the read fail.
TEST(AlimentosLectura, marcaElAlimentoComoDelUsuario) {
    Alimentos a;
    a.databaseVersion = 4;
    a.fromMap(con(mapaFixture("modelos/alimentos.json"), "nombre", kQuitar));
    EXPECT_TRUE(a.creadaUsuario);
    EXPECT_EQ(a.nombre, "null");
    EXPECT_EQ(a.databaseVersion, 4);  // not carried: stays
    EXPECT_EQ(a.PC, 18.0);
    EXPECT_TRUE(std::isnan(a.PS));
    a.fromMap(con(mapaFixture("modelos/alimentos.json"), "nombre", Valor(7)));
    EXPECT_EQ(a.nombre, "7");
}

// The tag added to the line must not appear in the feed, which would happen if both shared one
// list. The line starts with no diet and an automatic id.
TEST(AlimentosALinea, copiaValoresYEtiquetasSinCompartirlas) {
    Alimentos a;
    a.nombre = "Maíz";
    a.tipo = {std::string(kTipoFabricado)};
    a.MS = 88;
    a.PS = 12;
    AlimentosDietas linea = a.toAlimentosDietas();
    linea.tipo.push_back("Otro");
    EXPECT_EQ(a.tipo.size(), 1u);
    EXPECT_EQ(linea.nombre, "Maíz");
    EXPECT_EQ(linea.MS, 88.0);
    EXPECT_EQ(linea.PS, 12.0);
    EXPECT_EQ(linea.idDieta, std::nullopt);
    EXPECT_EQ(linea.databaseVersion, std::nullopt);
    EXPECT_EQ(linea.id, kIdAutomatico);
}

TEST(AlimentosDietasLectura, idaYVueltaYAusencias) {
    AlimentosDietas linea;
    linea.BH_kg = 20;
    linea.MS = 35;
    linea.tipo = {"Forraje"};
    AlimentosDietas leida;
    leida.idDieta = 9;
    leida.FromMap(linea.toMap());
    EXPECT_EQ(leida.idDieta, 9);      // the map never carries it
    EXPECT_EQ(leida.nombre, "null");  // an absent name comes back as the text "null"
    EXPECT_EQ(leida.databaseVersion, 0);
    // The three members that do not survive the trip are put back to none, so that the comparison
    // covers everything else.
    leida.nombre = std::nullopt;
    leida.databaseVersion = std::nullopt;
    leida.idDieta = std::nullopt;
    EXPECT_EQ(leida, linea);
}

// A key missing from the map empties its text instead of keeping the earlier one: the name and PC
// set above are lost. "FDA" is not a key the reader knows, so FAD stays empty.
TEST(RequerimientosLectura, todasLasClavesSeSobrescriben) {
    Requeriments r;
    r.nombre = "previo";
    r.PC = "16";
    r.fromMap(Mapa{{"FDA", Valor("21")}, {"tipo", Valor("GL")}});
    EXPECT_EQ(r.nombre, "");
    EXPECT_EQ(r.PC, "");
    EXPECT_EQ(r.FAD, "");  // acid detergent fibre travels only as "FAD"
    EXPECT_EQ(r.tipo, kGanadoLechero);
}

// One map serves both readers because the two types share their keys.
TEST(RequerimientosLectura, fallaEnLaPrimeraClaveQueNoEsTexto) {
    Mapa valido = RequerimentsDietas(-1).toMap();
    for (const auto& lector : std::vector<Lector>{[](const Mapa& m) { Requeriments{}.fromMap(m); },
                                                  [](const Mapa& m) { RequerimentsDietas(1).fromMap(m); }})
        comprobarFallos(valido, lector,
                        {
                            {"PC", Valor(16), "PC", kTipo},
                            {"nombre", Valor(true), "nombre", kTipo},
                            {"EM_Mcal_kg", Valor(Lista{}), "EM_Mcal_kg", kTipo},
                        });
}

TEST(RequerimientosCopia, paraUnaDietaEnMemoria) {
    Requeriments r;
    r.id = 12;
    r.nombre = "Engorda";
    r.tipo = std::string(kGanadoEngorda);
    r.Ca = "0.6";
    const RequerimentsDietas copia = r.toRequerimentsDietas();
    EXPECT_EQ(copia.id, kIdAutomatico);
    EXPECT_EQ(copia.idDieta, -1);
    // Compares just the common base, since the ids differ on purpose.
    EXPECT_EQ(static_cast<const TextosRequerimiento&>(copia), static_cast<const TextosRequerimiento&>(r));
    RequerimentsDietas vuelta(5);
    vuelta.fromMap(copia.toMap());
    // The map does not carry the diet, so the 5 given at construction remains.
    EXPECT_EQ(vuelta.idDieta, 5);
    EXPECT_EQ(vuelta.Ca, "0.6");
}

// Codes are matched with their case: "gl" is unknown and is shown as it stands, while an empty
// code has its own text.
TEST(CodigosGanado, nombresMostrados) {
    EXPECT_EQ(nombreTipoDieta("GL"), "Ganado lechero");
    EXPECT_EQ(nombreTipoDieta("GE"), "Ganado de engorda");
    EXPECT_EQ(nombreTipoDieta("OVI"), "Ovinos");
    EXPECT_EQ(nombreTipoDieta("BUF"), "Búfalos");
    EXPECT_EQ(nombreTipoDieta(""), "Sin tipo");
    EXPECT_EQ(nombreTipoDieta("gl"), "gl");
}

}  // namespace
}  // namespace ralvenix
