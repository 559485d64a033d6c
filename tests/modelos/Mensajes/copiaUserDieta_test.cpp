/*
 * Pins down how the copy of a diet is read: which damaged maps are refused and with what key and
 * reason, in what order problems are reported, and which odd values are still accepted. The tests
 * start from one valid fixture and change a value or two in it by path, so each outcome can be
 * traced to that change. Failures are checked through the ErrorLecturaMapa thrown, successes
 * through the fields of the UserDietaResult. The order checks matter because reading stops at the
 * first bad key.
 */
#include "modelos/Mensajes/copiaUserDieta.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modelos/CasosDeLectura.h"

namespace ralvenix {
namespace {

using namespace ralvenix::pruebas;

Mapa copiaDietaValida() { return mapaFixture("modelos/copiaUserDieta.json"); }

// Reads with no producer, for the tests where the owner plays no part.
UserDietaResult leer(const Mapa& m) { return CopiaUserDieta::fromCopyFirestore(m, std::nullopt); }

TEST(CopiaUserDietaLectura, fallaEnLaPrimeraClaveMala) {
    // Each row gives the path to change, the new value or kQuitar to remove the key, then the key
    // and the reason the error must carry. For pesoVivo, the number 600.0 is kTipo because text is
    // expected, while the text "12,5" is kFormato because it does not parse. fechaMod and
    // enRevision give kFormato even when missing. Keys inside a list are reported with their
    // index, as in "Alimentos[0].tipo[1]".
    comprobarFallos(copiaDietaValida(), [](const Mapa& m) { leer(m); },
                    {
                        {"Requerimiento", kQuitar, "Requerimiento", kTipo},
                        {"Requerimiento", Valor("PC"), "Requerimiento", kTipo},
                        {"Alimentos", Valor(), "Alimentos", kTipo},
                        {"Alimentos", Valor(Mapa{}), "Alimentos", kTipo},
                        {"fechaMod", kQuitar, "fechaMod", kFormato},
                        {"fechaMod", Valor("ayer"), "fechaMod", kFormato},
                        {"fechaMod", Valor(20240703), "fechaMod", kFormato},
                        {"enRevision", Valor("True"), "enRevision", kFormato},
                        {"enRevision", kQuitar, "enRevision", kFormato},
                        {"pesoVivo", Valor("12,5"), "pesoVivo", kFormato},
                        {"pesoVivo", Valor(""), "pesoVivo", kFormato},
                        {"pesoVivo", Valor(600.0), "pesoVivo", kTipo},
                        {"CMS", kQuitar, "CMS", kTipo},
                        {"FDA", Valor(), "FDA", kTipo},
                        {"NumeroAnimales", Valor("50.0"), "NumeroAnimales", kFormato},
                        {"NumeroAnimales", Valor(50), "NumeroAnimales", kTipo},
                        {"NumeroAnimales", Valor("99999999999999999999"), "NumeroAnimales", kFormato},
                        {"DiasEnFase", kQuitar, "DiasEnFase", kTipo},
                        {"ubicacion", kQuitar, "ubicacion", kTipo},
                        {"ubicacion", Valor(5), "ubicacion", kTipo},
                        {"mermaVenta", Valor(), "mermaVenta", kTipo},
                        {"mermaCompra", Valor("dos"), "mermaCompra", kFormato},
                        {"agregarBS", Valor("True"), "agregarBS", kFormato},
                        {"agregarBS", Valor(1), "agregarBS", kFormato},
                        {"Requerimiento.PC", Valor(16), "Requerimiento.PC", kTipo},
                        {"Requerimiento.Ca", Valor(0.8), "Requerimiento.Ca", kTipo},
                        {"Alimentos", Valor(Lista{Valor("linea")}), "Alimentos[0]", kTipo},
                        {"Alimentos[2].MS", Valor(35), "Alimentos[2].MS", kTipo},
                        {"Alimentos[0].PC", Valor("ocho"), "Alimentos[0].PC", kFormato},
                        {"Alimentos[0].tipo", kQuitar, "Alimentos[0].tipo", kTipo},
                        {"Alimentos[0].tipo", Valor(Lista{Valor("a"), Valor(5)}), "Alimentos[0].tipo[1]", kTipo},
                        {"Alimentos[0].nombre", Valor(5), "Alimentos[0].nombre", kTipo},
                        {"Alimentos[1].databaseVersion", Valor(3), "Alimentos[1].databaseVersion", kTipo},
                        {"Alimentos[1].databaseVersion", Valor("3.0"), "Alimentos[1].databaseVersion", kFormato},
                    });
}

TEST(CopiaUserDietaLectura, contenedoresAntesQueLaDieta) {
    // A bad diet key and a missing requirement: the requirement is reported.
    Mapa m = con(con(copiaDietaValida(), "pesoVivo", Valor("x")), "Requerimiento", kQuitar);
    try {
        leer(m);
        // Reached only if the read did not throw; without it, an accepted bad map would pass
        // unnoticed.
        FAIL();
    } catch (const ErrorLecturaMapa& e) {
        EXPECT_EQ(e.clave(), "Requerimiento");
    }
}

// Both losses are bad, so the key reported reveals which one is read first. Swapping the two reads
// would change the error that callers see.
TEST(CopiaUserDietaLectura, mermaCompraSeLeeAntesQueMermaVenta) {
    Mapa m = con(con(copiaDietaValida(), "mermaVenta", Valor("x")), "mermaCompra", Valor("y"));
    try {
        leer(m);
        FAIL();
    } catch (const ErrorLecturaMapa& e) {
        EXPECT_EQ(e.clave(), "mermaCompra");
    }
}

// A diet just read is not stored yet: it and its requirement carry kIdAutomatico, and its feed
// lines have no diet id. The producer is whatever the caller passed, here 7.
TEST(CopiaUserDietaLectura, resultadoSinGuardar) {
    const auto r = CopiaUserDieta::fromCopyFirestore(copiaDietaValida(), 7);
    EXPECT_EQ(r.dieta.id, kIdAutomatico);
    EXPECT_EQ(r.dieta.idProductor, 7);
    EXPECT_EQ(r.requerimiento.idDieta, kIdAutomatico);
    EXPECT_EQ(r.requerimiento.nombre, "Vacas en producción alta");
    // The lines below index up to alimentos[2], so a wrong size has to end the test.
    ASSERT_EQ(r.alimentos.size(), 3u);
    EXPECT_EQ(r.alimentos[0].nombre, "Ensilado de maíz");
    EXPECT_EQ(r.alimentos[0].databaseVersion, 3);
    EXPECT_EQ(r.alimentos[2].MS, 99.0);
    for (const auto& l : r.alimentos) EXPECT_EQ(l.idDieta, std::nullopt);
    EXPECT_EQ(r.dieta.nombre, "Lecheras julio");
    EXPECT_EQ(r.dieta.descripcion, "null");  // an absent description travels as "null"
    EXPECT_EQ(r.dieta.NumeroAnimales, 50);
    EXPECT_EQ(r.dieta.mermaCompra, 2.5);
    EXPECT_EQ(r.dieta.agregarBS, true);
    // Without a producer from the caller the diet has none; nothing in the map fills it in.
    EXPECT_EQ(CopiaUserDieta::fromCopyFirestore(copiaDietaValida(), std::nullopt).dieta.idProductor, std::nullopt);
}

// Unusual values that must still be read, each with the result it gives. This is the counterpart
// of the failure table above, so loosening or tightening a reader usually means moving a row from
// one to the other.
TEST(CopiaUserDietaLectura, valoresQueAcepta) {
    const Mapa v = copiaDietaValida();
    // Date text without a zone is read as local time, whether it has a space or a T in the middle.
    // The same text ending in Z is UTC.
    const FechaHora local = FechaHora::local(2024, 7, 3, 8, 15, 30);
    struct Caso {
        const char* ruta;
        std::optional<Valor> valor;
        std::function<void(const UserDietaResult&)> comprobar;
    };
    // A missing key is not the same as a null one: without mermaVenta the loss is 0.0, but a null
    // there is refused in the failure table. Missing diet texts become the word "null", whereas
    // missing requirement texts become empty. Whole numbers may have spaces around them and be
    // hexadecimal, so " 0x1F " gives 16 + 15 = 31, and " -2.5e2 " gives -250.
    const std::vector<Caso> casos{
        {"mermaCompra", kQuitar, [](auto& r) { EXPECT_EQ(r.dieta.mermaCompra, 0.0); }},
        {"mermaVenta", kQuitar, [](auto& r) { EXPECT_EQ(r.dieta.mermaVenta, 0.0); }},
        {"agregarBS", kQuitar, [](auto& r) { EXPECT_EQ(r.dieta.agregarBS, false); }},
        {"agregarBS", Valor("true"), [](auto& r) { EXPECT_EQ(r.dieta.agregarBS, true); }},
        {"agregarBS", Valor("false"), [](auto& r) { EXPECT_EQ(r.dieta.agregarBS, false); }},
        {"enRevision", Valor(true), [](auto& r) { EXPECT_TRUE(r.dieta.enRevision); }},
        {"nombre", kQuitar, [](auto& r) { EXPECT_EQ(r.dieta.nombre, "null"); }},
        {"tipo", kQuitar, [](auto& r) { EXPECT_EQ(r.dieta.tipo, "null"); }},
        {"nota", Valor(12), [](auto& r) { EXPECT_EQ(r.dieta.nota, "12"); }},
        {"idDeRevision", Valor(), [](auto& r) { EXPECT_EQ(r.dieta.idDeRevision, "null"); }},
        {"NumeroAnimales", Valor(" 0x1F "), [](auto& r) { EXPECT_EQ(r.dieta.NumeroAnimales, 31); }},
        {"pesoVivo", Valor(" -2.5e2 "), [](auto& r) { EXPECT_EQ(r.dieta.pesoVivo, -250.0); }},
        {"pesoVivo", Valor("NaN"), [](auto& r) { EXPECT_TRUE(std::isnan(r.dieta.pesoVivo)); }},
        {"fechaMod", Valor("2024-07-03 08:15:30.000"), [&](auto& r) { EXPECT_EQ(r.dieta.fechaMod, local); }},
        {"fechaMod", Valor("2024-07-03 08:15:30.000Z"),
         [](auto& r) { EXPECT_EQ(r.dieta.fechaMod, FechaHora::utc(2024, 7, 3, 8, 15, 30)); }},
        {"fechaMod", Valor("2024-07-03T08:15:30.000"), [&](auto& r) { EXPECT_EQ(r.dieta.fechaMod, local); }},
        {"Requerimiento", Valor(Mapa{}),
         [](auto& r) { EXPECT_EQ(r.requerimiento, RequerimentsDietas(kIdAutomatico)); }},
        {"Requerimiento.FAD", kQuitar, [](auto& r) { EXPECT_EQ(r.requerimiento.FAD, ""); }},
        {"Requerimiento.PC", Valor(), [](auto& r) { EXPECT_EQ(r.requerimiento.PC, ""); }},
        {"Alimentos", Valor(Lista{}), [](auto& r) { EXPECT_TRUE(r.alimentos.empty()); }},
        {"Alimentos[0].databaseVersion", kQuitar, [](auto& r) { EXPECT_EQ(r.alimentos[0].databaseVersion, 0); }},
        {"Alimentos[0].nombre", Valor(), [](auto& r) { EXPECT_EQ(r.alimentos[0].nombre, std::nullopt); }},
        {"Alimentos[0].MS", Valor("35"), [](auto& r) { EXPECT_EQ(r.alimentos[0].MS, 35.0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        // Each case changes the untouched valid map, so no case depends on those before it.
        c.comprobar(leer(con(v, c.ruta, c.valor)));
    }
}

}  // namespace
}  // namespace ralvenix
