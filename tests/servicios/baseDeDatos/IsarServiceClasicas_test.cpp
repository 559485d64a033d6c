// The classic diets in the local store: reads, single writes, the steps that copy feeds,
// requirements and whole diets, and storing a diet copy map all or nothing.
#include "modelos/Mensajes/copiaUserDieta.h"
#include "servicios/baseDeDatos/AlmacenLocalDePrueba.h"

using namespace ralvenix::pruebas;

namespace {

// The tests read and write through one service object, and bd gives them the same store without
// the service in between. The exact record counts they assert hold because each test starts on an
// empty store.
class IsarServiceClasicasTest : public AlmacenLocalDePrueba {
protected:
    IsarService s;

    // Returns what the service gives back, so the caller gets the assigned id. The 2024 date is
    // older than any stamp set during a run, which lets later tests check that fechaMod moved
    // forward. The mermas, agregarBS and pesoVivo are set to distinct values so that a copy shows
    // which fields it carries and which it resets.
    UserDieta crearDieta(std::optional<std::int64_t> idProductor, std::string nombre = "Dieta") {
        UserDieta d;
        d.nombre = std::move(nombre);
        d.fechaMod = FechaHora::local(2024, 5, 1);
        d.idProductor = idProductor;
        d.mermaVenta = 2.0;
        d.mermaCompra = 3.0;
        d.agregarBS = true;
        d.pesoVivo = 600;
        return esperar(s.createUserDieta(d));
    }
    // Carries no diet id; createReDieta and CambioRequeriment make the link to a diet.
    Requeriments requerimiento(std::string nombre) {
        Requeriments r;
        r.nombre = std::move(nombre);
        r.tipo = "GL";
        r.FDN = "30";
        return r;
    }
    // The tipo and databaseVersion values matter to the duplication test, which expects both to be
    // dropped while BH_kg is kept.
    void crearLinea(std::int64_t idDieta, std::string nombre) {
        AlimentosDietas l;
        l.idDieta = idDieta;
        l.nombre = std::move(nombre);
        l.tipo = {"Forraje"};
        l.BH_kg = 5;
        l.MS = 35;
        l.databaseVersion = 2;
        esperar(s.crearAlimDeDieta(l));
    }
};

}  // namespace

// An id that was never stored is an ordinary answer and not an error: reads of one record give
// nullopt, reads of many give an empty list, and none of them throws.
TEST_F(IsarServiceClasicasTest, LecturasVaciasDanNadaOListasVacias) {
    EXPECT_EQ(esperar(s.getDieta(5)), std::nullopt);
    EXPECT_EQ(esperar(s.getReqDietaByID(5)), std::nullopt);
    EXPECT_TRUE(esperar(s.getAllDietas()).empty());
    EXPECT_TRUE(esperar(s.getAllAlimentosDieta(5)).empty());
    EXPECT_TRUE(esperar(s.getAllDietasByProductorAndFilter(5)).empty());
    EXPECT_TRUE(esperar(s.getAllAlimentos()).empty());
}

TEST_F(IsarServiceClasicasTest, CrearDietaDevuelveSuIdYLasListasFiltranPorProductor) {
    const UserDieta a = crearDieta(7, "A");
    const UserDieta b = crearDieta(8, "B");
    const UserDieta c = crearDieta(7, "C");
    EXPECT_NE(a.id, kIdAutomatico);
    EXPECT_EQ(esperar(s.getDieta(b.id))->nombre, "B");
    // The ids are compared as a sequence, so this checks both the filter and the order: A before
    // C, with B of producer 8 left out.
    std::vector<std::int64_t> ids;
    for (const UserDieta& d : esperar(s.getAllDietasByProductorAndFilter(7))) ids.push_back(d.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{a.id, c.id}));
    EXPECT_EQ(esperar(s.getAllDietas()).size(), 3u);
}

TEST_F(IsarServiceClasicasTest, LineasSeGuardanActualizanYBorran) {
    const UserDieta d = crearDieta(1);
    crearLinea(d.id, "Maíz");
    crearLinea(d.id, "Alfalfa");
    // No diet has this id, yet the line is accepted. It is there to show that the next read
    // filters by idDieta: three lines are stored and two come back.
    crearLinea(d.id + 1, "Otra dieta");
    auto lineas = esperar(s.getAllAlimentosDieta(d.id));
    ASSERT_EQ(lineas.size(), 2u);
    // Changes a local copy only. The store sees the new weight through the call below, which is
    // why the lines are read again before the final checks.
    lineas[0].BH_kg = 9;
    esperar(s.alimentosDietasSetBHkgv2(lineas[0]));
    esperar(s.deleteAlimentoDieta(lineas[1].id));
    lineas = esperar(s.getAllAlimentosDieta(d.id));
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].BH_kg, 9);
}

