// How the diets viewer reads another user's documents and orders the reads of its feeds,
// as tables: numbers, dates, the diet reader, the list shown, the batches of ten ids, and
// the feeds a download stores.
#include <gtest/gtest.h>

#include "base/ErrorLecturaMapa.h"
#include "pantallas/NuevasPantallas/visorDietas/LecturaDietaRemota.h"

using namespace ralvenix;
using namespace ralvenix::visorDietas;

namespace {

TEST(LecturaDietaRemota, Numeros) {
    const std::pair<Valor, double> casos[] = {
        {Valor(12), 12.0},         {Valor(2.5), 2.5},        {Valor("3,5"), 3.5},  {Valor("1.234,5"), 0.0},
        {Valor(), 0.0},            {Valor("abc"), 0.0},      {Valor(" 7 "), 7.0},  {Valor(true), 0.0},
        {Valor("-0,25"), -0.25},
    };
    for (const auto& [v, esperado] : casos) EXPECT_EQ(numeroFirestore(&v), esperado) << v.aTexto();
    EXPECT_EQ(numeroFirestore(nullptr), 0.0);
}

TEST(LecturaDietaRemota, Fechas) {
    const FechaHora cero = FechaHora::utc(1970, 1, 1);
    const std::pair<Valor, FechaHora> casos[] = {
        {Valor(MarcaTiempo::desdeMicrosegundos(FechaHora::utc(2024, 5, 2, 3, 4, 5).microsegundosDesdeEpoca())),
         FechaHora::utc(2024, 5, 2, 3, 4, 5)},
        {Valor("2024-05-02T03:04:05Z"), FechaHora::utc(2024, 5, 2, 3, 4, 5)},
        {Valor("no es fecha"), cero},
        {Valor(), cero},
    };
    for (const auto& [v, esperada] : casos) {
        const FechaHora f = fechaFirestore(&v);
        EXPECT_TRUE(f.mismoInstante(esperada)) << v.aTexto();
        EXPECT_TRUE(f.esUtc());
    }
}

TEST(LecturaDietaRemota, DietaConValoresPorDefectoYLineasDeMapas) {
    const Mapa m{{"nombre", "Engorda"},
                 {"eliminado", "true"},  // only the boolean true deletes
                 {"tipoGanado", "Ovinos"},
                 {"numeroDeAnimales", -12.9},
                 {"diasEnFase", "40,7"},
                 {"precioLeche", "8,5"},
                 {"ingredientes", Lista{Mapa{{"uidAlimento", "a1"}, {"kgBH", "2,5"}}, Valor(3), Mapa{{"costoKg", 4}}}}};
    const ModeloDieta d = dietaDesdeFirestore(m, "doc1");
    EXPECT_EQ(d.uid, "doc1");
    EXPECT_EQ(d.nombre, "Engorda");
    EXPECT_EQ(d.descripcion, "");
    EXPECT_FALSE(d.eliminado);
    EXPECT_EQ(d.tipoGanado, EnumTipoGanado::Ovinos);
    EXPECT_EQ(d.numeroDeAnimales, -12);
    EXPECT_EQ(d.diasEnFase, 40);
    EXPECT_EQ(d.precioLeche, 8.5);
    ASSERT_EQ(d.ingredientes.size(), 2u);
    EXPECT_EQ(d.ingredientes[0]->kgBH, 2.5);
    EXPECT_EQ(d.ingredientes[1]->uidAlimento, "");
    EXPECT_EQ(d.ingredientes[1]->costoKg, 4);
    EXPECT_TRUE(d.fechaActualizacion.mismoInstante(FechaHora::utc(1970, 1, 1)));

    EXPECT_EQ(dietaDesdeFirestore({{"tipoGanado", "ovinos"}}, "x").tipoGanado, EnumTipoGanado::GanadoLechero);
    EXPECT_TRUE(dietaDesdeFirestore({{"eliminado", true}}, "x").eliminado);
    EXPECT_TRUE(dietaDesdeFirestore({{"ingredientes", Valor()}}, "x").ingredientes.empty());
    EXPECT_THROW(dietaDesdeFirestore({{"ingredientes", "a1"}}, "x"), ErrorLecturaMapa);
}

TEST(LecturaDietaRemota, DietasMasRecientesPrimeroSinBorradas) {
    std::vector<ModeloDieta> dietas(4);
    const int dias[] = {3, 9, 5, 7};
    for (int i = 0; i < 4; ++i) {
        dietas[i].uid = "d" + std::to_string(i);
        dietas[i].fechaActualizacion = FechaHora::utc(2024, 1, dias[i]);
    }
    dietas[1].eliminado = true;
    std::vector<std::string> orden;
    for (const auto& d : dietasParaMostrar(dietas)) orden.push_back(d.uid);
    EXPECT_EQ(orden, (std::vector<std::string>{"d3", "d2", "d0"}));
}

ModeloDieta dietaDe(std::initializer_list<std::string> uids) {
    ModeloDieta d;
    for (const auto& u : uids) d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{u}));
    return d;
}

