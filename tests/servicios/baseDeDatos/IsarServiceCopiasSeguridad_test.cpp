// Backups through the store service, on an embedded cloud backend: the document written,
// the limit of seven and a refused write; the four restores done twice, on top of local
// data, and with documents that cannot be restored.
#include <algorithm>

#include "apoyo/DietaClasicaDeMuestra.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "servicios/NubeEmbebida.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/AlmacenLocalDePrueba.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix::pruebas;
namespace cs = ralvenix::copiaSeguridad;

namespace {

// A feed with propio true is the user's own and goes into a backup; one with false stands for the
// catalogue, which backups leave out and wipes leave in place.
Alimentos alimentoDeCopia(std::string nombre, double ms, bool propio = true) {
    Alimentos a;
    a.nombre = std::move(nombre);
    a.MS = ms;
    a.creadaUsuario = propio;
    return a;
}

using ralvenix::pruebas::dietaClasicaDeMuestra;
using ralvenix::pruebas::mapaDeDietaClasica;

// An empty uid also leaves uidProductor empty, which makes the unlinked record used below. The day
// lands in January 2025 and shows up in contenido(), so a changed day reveals whether a record was
// overwritten.
Rumia rumia(std::string uid, int dia) {
    Rumia r;
    r.uid = std::move(uid);
    r.uidProductor = r.uid.empty() ? "" : "pA";
    r.fecha = FechaHora::local(2025, 1, dia);
    return r;
}

// Producer A (uid pA) with a diet, a linked and an unlinked rumination record; producer B
// without uid, with a diet; one own feed.
Mapa copiaActual() {
    cs::ProductorConSusDatos a;
    a.productor.nombre = "Granja A";
    a.productor.uid = "pA";
    a.dietas = {mapaDeDietaClasica(dietaClasicaDeMuestra("Dieta A"))};
    a.registros.rumia = {rumia("rA", 1), rumia("", 2)};
    cs::ProductorConSusDatos b;
    b.productor.nombre = "Granja B";
    // Without a uid, B can be recognised only by its ordinary data, such as its name and this mail
    // address.
    b.productor.correo = "b@granja.mx";
    b.dietas = {mapaDeDietaClasica(dietaClasicaDeMuestra("Dieta B"))};
    return cs::documento({{a, b}, {alimentoDeCopia("Propio", 30)}}, FechaHora::ahoraUtc());
}

// The older format has its diets and feeds at the top level and no producers, version or date, so
// a diet restored from it belongs to nobody.
Mapa copiaAntigua() {
    return Mapa{{"dietas", Lista{Valor(mapaDeDietaClasica(dietaClasicaDeMuestra("Suelta")))}}, {"Alimentos", Lista{Valor(alimentoDeCopia("Propio", 30).toMap())}}};
}

using Restaurar = QCoro::Task<bool> (IsarService::*)(Mapa);

// Each test works on three things together: the local store, an embedded cloud that receives the
// backups, and the session object whose user id tells the service where to write them.
class IsarServiceCopiasSeguridadTest : public AlmacenLocalDePrueba {
protected:
    ralvenix::pruebas::NubeEmbebida nube;
    IsarService s;
    ProviderSystem sistema{PuertosSesion{}};

    // The embedded cloud has to be the default one before a test calls the service, which is given
    // no cloud as an argument. The session id must equal the cloud's user, because
    // copiasEnLaNube() looks under that user's path and would not find backups written under
    // another.
    void SetUp() override {
        AlmacenLocalDePrueba::SetUp();
        nube.usarComoPredeterminada();
        sistema.userConfig.idFirebase = nube.uidUsuario();
    }

    // Reads the cloud directly and not through the service, so the tests judge what was really
    // written.
    std::vector<plugins::InstantaneaDocumento> copiasEnLaNube() {
        return esperar(baseDatosNube().coleccion(cs::rutaCopias(nube.uidUsuario())).obtener()).documentos;
    }

