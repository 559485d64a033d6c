// Producers and farm records in the local store: stamps, links to the producer, the
// unique uid, the pushes to the cloud mirror and their order, the cascade delete and the
// all-or-nothing restore of a producer copy.
#include "modelos/Mensajes/copiaUserDieta.h"
#include "modelos/Productores/copiaProductor.h"
#include "servicios/baseDeDatos/AlmacenLocalDePrueba.h"

using namespace ralvenix::pruebas;

namespace {

// gtest builds a new fixture for each test, so the service starts afresh with it. The service is a
// member, constructed before SetUp runs.
class IsarServiceProductoresTest : public AlmacenLocalDePrueba {
protected:
    IsarService s;

    // Returns the producer as the service stored it. Callers must use this result, because the id
    // given by the store is in it and not in the local p. Creating a producer with a uid also logs
    // a push, which is why tests that compare the whole log clear it afterwards.
    Productor crearProductor(std::optional<std::string> uid, std::string nombre = "Granja") {
        Productor p;
        p.nombre = std::move(nombre);
        p.uid = std::move(uid);
        return esperar(s.createProductor(p));
    }
    // The 2001 date and the deleted mark are stale on purpose. A save that links the record to a
    // producer replaces both, and a save that cannot link leaves both, so either outcome can be
    // told from the values alone.
    Rumia rumia(std::optional<std::int64_t> idProductor, std::string uid = "") {
        Rumia r;
        r.idProductor = idProductor;
        r.uid = std::move(uid);
        r.fecha = FechaHora::local(2025, 2, 3);
        r.fechaActualizacion = FechaHora::utc(2001, 1, 1);
        r.eliminado = true;
        return r;
    }
};

}  // namespace

TEST_F(IsarServiceProductoresTest, CrearProductorLoSellaAhoraYLoSubeSinEsperar) {
    Productor p;
    p.nombre = "Granja";
    p.uid = "p1";
    p.fechaActualizacion = FechaHora::utc(2001, 1, 1);
    // Read before the call, so the new stamp can equal it but not precede it. The 2001 date set
    // above would fail that comparison if the service kept it.
    const FechaHora antes = FechaHora::ahoraUtc();
    const Productor guardado = esperar(s.createProductor(p));
    EXPECT_NE(guardado.id, kIdAutomatico);
    EXPECT_FALSE(guardado.fechaActualizacion < antes);
    EXPECT_EQ(esperar(s.getProductorByID(guardado.id))->nombre, "Granja");
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirProductor", "p1"}}));
}

// A null uid in the copy means "not known" and the stored one stays, while an empty text is a
// value and overwrites it. With "p1" stored, null leaves "p1" and "" leaves "".
TEST_F(IsarServiceProductoresTest, EditarConservaElUidGuardadoCuandoLaCopiaNoTiene) {
    struct Caso {
        std::optional<std::string> guardado;  // none: no stored producer under the id
        std::optional<std::string> enLaCopia;
        std::optional<std::string> queda;
    };
    for (const Caso& caso : {Caso{"p1", std::nullopt, "p1"}, Caso{"p1", "", ""}, Caso{std::nullopt, std::nullopt, std::nullopt}}) {
        Productor copia;
        if (caso.guardado) copia = crearProductor(caso.guardado);
        else copia.id = 999;
        copia.uid = caso.enLaCopia;
        copia.nombre = "Editado";
        esperar(s.editProductor(copia));
        const auto leido = esperar(s.getProductorByID(copia.id));
        ASSERT_TRUE(leido);
        EXPECT_EQ(leido->uid, caso.queda);
        EXPECT_EQ(leido->nombre, "Editado");
    }
}

// Three ways to have no producer to link to: no id at all, the id of a producer whose uid is null,
// and 4242, which no stored producer has. All end alike: the save succeeds, no uid is generated,
// and the caller's stamp and deleted mark are kept.
TEST_F(IsarServiceProductoresTest, UnRegistroSinProductorConUidSeGuardaSinVincularNiSellar) {
    const Productor sinUid = crearProductor(std::nullopt);
    SincronizadorDatosUsuario::registroDeSubidas().clear();
    for (std::optional<std::int64_t> idProductor : {std::optional<std::int64_t>(), std::optional<std::int64_t>(sinUid.id),
                                                    std::optional<std::int64_t>(4242)}) {
        const Rumia r = esperar(s.createRumia(rumia(idProductor)));
        EXPECT_EQ(r.uid, "");
        EXPECT_EQ(r.uidProductor, "");
        EXPECT_TRUE(r.eliminado);
        EXPECT_EQ(r.fechaActualizacion, FechaHora::utc(2001, 1, 1));
    }
    // Unlinked records all hold the empty uid; the unique index leaves them apart.
    EXPECT_EQ(bd->contar("Rumia"), 3);
    // Their pushes carry no uid, which the mirror writes nowhere.
    for (const Subida& subida : subidas()) EXPECT_EQ(subida.uid, "");
}

