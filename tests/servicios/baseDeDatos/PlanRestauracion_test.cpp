// Which stored record each record of a backup replaces.
#include <gtest/gtest.h>

#include "servicios/baseDeDatos/PlanRestauracion.h"

using namespace ralvenix;
using namespace ralvenix::copiaSeguridad;

namespace {

// Runs planificar on small hand-built backups and checks the ids it writes into them. Each backup
// record goes in with kIdAutomatico and comes out either with the id of the stored record it
// replaces or still with kIdAutomatico, which marks it as new. The first test takes one producer
// at a time through the ways of finding its match; the second puts repeated records in one backup
// to see that a stored id is handed out once.
Productor productor(std::int64_t id, std::optional<std::string> uid, std::string nombre) {
    Productor p;
    p.id = id;
    p.uid = std::move(uid);
    p.nombre = std::move(nombre);
    return p;
}

// A non-empty uidDeSusRegistros adds one rumia record that names that producer uid, so a producer
// without a uid of its own can still be recognised through its records.
CopiaProductor::Leida enLaCopia(std::optional<std::string> uid, std::string nombre, std::string uidDeSusRegistros = "") {
    CopiaProductor::Leida p;
    p.productor = productor(kIdAutomatico, std::move(uid), std::move(nombre));
    if (!uidDeSusRegistros.empty()) {
        Rumia r;
        r.uid = "r";
        r.uidProductor = uidDeSusRegistros;
        p.registros.rumia = {r};
    }
    return p;
}

UserDieta dieta(std::int64_t id, std::optional<std::int64_t> idProductor, std::string nombre, int dia) {
    UserDieta d;
    d.id = id;
    d.idProductor = idProductor;
    d.nombre = std::move(nombre);
    d.fechaMod = FechaHora::local(2024, 1, dia);
    return d;
}

// Producer 2 has no uid while 1 and 3 do; the name cases depend on that difference, so giving 2 a
// uid would change what they test.
EstadoLocal estado() {
    EstadoLocal local;
    local.productores = {productor(1, "p1", "A"), productor(2, std::nullopt, "B"), productor(3, "p3", "C")};
    return local;
}

}  // namespace

TEST(PlanRestauracion, UnProductorSeEncuentraPorUidYSiNoPorSuHuellaCuandoUnoNoTieneUid) {
    struct Caso {
        const char* nombre;
        CopiaProductor::Leida p;
        std::int64_t reemplaza;
        // The uid may come from either side: the stored p3 fills in a backup without one, and the
        // backup's pX stays when stored producer 2 has none.
        std::optional<std::string> uidQueda;
    };
    // In the fifth case the name C points to producer 3, but pX and p3 are both present and
    // differ, so it counts as another producer and stays new.
    const Caso casos[] = {
        {"uid, aunque cambió el nombre", enLaCopia("p1", "Otro"), 1, "p1"},
        {"uid de sus registros", enLaCopia(std::nullopt, "Otro", "p3"), 3, "p3"},
        {"huella, sin uid en la copia", enLaCopia(std::nullopt, "C"), 3, "p3"},
        {"huella, sin uid guardado", enLaCopia("pX", "B"), 2, "pX"},
        {"huella con dos uid distintos", enLaCopia("pX", "C"), kIdAutomatico, "pX"},
        {"nada igual", enLaCopia(std::nullopt, "Z"), kIdAutomatico, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CopiaLeida copia;
        copia.productores = {caso.p};
        planificar(copia, estado());
        EXPECT_EQ(copia.productores[0].productor.id, caso.reemplaza);
        EXPECT_EQ(copia.productores[0].productor.uid, caso.uidQueda);
    }
}

TEST(PlanRestauracion, CadaRegistroGuardadoSeReemplazaUnaSolaVez) {
    EstadoLocal local = estado();
    // Diets 10 and 11 share name and date and differ only in producer, so the backup's D can reach
    // 10 only after its producer has been matched to 2.
    local.dietas = {dieta(10, 2, "D", 1), dieta(11, 3, "D", 1), dieta(12, std::nullopt, "Suelta", 1)};
    Rumia guardada;
    guardada.id = 20;
    guardada.uid = "r1";
    guardada.idProductor = 3;  // under another producer than in the backup
    local.registros.rumia = {guardada};
    Alimentos propio;
    propio.id = 30;
    propio.nombre = "Propio";
    local.alimentosPropios = {propio};

    CopiaLeida copia;
    CopiaProductor::Leida b1 = enLaCopia(std::nullopt, "B");
    UserDietaResult d{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    d.dieta = dieta(kIdAutomatico, std::nullopt, "D", 1);
    UserDietaResult otraVersion = d;
    otraVersion.dieta.fechaMod = FechaHora::local(2024, 1, 2);
    // The first d takes id 10, its twin finds 10 used, and otraVersion is dated the 2nd instead of
    // the 1st, so it matches nothing.
    b1.dietas = {d, d, otraVersion};
    Rumia r1;
    r1.uid = "r1";
    b1.registros.rumia = {r1, r1};
    copia.productores = {b1, enLaCopia(std::nullopt, "B")};
    UserDietaResult suelta{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    suelta.dieta = dieta(kIdAutomatico, std::nullopt, "Suelta", 1);
    copia.dietasSinProductor = {suelta};
    copia.alimentos = {propio, propio};
    // The copies of propio arrive with id 30; without this reset the check for 30 would pass even
    // if planificar did nothing.
    for (Alimentos& a : copia.alimentos) a.id = kIdAutomatico;

    planificar(copia, local);

    const auto& p = copia.productores;
    EXPECT_EQ(p[0].productor.id, 2);
    EXPECT_EQ(p[1].productor.id, kIdAutomatico);  // producer 2 is taken already
    // Only producer 2's diet of that name and date; the other version is new.
    EXPECT_EQ(p[0].dietas[0].dieta.id, 10);
    EXPECT_EQ(p[0].dietas[1].dieta.id, kIdAutomatico);
    EXPECT_EQ(p[0].dietas[2].dieta.id, kIdAutomatico);
    // By uid, whatever producer holds it now.
    EXPECT_EQ(p[0].registros.rumia[0].id, 20);
    EXPECT_EQ(p[0].registros.rumia[1].id, kIdAutomatico);
    EXPECT_EQ(copia.dietasSinProductor[0].dieta.id, 12);
    EXPECT_EQ(copia.alimentos[0].id, 30);
    EXPECT_EQ(copia.alimentos[1].id, kIdAutomatico);
}