    // Returns the stored producer, whose local id the other helpers need as owner.
    Productor productor(std::optional<std::string> uid, std::string nombre) {
        Productor p;
        p.nombre = std::move(nombre);
        p.uid = std::move(uid);
        return esperar(s.createProductor(p));
    }
    // Goes through the copy map so that the diet, its lines and its requirement are stored in one
    // call. With nullopt the diet belongs to no producer.
    void guardarDieta(UserDietaResult d, std::optional<std::int64_t> idProductor) {
        esperar(s.fromCopyFirestore_Bool(mapaDeDietaClasica(d), idProductor));
    }
    // The record is taken by value, so setting the owner does not alter the caller's sample.
    void guardarRumia(Rumia r, std::int64_t idProductor) {
        r.idProductor = idProductor;
        esperar(s.createRumia(r));
    }

    // Everything a backup touches, one sorted line per record, by content and owner.
    std::vector<std::string> contenido() {
        // Local ids are kept out of the lines because a wipe followed by a restore can assign new
        // ones, and two equal contents would then compare as different.
        std::vector<std::string> lineas;
        const auto nombreDe = [&](std::optional<std::int64_t> id) {
            // A missing id and an id that finds no producer both give "-". A producer without uid,
            // such as B, gives "Granja B/-".
            const auto p = id ? esperar(s.getProductorByID(*id)) : std::nullopt;
            return p ? p->nombre.value_or("?") + "/" + p->uid.value_or("-") : std::string("-");
        };
        for (const Productor& p : esperar(s.getAllProductores())) {
            lineas.push_back("productor " + nombreDe(p.id) + " " + p.correo.value_or(""));
            // Records are reached through their producer, so one whose producer is gone would not
            // be listed. Diets are read as a whole further down and do show up without an owner.
            for (const Rumia& r : esperar(s.getAllRumiasProductor(p.id)))
                lineas.push_back("rumia " + r.uid + " de " + nombreDe(r.idProductor) + " dia " +
                                 std::to_string(r.fecha->aLocal().campos().dia));
        }
        for (const UserDieta& d : esperar(s.getAllDietas()))
            lineas.push_back("dieta " + d.nombre.value_or("") + " de " + nombreDe(d.idProductor) + " lineas " +
                             std::to_string(esperar(s.getAllAlimentosDieta(d.id)).size()) + " req " +
                             (esperar(s.getReqDietaByID(d.id)) ? "si" : "no"));
        // std::to_string prints six decimals, so an MS of 30 reads "30.000000" in the expected
        // lines.
        for (const Alimentos& a : esperar(s.getAllAlimentos()))
            lineas.push_back("alimento " + a.nombre.value_or("") + " MS " + std::to_string(a.MS) +
                             (a.creadaUsuario ? " propio" : ""));
        // Sorting makes the comparison independent of the order in which records were stored.
        std::sort(lineas.begin(), lineas.end());
        return lineas;
    }
};

}  // namespace

TEST_F(IsarServiceCopiasSeguridadTest, LaCopiaDeUnaInstalacionSinDatosLlevaListasVacias) {
    // The only record is a catalogue feed, which does not count as user data, so both lists must
    // be present and empty.
    esperar(s.createAlimento(alimentoDeCopia("Del catálogo", 20, false)));
    EXPECT_TRUE(esperar(s.crearCopiaDeSeguridad(sistema)));

    const auto copias = copiasEnLaNube();
    ASSERT_EQ(copias.size(), 1u);
    const Mapa& doc = copias[0].datos;
    EXPECT_EQ(doc.buscar("version")->comoEntero(), 1);
    EXPECT_TRUE(doc.buscar("FechaCarga")->esMarcaTiempo());
    EXPECT_TRUE(doc.buscar("productores")->comoLista().empty());
    EXPECT_TRUE(doc.buscar("Alimentos")->comoLista().empty());
}