// The link needs the producer's uid, which the service looks up from the local id in the record.
// Linking also fills in an empty uid, clears the deleted mark and renews the stamp.
TEST_F(IsarServiceProductoresTest, UnRegistroDeProductorConUidSeVinculaSellaYSubeEsperando) {
    const Productor p = crearProductor("p1");
    SincronizadorDatosUsuario::registroDeSubidas().clear();
    const FechaHora antes = FechaHora::ahoraUtc();
    Rumia r = esperar(s.createRumia(rumia(p.id)));
    EXPECT_EQ(r.uidProductor, "p1");
    // The helper passed an empty uid, so these 20 characters were generated by the save.
    EXPECT_EQ(r.uid.size(), 20u);
    EXPECT_FALSE(r.eliminado);
    EXPECT_FALSE(r.fechaActualizacion < antes);

    // Saving it edited keeps its uid and local id and stamps it again.
    const std::string uid = r.uid;
    // r now carries the local id and uid from the first save, which is what makes the next
    // createRumia a replacement. The list below still has one record, not two.
    r.corral = std::vector<CorralRumia>{CorralRumia{}};
    const Rumia editado = esperar(s.createRumia(r));
    EXPECT_EQ(editado.uid, uid);
    EXPECT_EQ(editado.id, r.id);
    EXPECT_EQ(esperar(s.getAllRumiasProductor(p.id)).size(), 1u);
    // Both saves push under the same uid, so the edit reaches the mirror as the same record.
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirRumia", uid}, {"subirRumia", uid}}));
}

// The uid must be unique among records of a type even when they have no producer. The rejected
// save leaves the first record alone and logs no push, so nothing reaches the mirror for a record
// that was not stored.
TEST_F(IsarServiceProductoresTest, UnUidRepetidoSeRechazaSinGuardarNiSubir) {
    esperar(s.createScoreHeces([] { ScoreHeces r; r.uid = "u1"; return r; }()));
    SincronizadorDatosUsuario::registroDeSubidas().clear();
    ScoreHeces otro;
    otro.uid = "u1";
    EXPECT_THROW(esperar(s.createScoreHeces(otro)), plugins::ErrorUidDuplicado);
    EXPECT_EQ(bd->contar("ScoreHeces"), 1);
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceProductoresTest, BorrarUnRegistroMarcaLaNubeAntesYSoloSiTieneUid) {
    AnalisisDeDigestion conUid;
    // Set by hand because this record has no producer, and an unlinked save generates no uid.
    conUid.uid = "d1";
    conUid = esperar(s.createAnalisisDigestion(conUid));
    AnalisisDeDigestion sinUid = esperar(s.createAnalisisDigestion(AnalisisDeDigestion{}));
    SincronizadorDatosUsuario::registroDeSubidas().clear();

    esperar(s.deleteAnalisisDeDigestion(conUid.id));
    esperar(s.deleteAnalisisDeDigestion(sinUid.id));
    esperar(s.deleteAnalisisDeDigestion(12345));  // not stored: nothing to mark
    EXPECT_EQ(bd->contar("AnalisisDeDigestion"), 0);
    // Three deletes give one mark. The record without a uid is removed locally but has nothing to
    // name it in the cloud, and an id that is not stored is no error.
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirEliminacion:mediciones_digestion", "d1"}}));
}