ModeloAlimentoBase concentradoDe(const std::string& uid, int ingredientes, const std::string& prefijo) {
    ModeloAlimentoBase c;
    c.uid = uid;
    c.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    for (int i = 0; i < ingredientes; ++i) c.ingredientesConcentrado.push_back({prefijo + std::to_string(i)});
    return c;
}

TEST(LecturaDietaRemota, LotesDeDiez) {
    ModeloDieta plana;
    for (int i = 0; i < 12; ++i) plana.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"f" + std::to_string(i)}));
    plana.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"f3"}));  // repeated
    plana.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{""}));    // empty
    RecorridoAlimentos r(plana);
    std::vector<std::size_t> tamanos;
    for (auto lote = r.siguienteLote(); !lote.empty(); lote = r.siguienteLote()) tamanos.push_back(lote.size());
    EXPECT_EQ(tamanos, (std::vector<std::size_t>{10, 2}));

    // A concentrate naming 13 feeds: 1, then 10 and 3.
    RecorridoAlimentos c(dietaDe({"c"}));
    tamanos.clear();
    for (auto lote = c.siguienteLote(); !lote.empty(); lote = c.siguienteLote()) {
        tamanos.push_back(lote.size());
        if (lote == std::vector<std::string>{"c"}) {
            auto conc = concentradoDe("c", 13, "i");
            conc.ingredientesConcentrado.push_back({"c"});  // already asked: not again
            c.agregarIngredientes(conc);
        }
    }
    EXPECT_EQ(tamanos, (std::vector<std::size_t>{1, 10, 3}));
    EXPECT_EQ(c.preguntados().size(), 14u);
}

TEST(LecturaDietaRemota, AlimentosQueGuardaUnaDescarga) {
    AlimentosPorUid alimentos;
    alimentos["a"] = ModeloAlimentoBase{};
    alimentos["c"] = concentradoDe("c", 0, "");
    alimentos["c"].ingredientesConcentrado = {{"b"}, {"c2"}, {"a"}};
    alimentos["c2"] = concentradoDe("c2", 0, "");
    alimentos["c2"].ingredientesConcentrado = {{"d"}, {"falta"}};
    alimentos["b"] = ModeloAlimentoBase{};
    alimentos["d"] = ModeloAlimentoBase{};
    EXPECT_EQ(uidsAlimentosParaGuardar(dietaDe({"c", "a", "sinPerfil"}), alimentos),
              (std::vector<std::string>{"c", "a", "b", "c2", "d"}));

    ModeloAlimentoBase compartido;  // shared catalogue, plain
    EXPECT_FALSE(propioAlDescargar(compartido, false));
    EXPECT_TRUE(propioAlDescargar(compartido, true));
    EXPECT_TRUE(propioAlDescargar(alimentos["c"], false));
    compartido.creacionUsuario = true;
    EXPECT_TRUE(propioAlDescargar(compartido, false));
}

}  // namespace