TEST_F(IsarServiceCopiasSeguridadTest, LaCopiaLlevaCadaProductorConLoSuyoYSoloLosAlimentosPropios) {
    const Productor a = productor("pA", "Granja A");
    guardarDieta(dietaClasicaDeMuestra("Dieta A"), a.id);
    guardarRumia(rumia("rA", 1), a.id);
    // This diet and the next have no existing producer: one has no id, the other points at 999. A
    // backup nests diets under producers, so neither can be in it, and the restore at the end must
    // still leave both where they are.
    guardarDieta(dietaClasicaDeMuestra("De nadie"), std::nullopt);
    guardarDieta(dietaClasicaDeMuestra("De un productor borrado"), 999);
    esperar(s.createAlimento(alimentoDeCopia("Propio", 30)));
    esperar(s.createAlimento(alimentoDeCopia("Del catálogo", 20, false)));
    ASSERT_TRUE(esperar(s.crearCopiaDeSeguridad(sistema)));

    // Copied and not bound by reference, because the list it comes from is a temporary that ends
    // with this statement.
    const Mapa doc = copiasEnLaNube().at(0).datos;
    const Lista& productores = doc.buscar("productores")->comoLista();
    ASSERT_EQ(productores.size(), 1u);
    const Mapa& pa = productores[0].comoMapa();
    EXPECT_EQ(pa.buscar("nombre")->comoTexto(), "Granja A");
    EXPECT_EQ(pa.buscar("uid")->comoTexto(), "pA");
    EXPECT_EQ(pa.buscar("dietas")->comoLista().size(), 1u);
    EXPECT_EQ(pa.buscar("rumia")->comoLista().size(), 1u);
    const Lista& alimentos = doc.buscar("Alimentos")->comoLista();
    ASSERT_EQ(alimentos.size(), 1u);
    EXPECT_EQ(alimentos[0].comoMapa().buscar("nombre")->comoTexto(), "Propio");

    // The backup read back from the cloud meets every record it came from.
    const auto antes = contenido();
    // Restoring over the very data the backup was made from must recognise each record. One that
    // went unrecognised would appear twice, and the comparison would fail.
    EXPECT_TRUE(esperar(s.restaurarCopiasDeSeguridadNotDeleteAll(doc)));
    EXPECT_EQ(contenido(), antes);
}

TEST_F(IsarServiceCopiasSeguridadTest, LaOctavaCopiaSeRechazaSinEscribir) {
    // Seven backups are accepted. The next one answers false and the count stays at 7, so the
    // oldest is not dropped to make room.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(esperar(s.crearCopiaDeSeguridad(sistema))) << i;
    EXPECT_FALSE(esperar(s.crearCopiaDeSeguridad(sistema)));
    EXPECT_EQ(copiasEnLaNube().size(), 7u);
}

TEST_F(IsarServiceCopiasSeguridadTest, UnaCopiaQueNoSePuedeEscribirNoDaVerdadero) {
    // Two separate causes are tried: no user id to write under, and then a cloud that refuses
    // writes. Both have to end in false and not in an exception.
    sistema.userConfig.idFirebase = "";
    EXPECT_FALSE(esperar(s.crearCopiaDeSeguridad(sistema)));
    sistema.userConfig.idFirebase = nube.uidUsuario();
    nube.usarSinEscrituras();
    EXPECT_FALSE(esperar(s.crearCopiaDeSeguridad(sistema)));
    // Back to the normal cloud before reading, to confirm that neither attempt left a document.
    nube.usarComoPredeterminada();
    EXPECT_TRUE(copiasEnLaNube().empty());
}