TEST_F(IsarServiceProductoresTest, CadaTipoListaLosDeSuProductorYBorraEnSuTipoDeNube) {
    const Productor p = crearProductor("p1");
    SincronizadorDatosUsuario::registroDeSubidas().clear();
    SeparadorDeParticulas3 s3;
    s3.idProductor = p.id;
    SeparadorDeParticulas4 s4;
    s4.idProductor = p.id;
    CondicionCorporal cc;
    cc.idProductor = p.id;
    // Each result replaces the record passed in, since the deletes need the local id and the
    // expected log needs the generated uid.
    s3 = esperar(s.createSeparadorDeParticulas3(s3));
    s4 = esperar(s.createSeparadorDeParticulas4(s4));
    cc = esperar(s.createCondicionCorporal(cc));
    EXPECT_EQ(esperar(s.getAllSeparadorDeParticulas3Productor(p.id)).size(), 1u);
    EXPECT_EQ(esperar(s.getAllSeparadorDeParticulas4Productor(p.id)).size(), 1u);
    EXPECT_EQ(esperar(s.getAllCondicionCorporal(p.id)).size(), 1u);
    // No record of these two types was created, so their lists stay empty although the same
    // producer has records of three other types.
    EXPECT_TRUE(esperar(s.getAllScoreHeces(p.id)).empty());
    EXPECT_TRUE(esperar(s.getAllAnalisisDiestionProductor(p.id)).empty());
    esperar(s.deleteSeparador3(s3.id));
    esperar(s.deleteSeparador4(s4.id));
    esperar(s.deleteAnalisisCondicionCorporal(cc.id));
    // The comparison is ordered: three saves, then three marks, each naming the cloud collection
    // of its own type. A type wired to another's collection would show up here.
    EXPECT_EQ(subidas(), (std::vector<Subida>{
                             {"subirSeparador3", s3.uid},
                             {"subirSeparador4", s4.uid},
                             {"subirCondicionCorporal", cc.uid},
                             {"subirEliminacion:mediciones_separador3", s3.uid},
                             {"subirEliminacion:mediciones_separador4", s4.uid},
                             {"subirEliminacion:mediciones_condicion_corporal", cc.uid},
                         }));
}

// The cascade is checked against a second producer with a diet and a record of its own, which must
// both survive.
TEST_F(IsarServiceProductoresTest, BorrarUnProductorBorraLoSuyoYMarcaProductorYRegistros) {
    const Productor p = crearProductor("p1");
    const Productor otro = crearProductor("p2");
    UserDieta d;
    d.fechaMod = FechaHora::ahora();
    d.idProductor = p.id;
    d = esperar(s.createUserDieta(d));
    AlimentosDietas linea;
    // The feed line and the requirements know only the diet's id, not the producer's, so the
    // cascade has to reach them through the diet.
    linea.idDieta = d.id;
    esperar(s.crearAlimDeDieta(linea));
    esperar(s.createReDieta(Requeriments{}, d.id));
    UserDieta ajena = d;
    // ajena is a copy of the stored diet and still has its id. Without this reset it would be
    // saved under that same id instead of becoming a second diet.
    ajena.id = kIdAutomatico;
    ajena.idProductor = otro.id;
    esperar(s.createUserDieta(ajena));
    const Rumia r = esperar(s.createRumia(rumia(p.id)));
    const Rumia deOtro = esperar(s.createRumia(rumia(otro.id)));
    SincronizadorDatosUsuario::registroDeSubidas().clear();

    esperar(s.deleteProductor(p.id));
    EXPECT_EQ(esperar(s.getProductorByID(p.id)), std::nullopt);
    EXPECT_EQ(bd->contar("UserDieta"), 1);
    EXPECT_EQ(bd->contar("AlimentosDietas"), 0);
    EXPECT_EQ(bd->contar("RequerimentsDietas"), 0);
    EXPECT_EQ(esperar(s.getAllRumiasProductor(otro.id)).size(), 1u);
    EXPECT_EQ(bd->contar("Rumia"), 1);
    // The producer is marked first, then its farm record. The diet, its line and its requirements
    // are deleted without a mark.
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirEliminacion:productores", "p1"},
                                              {"subirEliminacion:mediciones_rumia", r.uid}}));
    EXPECT_NE(deOtro.uid, r.uid);
}

// The record is unlinked but keeps the producer's local id, and the cascade finds it by that id.
// Neither has a uid, so both vanish locally with no mark.
TEST_F(IsarServiceProductoresTest, BorrarUnProductorSinUidNoMarcaNada) {
    const Productor p = crearProductor(std::nullopt);
    esperar(s.createRumia(rumia(p.id)));
    SincronizadorDatosUsuario::registroDeSubidas().clear();
    esperar(s.deleteProductor(p.id));
    EXPECT_EQ(bd->contar("Productor"), 0);
    EXPECT_EQ(bd->contar("Rumia"), 0);
    EXPECT_TRUE(subidas().empty());
}