TEST_F(IsarServiceClasicasTest, RequerimientosPorTipoDistinguenMayusculas) {
    // Writes the raw record straight into the collection with two fields only, so the read through
    // the service also has to cope with the other fields being absent.
    bd->escribir([&](plugins::IEscritura& e) {
        Mapa r{{"nombre", "Lactancia"}, {"tipo", "GL"}};
        e.poner("Requeriments", r);
    });
    EXPECT_EQ(esperar(s.getReqbyTipe("GL")).size(), 1u);
    EXPECT_TRUE(esperar(s.getReqbyTipe("gl")).empty());
}

TEST_F(IsarServiceClasicasTest, CambioRequerimentConservaElRegistroDeLaDieta) {
    const UserDieta d = crearDieta(1);
    esperar(s.createReDieta(requerimiento("Inicio"), d.id));
    RequerimentsDietas actual = *esperar(s.getReqDietaByID(d.id));
    EXPECT_EQ(actual.nombre, "Inicio");
    EXPECT_EQ(actual.idDieta, d.id);
    // The first argument supplies the new contents and the second says which stored record to
    // overwrite. The same id and a count of 1 show that the diet's record was replaced and no
    // second one was added beside it.
    const RequerimentsDietas cambiado = esperar(s.CambioRequeriment(requerimiento("Final"), actual));
    EXPECT_EQ(cambiado.id, actual.id);
    EXPECT_EQ(esperar(s.getReqDietaByID(d.id))->nombre, "Final");
    EXPECT_EQ(bd->contar("RequerimentsDietas"), 1);
}

TEST_F(IsarServiceClasicasTest, AnadirAlimentoSellaLaDietaYUsaLaVersionDeBaseDeDatos) {
    struct Caso {
        std::int64_t version;
        std::int64_t guardada;
    };
    // Version 0 is stored as 1, while 3 is stored unchanged. Each case creates its own diet, so
    // the expected single line holds in both rounds.
    for (const Caso& caso : {Caso{0, 1}, Caso{3, 3}}) {
        const UserDieta d = crearDieta(1);
        Alimentos a;
        a.nombre = "Sorgo";
        a.tipo = {"Grano"};
        a.MS = 88;
        esperar(s.setAlimetoToDieta(a, d.id, caso.version));
        const auto lineas = esperar(s.getAllAlimentosDieta(d.id));
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_EQ(lineas[0].databaseVersion, caso.guardada);
        EXPECT_EQ(lineas[0].MS, 88);
        EXPECT_EQ(lineas[0].tipo, a.tipo);
        // Here d is still the value from creation, dated 2024, so the diet must be read again to
        // see the stamp that adding a feed puts on it.
        EXPECT_TRUE(*d.fechaMod < *esperar(s.getDieta(d.id))->fechaMod);
    }
}

TEST_F(IsarServiceClasicasTest, AnadirAlimentoAUnaDietaInexistenteNoGuardaLaLinea) {
    // The count below is the point of the test: the call has to fail without leaving behind a line
    // that belongs to no diet.
    EXPECT_ANY_THROW(esperar(s.setAlimetoToDieta(Alimentos{}, 42, 1)));
    EXPECT_EQ(bd->contar("AlimentosDietas"), 0);
}

TEST_F(IsarServiceClasicasTest, DuplicarCopiaLaDietaSinMermasNiTiposDeLinea) {
    const UserDieta fuente = crearDieta(1, "Fuente");
    crearLinea(fuente.id, "Maíz");
    esperar(s.createReDieta(requerimiento("Inicio"), fuente.id));

    // Producer 9 replaces the source's producer 1. Name and live weight are carried over, and the
    // copy gets an id and a date of its own.
    const UserDieta copia = esperar(s.duplicateDieta(fuente.id, 9));
    EXPECT_NE(copia.id, fuente.id);
    EXPECT_EQ(copia.idProductor, 9);
    EXPECT_EQ(copia.nombre, "Fuente");
    EXPECT_EQ(copia.pesoVivo, 600);
    // The source holds 2.0, 3.0 and true in these three fields, so the zeros and the false show a
    // reset and not a copied value.
    EXPECT_EQ(copia.mermaVenta, 0.0);
    EXPECT_EQ(copia.mermaCompra, 0.0);
    EXPECT_EQ(copia.agregarBS, false);
    EXPECT_TRUE(*fuente.fechaMod < *copia.fechaMod);
    const auto lineas = esperar(s.getAllAlimentosDieta(copia.id));
    ASSERT_EQ(lineas.size(), 1u);
    // Of the line's fields, tipo {"Forraje"} and version 2 are lost in the copy, while the weight
    // of 5 survives.
    EXPECT_TRUE(lineas[0].tipo.empty());
    EXPECT_EQ(lineas[0].databaseVersion, std::nullopt);
    EXPECT_EQ(lineas[0].BH_kg, 5);
    EXPECT_EQ(esperar(s.getReqDietaByID(copia.id))->nombre, "Inicio");
    // Compares the whole stored record, so a duplication that touched the source, even just its
    // date, would fail here.
    EXPECT_EQ(*esperar(s.getDieta(fuente.id)), fuente);
}