TEST_F(IsarServiceCopiasSeguridadTest, CadaRestauracionHechaDosVecesDaLoMismo) {
    struct Caso {
        const char* nombre;
        // A pointer to member lets one loop run all four restores, which share the same signature.
        // The parentheses in (s.*caso.restaurar)(...) are required because a call binds tighter
        // than the .* operator.
        Restaurar restaurar;
        Mapa copia;
        std::size_t registros;  // lines of contenido()
    };
    // The current backup gives 2 producers, 2 rumination records, 2 diets and 1 feed, which makes
    // 7 lines; the older one gives 1 diet and 1 feed, which makes 2.
    const Caso casos[] = {
        {"actual", &IsarService::restaurarCopiasDeSeguridadNotDeleteAll, copiaActual(), 7},
        {"actual borrando", &IsarService::restaurarCopiasDeSeguridadDeleteAll, copiaActual(), 7},
        {"antigua", &IsarService::restaurarCopiaDeSeguridadv1NotDeleteAll, copiaAntigua(), 2},
        {"antigua borrando", &IsarService::restaurarCopiaDeSeguridadv1DeleteAll, copiaAntigua(), 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Emptying the store first makes the expected count depend on this case's backup alone.
        ASSERT_TRUE(esperar(s.deleteData()));
        ASSERT_TRUE(esperar((s.*caso.restaurar)(caso.copia)));
        const auto primera = contenido();
        EXPECT_EQ(primera.size(), caso.registros);
        // In the variants that do not delete, everything must now be matched with what is stored,
        // including the producer and the rumination record that have no uid. Without that the 7
        // lines would grow.
        ASSERT_TRUE(esperar((s.*caso.restaurar)(caso.copia)));
        EXPECT_EQ(contenido(), primera);
    }
}

TEST_F(IsarServiceCopiasSeguridadTest, RestaurarSobreDatosExistentesReemplazaLoConocidoYConservaLoDemas) {
    // Same uid as the backup's producer but another name, so it has to be updated in place and end
    // up as Granja A.
    const Productor a = productor("pA", "Nombre viejo");
    guardarRumia(rumia("rA", 9), a.id);   // the backup's record, edited since
    guardarRumia(rumia("r9", 3), a.id);   // made after the backup
    guardarDieta(dietaClasicaDeMuestra("Dieta A"), a.id);  // the backup's diet
    // Same name as the backup's diet but another date. The restore must not take the two for one:
    // both remain, and no third appears.
    UserDietaResult nueva = dietaClasicaDeMuestra("Dieta A");
    nueva.dieta.fechaMod = FechaHora::local(2024, 6, 1);
    guardarDieta(nueva, a.id);  // a later version of it
    // The backup's B has no uid either, so this producer has to be matched by its other data. If
    // that failed there would be three producers instead of two.
    Productor b = productor(std::nullopt, "Granja B");
    b.correo = "b@granja.mx";
    esperar(s.editProductor(b));
    esperar(s.createAlimento(alimentoDeCopia("Propio", 30)));
    // Shares its name with the backup's feed but has an MS of 99. It must stay as a separate feed,
    // while the one with 30 is not added again.
    esperar(s.createAlimento(alimentoDeCopia("Propio", 99)));

    ASSERT_TRUE(esperar(s.restaurarCopiasDeSeguridadNotDeleteAll(copiaActual())));
    const auto restaurado = contenido();
    const auto hay = [&](const std::string& linea) { return std::count(restaurado.begin(), restaurado.end(), linea); };
    EXPECT_EQ(esperar(s.getAllProductores()).size(), 2u);
    EXPECT_EQ(hay("productor Granja A/pA "), 1);
    EXPECT_EQ(hay("productor Granja B/- b@granja.mx"), 1);
    EXPECT_EQ(hay("rumia rA de Granja A/pA dia 1"), 1);
    EXPECT_EQ(hay("rumia r9 de Granja A/pA dia 3"), 1);
    // Looking up by the old local id still works, so the producer kept its record. The three are
    // rA, back on day 1, r9, and the backup's unlinked record.
    EXPECT_EQ(esperar(s.getAllRumiasProductor(a.id)).size(), 3u);
    EXPECT_EQ(hay("dieta Dieta A de Granja A/pA lineas 1 req si"), 2);
    EXPECT_EQ(hay("dieta Dieta B de Granja B/- lineas 1 req si"), 1);
    EXPECT_EQ(hay("alimento Propio MS 30.000000 propio"), 1);
    EXPECT_EQ(hay("alimento Propio MS 99.000000 propio"), 1);
    // 2 producers, 3 rumination records, 3 diets and 2 feeds make 10, which rules out extra lines
    // the checks above would not notice.
    EXPECT_EQ(restaurado.size(), 10u);
}

TEST_F(IsarServiceCopiasSeguridadTest, LosRestauradosSeSubenAlEspejoTrasGuardarse) {
    ASSERT_TRUE(esperar(s.restaurarCopiasDeSeguridadNotDeleteAll(copiaActual())));
    const auto hechas = subidas();
    EXPECT_NE(std::find(hechas.begin(), hechas.end(), Subida{"subirProductor", "pA"}), hechas.end());
    EXPECT_NE(std::find(hechas.begin(), hechas.end(), Subida{"subirRumia", "rA"}), hechas.end());
    // Two of each kind are expected, so the rumination record and the producer that came without
    // uid are pushed as well.
    EXPECT_EQ(std::count_if(hechas.begin(), hechas.end(), [](const Subida& x) { return x.operacion == "subirRumia"; }), 2);
    EXPECT_EQ(std::count_if(hechas.begin(), hechas.end(), [](const Subida& x) { return x.operacion == "subirProductor"; }), 2);
}

TEST_F(IsarServiceCopiasSeguridadTest, UnaCopiaQueNoSePuedeRestaurarNoCambiaNada) {
    // Five producers, the third with a bad measurement: the first two would be stored
    // before it if the restore went producer by producer.
    Mapa malaEnMedio = copiaActual();
    Lista cinco;
    for (int i = 0; i < 5; ++i) {
        // Clones producer A, so the edits below do not reach the document being read. The uids run
        // from p0 to p4.
        Mapa p = malaEnMedio.buscar("productores")->comoLista()[0].comoMapa();
        p.poner("uid", "p" + std::to_string(i));
        // A number where a date belongs spoils only the third producer, p2.
        if (i == 2) p["rumia"].comoLista()[0].comoMapa()["fecha"] = 5.0;
        cinco.emplace_back(std::move(p));
    }
    // The list is replaced after the loop because each round still reads its first entry.
    malaEnMedio.poner("productores", std::move(cinco));
    Mapa listaNoLista = copiaActual();
    // A text takes the place of the feed list, while the producers in the same document stay
    // valid.
    listaNoLista.poner("Alimentos", "Propio");
    Mapa antiguaMala = copiaAntigua();
    // An older diet without its requirement cannot be restored.
    antiguaMala["dietas"].comoLista()[0].comoMapa().quitar("Requerimiento");

    struct Caso {
        const char* nombre;
        Restaurar restaurar;
        Mapa copia;
    };
    // Besides damaged contents, the cases include sound documents handed to the restore of the
    // other format. The deleting variants matter most: the document must be found unusable before
    // anything is wiped.
    const Caso casos[] = {
        {"tercer productor malo", &IsarService::restaurarCopiasDeSeguridadNotDeleteAll, malaEnMedio},
        {"tercer productor malo, borrando", &IsarService::restaurarCopiasDeSeguridadDeleteAll, malaEnMedio},
        {"alimentos que no son lista, borrando", &IsarService::restaurarCopiasDeSeguridadDeleteAll, listaNoLista},
        {"dieta antigua sin requerimiento, borrando", &IsarService::restaurarCopiaDeSeguridadv1DeleteAll, antiguaMala},
        {"copia antigua como actual, borrando", &IsarService::restaurarCopiasDeSeguridadDeleteAll, copiaAntigua()},
        {"copia actual como antigua, borrando", &IsarService::restaurarCopiaDeSeguridadv1DeleteAll, copiaActual()},
        {"copia actual como antigua", &IsarService::restaurarCopiaDeSeguridadv1NotDeleteAll, copiaActual()},
    };
    // The local data shares nothing with the backups, so any deletion or addition would change
    // contenido().
    const Productor local = productor("pL", "Local");
    guardarRumia(rumia("rL", 4), local.id);
    guardarDieta(dietaClasicaDeMuestra("Local"), local.id);
    esperar(s.createAlimento(alimentoDeCopia("Mío", 12)));
    const auto antes = contenido();
    // The setup above has already recorded pushes. Clearing the shared record leaves only what the
    // restores do.
    SincronizadorDatosUsuario::registroDeSubidas().clear();

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A refused restore answers false, changes no record and pushes nothing, not even deletion
        // marks. That is also why all the cases can run on the same local data, one after another.
        EXPECT_FALSE(esperar((s.*caso.restaurar)(caso.copia)));
        EXPECT_EQ(contenido(), antes);
        EXPECT_TRUE(subidas().empty());
    }
}