namespace {

// Goes through the app's own export, so the restore tests read the format it writes. The producer
// gets no uid here; a test that needs one puts it in the map.
Mapa copiaDeProductor(const std::vector<Rumia>& rumias, const std::vector<Mapa>& dietas) {
    Productor p;
    p.nombre = "Restaurada";
    RegistrosDeCampo registros;
    registros.rumia = rumias;
    return CopiaProductor::toFirestore(p, dietas, registros);
}

Mapa copiaDeDieta() {
    UserDieta d;
    d.fechaMod = FechaHora::local(2024, 1, 1);
    d.nombre = "Clásica";
    AlimentosDietas l;
    l.nombre = "Maíz";
    return CopiaUserDieta::toCopyFirestore(d, {l}, RequerimentsDietas(kIdAutomatico));
}

}  // namespace

TEST_F(IsarServiceProductoresTest, RestaurarUnaCopiaGuardaProductorDietasYRegistrosBajoElNuevoId) {
    Rumia r = rumia(99, "r1");
    // Both links in the copy are out of date, id 99 and this uid. The restore must replace them
    // with the new producer's id and "p9", while the record's own uid "r1" stays.
    r.uidProductor = "viejo";
    Mapa copia = copiaDeProductor({r}, {copiaDeDieta()});
    copia["uid"] = "p9";
    EXPECT_TRUE(esperar(s.fromFirestore(copia)));

    const auto productores = esperar(s.getAllProductores());
    ASSERT_EQ(productores.size(), 1u);
    const Productor& p = productores[0];
    EXPECT_EQ(p.uid, "p9");
    const auto dietas = esperar(s.getAllDietasByProductorAndFilter(p.id));
    ASSERT_EQ(dietas.size(), 1u);
    // The line and the requirements are found by the restored diet's new id, so they were attached
    // to it again on the way in.
    EXPECT_EQ(esperar(s.getAllAlimentosDieta(dietas[0].id)).size(), 1u);
    EXPECT_TRUE(esperar(s.getReqDietaByID(dietas[0].id)));
    const auto rumias = esperar(s.getAllRumiasProductor(p.id));
    ASSERT_EQ(rumias.size(), 1u);
    EXPECT_EQ(rumias[0].uid, "r1");
    EXPECT_EQ(rumias[0].uidProductor, "p9");  // linked: the restored producer has a uid
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirProductor", "p9"}, {"subirRumia", "r1"}}));
}

TEST_F(IsarServiceProductoresTest, UnaCopiaQueFallaEnMedioNoGuardaNada) {
    const Mapa copia = copiaDeProductor({rumia(99, "r1")}, {copiaDeDieta()});
    // This first restore succeeds and is the baseline: the counts of 1 at the end are its records,
    // and a partial write by a later attempt would raise one of them.
    ASSERT_TRUE(esperar(s.fromFirestore(copia)));
    SincronizadorDatosUsuario::registroDeSubidas().clear();

    // Again: the record's uid is already held, so its write fails after the producer and
    // the diet were written in the same transaction.
    EXPECT_THROW(esperar(s.fromFirestore(copia)), plugins::ErrorUidDuplicado);
    // A bad value late in the copy fails before anything is written.
    Mapa mala = copiaDeProductor({rumia(99, "r2")}, {copiaDeDieta()});
    // A number where the date belongs. The record uses "r2" so that a repeated uid cannot be the
    // cause of this failure.
    mala["rumia"].comoLista()[0].comoMapa()["fecha"] = 5.0;
    EXPECT_ANY_THROW(esperar(s.fromFirestore(mala)));
    Mapa sinLista = copia;
    sinLista.quitar("condicionCorporal");
    EXPECT_ANY_THROW(esperar(s.fromFirestore(sinLista)));

    EXPECT_EQ(bd->contar("Productor"), 1);
    EXPECT_EQ(bd->contar("UserDieta"), 1);
    EXPECT_EQ(bd->contar("AlimentosDietas"), 1);
    EXPECT_EQ(bd->contar("Rumia"), 1);
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceProductoresTest, LosDatosSobrevivenAReabrir) {
    const Productor p = crearProductor("p1");
    const Rumia r = esperar(s.createRumia(rumia(p.id)));
    cerrar();
    abrir();
    // The reads use a service built after the reopening, not s, which dates from before the close.
    IsarService otra;
    EXPECT_EQ(esperar(otra.getProductorByID(p.id))->uid, "p1");
    const auto rumias = esperar(otra.getAllRumiasProductor(p.id));
    ASSERT_EQ(rumias.size(), 1u);
    EXPECT_EQ(rumias[0].uid, r.uid);
    EXPECT_EQ(rumias[0].fecha, r.fecha);
}