TEST_F(IsarServiceClasicasTest, DuplicarSinDietaOSinRequerimientoFallaSinGuardar) {
    try {
        esperar(s.duplicateDieta(42, 1));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "La dieta clásica que se intentó duplicar no existe.");
    }
    // This diet exists but has no requirement record. The count of 1 is the source itself, so the
    // failed duplication left no partial copy.
    const UserDieta sinRequerimiento = crearDieta(1);
    EXPECT_ANY_THROW(esperar(s.duplicateDieta(sinRequerimiento.id, 1)));
    EXPECT_EQ(bd->contar("UserDieta"), 1);
}

TEST_F(IsarServiceClasicasTest, UnaCopiaSeGuardaEnteraBajoElProductor) {
    const UserDieta d = crearDieta(1, "Origen");
    crearLinea(d.id, "Maíz");
    crearLinea(d.id, "Alfalfa");
    esperar(s.createReDieta(requerimiento("Inicio"), d.id));
    const Mapa copia = CopiaUserDieta::toCopyFirestore(d, esperar(s.getAllAlimentosDieta(d.id)),
                                                       esperar(s.getReqDietaByID(d.id)));

    // The source belongs to producer 1 and the copy is stored under 7: the argument decides the
    // owner.
    EXPECT_TRUE(esperar(s.fromCopyFirestore_Bool(copia, 7)));
    const auto deSiete = esperar(s.getAllDietasByProductorAndFilter(7));
    ASSERT_EQ(deSiete.size(), 1u);
    const auto lineas = esperar(s.getAllAlimentosDieta(deSiete[0].id));
    ASSERT_EQ(lineas.size(), 2u);
    // Alfalfa was created second and is still second, so the copy keeps the order of the lines.
    EXPECT_EQ(lineas[1].nombre, "Alfalfa");
    EXPECT_EQ(esperar(s.getReqDietaByID(deSiete[0].id))->nombre, "Inicio");
}

TEST_F(IsarServiceClasicasTest, UnaCopiaConUnValorMaloTardioNoGuardaNada) {
    const UserDieta d = crearDieta(1);
    crearLinea(d.id, "Maíz");
    crearLinea(d.id, "Alfalfa");
    esperar(s.createReDieta(requerimiento("Inicio"), d.id));
    Mapa copia = CopiaUserDieta::toCopyFirestore(d, esperar(s.getAllAlimentosDieta(d.id)),
                                                 esperar(s.getReqDietaByID(d.id)));
    // The fault sits in the second line, after a valid diet and a valid first line, so a store
    // that wrote as it read would already have saved something. The counts below, 1, 2 and 1, are
    // just the source's own records.
    copia["Alimentos"].comoLista()[1].comoMapa()["MS"] = 35.0;  // a number where a text is read

    EXPECT_ANY_THROW(esperar(s.fromCopyFirestore_Bool(copia, 7)));
    EXPECT_EQ(bd->contar("UserDieta"), 1);
    EXPECT_EQ(bd->contar("AlimentosDietas"), 2);
    EXPECT_EQ(bd->contar("RequerimentsDietas"), 1);
}

TEST_F(IsarServiceClasicasTest, AlimentosRestauradosSeGuardanTodosONinguno) {
    Alimentos a;
    a.nombre = "Propio";
    const Mapa bueno = a.toMap();
    Mapa malo = bueno;
    malo["PS"] = "no es número";
    // The good feed comes first, so the count of 0 shows that it is not kept when a later one
    // fails.
    EXPECT_ANY_THROW(esperar(s.restaurarAlimentos({bueno, malo})));
    EXPECT_EQ(bd->contar("Alimentos"), 0);
    // The same map twice gives two records: this call does not look for feeds already stored.
    esperar(s.restaurarAlimentos({bueno, bueno}));
    const auto guardados = esperar(s.getAllAlimentos());
    ASSERT_EQ(guardados.size(), 2u);
    // The sample never sets this flag, yet the restored feed comes back marked as the user's own.
    EXPECT_TRUE(guardados[0].creadaUsuario);
}