// A wipe removes what a backup of the document's format brings back and nothing else: a
// classic diet of no producer outlives a current-format restore, producers an older one.
class VaciadoTest : public IsarServiceCopiasSeguridadTest {
protected:
    // Stores one record of each sort a wipe has to tell apart, runs the given restore and expects
    // each line in quedan exactly once, so a duplicate fails as much as a loss. The user's own
    // feed is checked here because both formats carry feeds and must remove it.
    void comprobar(Restaurar restaurar, const Mapa& copia, const std::vector<std::string>& quedan) {
        const Productor local = productor("pL", "Local");
        guardarRumia(rumia("rL", 4), local.id);
        guardarDieta(dietaClasicaDeMuestra("Local"), local.id);
        guardarDieta(dietaClasicaDeMuestra("Suelta"), std::nullopt);
        guardarDieta(dietaClasicaDeMuestra("De un productor borrado"), 999);
        esperar(s.createAlimento(alimentoDeCopia("Mío", 12)));
        esperar(s.createAlimento(alimentoDeCopia("Del catálogo", 20, false)));

        ASSERT_TRUE(esperar((s.*restaurar)(copia)));
        const auto despues = contenido();
        for (const std::string& linea : quedan) EXPECT_EQ(std::count(despues.begin(), despues.end(), linea), 1) << linea;
        EXPECT_EQ(std::count(despues.begin(), despues.end(), "alimento Mío MS 12.000000 propio"), 0);
    }
};

