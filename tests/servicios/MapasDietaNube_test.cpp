// The two diet maps that leave this machine (the mirror's diet document and a share code's
// diet) are stored formats read by other accounts: each key, its kind and its place stay
// as they are. Every figure differs so that a swapped pair shows.
#include <gtest/gtest.h>

#include "servicios/Compartir/ContenidoCompartido.h"
#include "servicios/sincronizacion/MapasEspejo.h"

using namespace ralvenix;

namespace {

// The figures climb in field order from pesoVivo 1.5 to lactosa 14.5, and the two counts, 6
// animals and 9 days, are whole numbers. A new value must not repeat a neighbour's, or two swapped
// keys would compare equal.
ModeloDieta dietaConTodo() {
    ModeloDieta d;
    d.uid = "d1";
    d.nombre = "Engorda";
    d.descripcion = "Corral 3";
    d.observaciones = "Sin urea";
    d.ubicacion = "Norte";
    d.fechaCreacion = FechaHora::utc(2024, 1, 2);
    d.fechaActualizacion = FechaHora::utc(2024, 3, 4);
    d.uidProductor = "p1";
    d.uidRequerimiento = "r1";
    d.tipoGanado = EnumTipoGanado::Ovinos;
    d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"maiz", 4, 2.5, 3.5}));
    d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"heno", 6, 1.25, 5.25}));
    d.pesoVivo = 1.5;
    d.promedioLitrosAnimalLeche = 2.5;
    d.precioLeche = 3.5;
    d.precioCompraKg = 4.5;
    d.mermaCompra = 5.5;
    d.numeroDeAnimales = 6;
    d.pesoVivoDeEntrada = 7.5;
    d.gdpEsperado = 8.5;
    d.diasEnFase = 9;
    d.precioDeVenta = 10.5;
    d.mermaVenta = 11.5;
    d.grasa = 12.5;
    d.prot = 13.5;
    d.lactosa = 14.5;
    return d;
}

const Lista kLineas{Mapa{{"uidAlimento", "maiz"}, {"kgBH", 4.0}, {"costoKg", 2.5}, {"materiaSecaAlimento", 3.5}},
                    Mapa{{"uidAlimento", "heno"}, {"kgBH", 6.0}, {"costoKg", 1.25}, {"materiaSecaAlimento", 5.25}}};

// From the lines on, both maps end alike.
const std::vector<Mapa::Entrada> kCifras{
    {"ingredientes", kLineas},   {"pesoVivo", 1.5},      {"promedioLitrosAnimalLeche", 2.5},
    {"precioLeche", 3.5},        {"precioCompraKg", 4.5}, {"mermaCompra", 5.5},
    {"numeroDeAnimales", 6L},    {"pesoVivoDeEntrada", 7.5}, {"gdpEsperado", 8.5},
    {"diasEnFase", 9L},          {"precioDeVenta", 10.5}, {"mermaVenta", 11.5},
    {"grasa", 12.5},             {"prot", 13.5},          {"lactosa", 14.5}};

std::vector<Mapa::Entrada> entradas(const Mapa& m) { return {m.begin(), m.end()}; }

// Takes the head by value and appends the shared tail, so each case spells out just the keys where
// the maps differ.
std::vector<Mapa::Entrada> conCifras(std::vector<Mapa::Entrada> cabeza) {
    cabeza.insert(cabeza.end(), kCifras.begin(), kCifras.end());
    return cabeza;
}

// The mirror's head has 10 entries and the share code's 6, so with the 15 shared ones 25 and 21
// are expected. The share code's map leaves out the dates, eliminado and uidProductor. The
// expected dates go through marcaNube themselves, so this checks that the mirror uses that
// conversion, not what it yields.
TEST(MapasDietaNube, LosDosMapasConservanSusClavesTiposYOrden) {
    const ModeloDieta d = dietaConTodo();
    const struct {
        const char* mapa;
        Mapa obtenido;
        std::vector<Mapa::Entrada> esperado;
    } casos[] = {
        {"espejo",
         espejo::mapaDieta(d),
         conCifras({{"nombre", "Engorda"},
                    {"descripcion", "Corral 3"},
                    {"observaciones", "Sin urea"},
                    {"ubicacion", "Norte"},
                    {"fechaCreacion", espejo::marcaNube(d.fechaCreacion)},
                    {"fechaActualizacion", espejo::marcaNube(d.fechaActualizacion)},
                    {"eliminado", false},
                    {"uidProductor", "p1"},
                    {"uidRequerimiento", "r1"},
                    {"tipoGanado", "Ovinos"}})},
        {"compartido",
         compartido::mapaDieta(d),
         conCifras({{"nombre", "Engorda"},
                    {"descripcion", "Corral 3"},
                    {"observaciones", "Sin urea"},
                    {"ubicacion", "Norte"},
                    {"uidRequerimiento", "r1"},
                    {"tipoGanado", "Ovinos"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mapa);
        const auto obtenidas = entradas(c.obtenido);
        // A fatal check, because the loop below indexes both lists by the same position. A wrong
        // count ends the whole test, so the cases after it are not compared.
        ASSERT_EQ(obtenidas.size(), c.esperado.size());
        for (std::size_t i = 0; i < obtenidas.size(); ++i) {
            EXPECT_EQ(obtenidas[i].first, c.esperado[i].first) << i;
            // Checked apart from the value, so that 6L turned into 6.0 is reported as a change of
            // kind.
            EXPECT_EQ(obtenidas[i].second.tipo(), c.esperado[i].second.tipo()) << obtenidas[i].first;
            EXPECT_EQ(obtenidas[i].second, c.esperado[i].second) << obtenidas[i].first;
        }
    }
}

}  // namespace