// The local producer goes, with its record and its diet. The diet that points at 999 stays and
// prints "-" as owner, like the one with no producer id.
TEST_F(VaciadoTest, UnaCopiaActualConservaLasDietasSinProductor) {
    comprobar(&IsarService::restaurarCopiasDeSeguridadDeleteAll, copiaActual(),
              {"dieta Suelta de - lineas 1 req si", "dieta De un productor borrado de - lineas 1 req si",
               "alimento Del catálogo MS 20.000000"});
    EXPECT_EQ(esperar(s.getAllProductores()).size(), 2u) << "only the backup's";
}

// The wipe must tell a diet with no producer id from one whose id finds nobody. Both print "-",
// but the one pointing at 999 has to stay. Suelta exists locally and in the backup, and must end
// up there once.
TEST_F(VaciadoTest, UnaCopiaAntiguaConservaLosProductores) {
    comprobar(&IsarService::restaurarCopiaDeSeguridadv1DeleteAll, copiaAntigua(),
              {"productor Local/pL ", "rumia rL de Local/pL dia 4", "dieta Local de Local/pL lineas 1 req si",
               "dieta De un productor borrado de - lineas 1 req si", "alimento Del catálogo MS 20.000000",
               "dieta Suelta de - lineas 1 req si"});
}

// The records a wipe removed and the backup does not bring back are marked deleted in the
// cloud through the mirror, before the restore answers; those it brings back are pushed.
TEST_F(IsarServiceCopiasSeguridadTest, LoVaciadoQueLaCopiaNoTraeSeMarcaEliminadoEnLaNube) {
    // pA and rA are also in the backup. The records r-despues, p-nuevo and r-nuevo are not, so
    // those three need a deletion mark in the cloud.
    const Productor a = productor("pA", "Granja A");
    guardarRumia(rumia("rA", 1), a.id);
    guardarRumia(rumia("r-despues", 7), a.id);
    const Productor nuevo = productor("p-nuevo", "Hecho después");
    guardarRumia(rumia("r-nuevo", 8), nuevo.id);
    SincronizadorDatosUsuario::registroDeSubidas().clear();

    ASSERT_TRUE(esperar(s.restaurarCopiasDeSeguridadDeleteAll(copiaActual())));
    const auto hechas = subidas();
    const auto hecha = [&](const std::string& operacion, const std::string& uid) {
        return std::count(hechas.begin(), hechas.end(), Subida{operacion, uid});
    };
    EXPECT_EQ(hecha("subirEliminacion:productores", "p-nuevo"), 1);
    EXPECT_EQ(hecha("subirEliminacion:mediciones_rumia", "r-despues"), 1);
    // The record of a removed producer gets its own mark; marking the producer alone is not
    // enough.
    EXPECT_EQ(hecha("subirEliminacion:mediciones_rumia", "r-nuevo"), 1);
    // These were wiped too, but the backup brings them back. A deletion mark would contradict the
    // push expected for them below.
    EXPECT_EQ(hecha("subirEliminacion:productores", "pA"), 0);
    EXPECT_EQ(hecha("subirEliminacion:mediciones_rumia", "rA"), 0);
    EXPECT_EQ(hecha("subirProductor", "pA"), 1);
    EXPECT_EQ(hecha("subirRumia", "rA"), 1);
}

// A digestion analysis with a sieve never weighed (as older data holds it) does not stop the
// restore of the backup that carries it.
TEST_F(IsarServiceCopiasSeguridadTest, UnAnalisisConUnaMallaSinValorSeRestauraConLoDemas) {
    Mapa copia = copiaActual();
    AnalisisDeDigestion sinMalla;
    sinMalla.uid = "d1";
    sinMalla.uidProductor = "pA";
    sinMalla.fecha = FechaHora::local(2025, 1, 3);
    // Only this sieve gets a value; mallaMedia is left unset on purpose.
    sinMalla.mallaAlta = 10;
    Mapa& pa = copia["productores"].comoLista()[0].comoMapa();
    pa.poner("digestion", Lista{Valor(sinMalla.toMap())});
    // Pins down what the test depends on: toMap() writes the unset sieve as the text "null". If
    // that changed, the restore below would no longer exercise this case.
    ASSERT_EQ(pa.buscar("digestion")->comoLista()[0].comoMapa().buscar("mallaMedia")->comoTexto(), "null");

    ASSERT_TRUE(esperar(s.restaurarCopiasDeSeguridadDeleteAll(copia)));
    // Still 7, because contenido() does not list digestion analyses; the analysis is checked
    // separately below.
    EXPECT_EQ(contenido().size(), 7u);
    const auto productores = esperar(s.getAllProductores());
    // Found by uid, since the restore has just created the producer and its local id is not known
    // here.
    const auto granjaA = std::find_if(productores.begin(), productores.end(), [](const Productor& p) { return p.uid == "pA"; });
    ASSERT_NE(granjaA, productores.end());
    const auto analisis = esperar(s.getAllAnalisisDiestionProductor(granjaA->id));
    ASSERT_EQ(analisis.size(), 1u);
    EXPECT_EQ(analisis[0].mallaAlta, 10.0);
    // The text "null" must come back as no value, not as a weight of zero.
    EXPECT_EQ(analisis[0].mallaMedia, std::nullopt);
}
