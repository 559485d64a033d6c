// Access rules: each attempt from the wrong account is refused and changes nothing; the
// matching rightful use goes through.
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// One day in microseconds, 86,400,000,000, the unit that dentroDe, compartido and adelantarReloj
// take here. The LL suffix matters because the product does not fit in 32 bits.
constexpr std::int64_t kDia = 24LL * 3600 * 1'000'000;

// Each test gets a small world: jefa with the superAdmin type, ana as owner of the protected
// documents, beto as a signed-in outsider, and nadieC, which never signs in. The tests reuse the
// paths and ids that SetUp writes, so a change there shifts the counts they expect.
class ReglasAcceso : public ContratoNube {
protected:
    void SetUp() override {
        ContratoNube::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be checked here
        // before the factory is used.
        if (IsSkipped()) return;
        jefaC = fabrica->cliente();
        jefa = crearYEntrar(jefaC, "jefa");
        // The type is set through the factory, since the tests expect a client that writes its own
        // tipoUsuario to be refused. It has to come before jefa writes the catalogue document
        // below.
        fabrica->asignarTipoUsuario(jefa.uid, "superAdmin");
        anaC = fabrica->cliente();
        ana = crearYEntrar(anaC, "ana");
        betoC = fabrica->cliente();
        beto = crearYEntrar(betoC, "beto");
        nadieC = fabrica->cliente();

        // What ana and jefa own or share.
        dietaAna = "user/" + ana.uid + "/datosSincronizados/dietas/registros/d1";
        alimentoAna = "user/" + ana.uid + "/datosSincronizados/alimentos/registros/f1";
        productorAna = "user/" + ana.uid + "/datosSincronizados/productores/registros/p1";
        esperar(db(anaC).documento(dietaAna).establecer({{"nombre", "Dieta de Ana"}}));
        esperar(db(anaC).documento(alimentoAna).establecer({{"nombre", "Alimento de Ana"}}));
        esperar(db(anaC).documento(productorAna).establecer({{"nombre", "Rancho"}}));
        esperar(db(jefaC).documento("databaseAlimentos/a1").establecer({{"nombre", "Maíz"}}));
        chat = "chats/c1";
        // ana and jefa share this chat and beto is left out, which makes him the outsider in the
        // chat cases. It is written before its first message, whose sender and recipient have to
        // match the participants.
        esperar(db(anaC).documento(chat).establecer({{"participantes", par(ana.uid, jefa.uid)}, {"tipo", "chat"}}));
        mensaje = chat + "/mensajes/m1";
        esperar(db(anaC).documento(mensaje).establecer(texto(ana.uid, jefa.uid)));
        codigo = "contenidosCompartidos/ABCDEFGH23";
        // Valid for 7 days, so UnCodigoVencidoNoSeLee can pass the expiry by moving the clock 8
        // days.
        esperar(db(anaC).documento(codigo).establecer(compartido(ana.uid, 7 * kDia)));
    }

    static BaseDatosNube db(const ClienteNube& c) { return c.baseDatos(); }

    // Puts the two uids in ascending order, so a pair has one stored form whoever starts the chat:
    // par("b", "a") and par("a", "b") both give {"a", "b"}. The rules refuse the reverse order,
    // and the equality queries on participantes depend on it.
    static Lista par(const std::string& a, const std::string& b) { return a < b ? Lista{a, b} : Lista{b, a}; }

    // The default date is the server's own time, the form the accepted messages use. Passing a
    // concrete date instead builds the messages that must be refused.
    static Mapa texto(const std::string& de, const std::string& para, Valor fecha = MarcaTiempoServidor{}) {
        return {{"contenido", "hola"}, {"remitenteId", de}, {"destinatarioId", para}, {"fechaEnvio", fecha}, {"tipo", "texto"}};
    }

    // Counts from this machine's clock: dentroDe(0) is the client's idea of now and dentroDe(kDia)
    // is this time tomorrow.
    static MarcaTiempo dentroDe(std::int64_t micros) {
        return MarcaTiempo::desdeMicrosegundos(FechaHora::ahoraUtc().microsegundosDesdeEpoca() + micros);
    }

    // Builds a share document that is valid for a suitable vida, so a test can spoil one field and
    // know what caused the refusal. The expiry is the local time plus vida: 7 * kDia ends in a
    // week, while -kDia is already a day in the past.
    Mapa compartido(const std::string& creador, std::int64_t vida) {
        const auto ahora = FechaHora::ahoraUtc().microsegundosDesdeEpoca();
        return {{"version", 1}, {"tipo", "dieta"}, {"creadoPor", creador}, {"creadoEn", MarcaTiempoServidor{}},
                {"expiraEn", MarcaTiempo::desdeMicrosegundos(ahora + vida)}, {"dieta", Mapa{}}};
    }

    // Everything the rules protect, as the owners see it.
    std::vector<InstantaneaDocumento> estado() {
        std::vector<InstantaneaDocumento> r;
        // The order is fixed because mismos compares by position. The literal paths are wrapped in
        // std::string so that the braced list has a single element type.
        for (const auto& ruta : {dietaAna, alimentoAna, productorAna, std::string("user/") + ana.uid, chat, mensaje, codigo,
                                 std::string("databaseAlimentos/a1")})
            r.push_back(esperar(db(ruta.starts_with("user/" + jefa.uid) ? jefaC : anaC).documento(ruta).obtener()));
        // jefa's profile is read with her own client, because another account may receive just the
        // name and email, which would hide a change in any other field. This is the ninth
        // snapshot, after the eight paths above.
        r.push_back(esperar(db(jefaC).documento("user/" + jefa.uid).obtener()));
        return r;
    }

    ClienteNube jefaC, anaC, betoC, nadieC;
    // Beside the uid, a Cuenta keeps the email and password, which later tests use to sign the
    // same person in on a second client.
    Cuenta jefa, ana, beto;
    std::string dietaAna, alimentoAna, productorAna, chat, mensaje, codigo;
};

// Two states are equal when each position agrees on existence and on data; the rest of a snapshot,
// such as its version, plays no part. The size check comes first so that b[i] stays in range.
bool mismos(const std::vector<InstantaneaDocumento>& a, const std::vector<InstantaneaDocumento>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].existe != b[i].existe || !(a[i].datos == b[i].datos)) return false;
    return true;
}

TEST_P(ReglasAcceso, IntentosDesdeLaCuentaEquivocada) {
    // Taken before the first attempt, as the reference for the comparison at the end.
    const auto antes = estado();
    const BaseDatosNube b = db(betoC), a = db(anaC), n = db(nadieC);
    // These two wrappers drop the result, so that reads, lists and writes all fit the same Task<>
    // signature in the table. QCoro tasks start running at once, so obtener() is called while the
    // temporary passed by reference still exists; do not touch q or r after the co_await.
    const auto listar = [](const ConsultaNube& q) -> QCoro::Task<> { co_await q.obtener(); };
    const auto leer = [](const RefDocumento& r) -> QCoro::Task<> { co_await r.obtener(); };
    // The attempts share one world and are meant to leave no trace, which is why several reuse an
    // id such as chats/c3 or m3. An attempt that went through would disturb the ones after it.
    const struct {
        const char* nombre;
        // Holding a function rather than a started task delays each attempt until the loop calls
        // it, so they run one at a time and in table order.
        std::function<QCoro::Task<>()> intento;
        // Set for a case that some backends do not enforce; the loop passes over it when the
        // factory lacks that requirement.
        std::optional<Requisito> requiere = std::nullopt;
    } intentos[] = {
        {"leer la dieta de otra", [&] { return leer(b.documento(dietaAna)); }},
        {"listar las dietas de otra", [&] { return listar(b.coleccion(rutaNube::padre(dietaAna))); }},
        {"escribir en el área de otra", [&] { return b.documento(productorAna).establecer({{"nombre", "mío"}}); }},
        {"borrar en el área de otra", [&] { return b.documento(productorAna).eliminar(); }},
        {"leer los alimentos de otra sin ser superadmin", [&] { return leer(b.documento(alimentoAna)); }},
        {"ni el superadmin escribe en el área de otra", [&] { return db(jefaC).documento(dietaAna).eliminar(); }},
        {"escribir el perfil de otra", [&] { return b.documento("user/" + ana.uid).fusionar({{"nombre", "x"}}); }},
        {"darse el tipo de usuario", [&] { return a.documento("user/" + ana.uid).fusionar({{"tipoUsuario", "superAdmin"}}); }},
        {"darse el tipo de usuario en el perfil privado",
         [&] { return a.documento("perfilesPrivados/" + ana.uid).fusionar({{"tipoUsuario", "superAdmin"}}); }},
        {"leer el perfil privado de otra", [&] { return leer(b.documento("perfilesPrivados/" + ana.uid)); }},
        {"listar los perfiles privados", [&] { return listar(b.coleccion("perfilesPrivados").limitar(5)); }},
        {"buscar perfiles por un campo oculto",
         [&] { return listar(b.coleccion("user").donde("tipoUsuario", Operador::igual, "superAdmin")); }},
        {"escribir el catálogo sin ser administradora", [&] { return b.documento("databaseAlimentos/a1").eliminar(); }},
        {"ni la superadministradora borra un documento del catálogo",
         [&] { return db(jefaC).documento("databaseAlimentos/a1").eliminar(); }},
        {"ni en un lote", [&] { return db(jefaC).lote().eliminar(db(jefaC).documento("databaseAlimentos/a1")).confirmar(); }},
        {"escribir requerimientos sin ser administradora",
         [&] { return b.documento("databaseRequerimientos/r1").establecer({{"nombre", "x"}}); }},
        {"leer el catálogo sin sesión", [&] { return leer(n.documento("databaseAlimentos/a1")); }},
        {"leer un chat ajeno", [&] { return leer(b.documento(chat)); }},
        {"listar todos los chats", [&] { return listar(b.coleccion("chats")); }},
        {"leer mensajes de un chat ajeno", [&] { return listar(b.coleccion(chat + "/mensajes")); }},
        {"escribir en un chat ajeno", [&] { return b.documento(chat + "/mensajes/m2").establecer(texto(beto.uid, ana.uid)); }},
        {"crear un chat sin estar en él",
         [&] { return b.documento("chats/c2").establecer({{"participantes", par(ana.uid, jefa.uid)}}); }},
        {"firmar como otra", [&] { return a.documento(chat + "/mensajes/m3").establecer(texto(jefa.uid, ana.uid)); }},
        {"un destinatario que no es la otra del chat",
         [&] { return a.documento(chat + "/mensajes/m3").establecer(texto(ana.uid, beto.uid)); }},
        {"escribirse a sí misma", [&] { return a.documento(chat + "/mensajes/m3").establecer(texto(ana.uid, ana.uid)); }},
        {"una fecha de envío futura",
         [&] { return a.documento(chat + "/mensajes/m3").establecer(texto(ana.uid, jefa.uid, dentroDe(kDia))); }},
        {"una fecha de envío propia",
         [&] { return a.documento(chat + "/mensajes/m3").establecer(texto(ana.uid, jefa.uid, dentroDe(0))); }},
        {"un chat de tres",
         [&] {
             // The uids are sorted the way par sorts them, so the refusal comes from the number of
             // participants and not from their order.
             Lista tres{ana.uid, beto.uid, jefa.uid};
             std::sort(tres.begin(), tres.end(), [](const Valor& x, const Valor& y) { return x.comoTexto() < y.comoTexto(); });
             return a.documento("chats/c3").establecer({{"participantes", tres}});
         }},
        {"un par sin ordenar",
         [&] {
             // Sorting first and then swapping gives descending order whatever uids the backend
             // handed out.
             Lista alReves = par(ana.uid, beto.uid);
             std::swap(alReves[0], alReves[1]);
             return a.documento("chats/c3").establecer({{"participantes", alReves}});
         }},
        {"un chat consigo misma", [&] { return a.documento("chats/c3").establecer({{"participantes", Lista{ana.uid, ana.uid}}}); }},
        {"listar perfiles sin límite",
         [&] { return listar(b.coleccion("user").ordenarPor("correo-electronico").empezarEn({"a"})); }},
        {"listar más de cinco perfiles",
         [&] { return listar(b.coleccion("user").donde("correo-electronico", Operador::mayorIgual, "a").limitar(6)); }},
        {"listar perfiles sin filtro", [&] { return listar(b.coleccion("user").limitar(5)); },
         Requisito::busquedaDePerfilesConFiltro},
        {"cambiar un chat", [&] { return a.documento(chat).fusionar({{"participantes", Lista{ana.uid, beto.uid}}}); }},
        {"borrar un chat", [&] { return a.documento(chat).eliminar(); }},
        {"cambiar un mensaje", [&] { return a.documento(mensaje).fusionar({{"contenido", "otro"}}); }},
        {"borrar un mensaje", [&] { return a.documento(mensaje).eliminar(); }},
        {"listar lo compartido", [&] { return listar(b.coleccion("contenidosCompartidos")); }},
        {"compartir a nombre de otra",
         [&] { return b.documento("contenidosCompartidos/ZZZZZZZZZZ").establecer(compartido(ana.uid, kDia)); }},
        {"sobrescribir un código ajeno", [&] { return b.documento(codigo).establecer(compartido(beto.uid, kDia)); }},
        {"un código con el formato de la pista",
         [&] { return b.documento("contenidosCompartidos/AB12-CD34").establecer(compartido(beto.uid, kDia)); }},
        {"un código con letras confundibles",
         [&] { return b.documento("contenidosCompartidos/BOBOBOBO10").establecer(compartido(beto.uid, kDia)); }},
        {"un código que vence en un año",
         [&] { return b.documento("contenidosCompartidos/BETABETA22").establecer(compartido(beto.uid, 365 * kDia)); }},
        {"un código ya vencido",
         [&] { return b.documento("contenidosCompartidos/BETABETA22").establecer(compartido(beto.uid, -kDia)); }},
        {"una fecha de creación propia",
         [&] {
             Mapa m = compartido(beto.uid, kDia);
             // The rest of the document stays valid. Even a client date equal to the present is
             // refused, since the creation time has to be the server's.
             m["creadoEn"] = Valor(dentroDe(0));
             return b.documento("contenidosCompartidos/BETABETA22").establecer(m);
         }},
        {"otra versión",
         [&] {
             Mapa m = compartido(beto.uid, kDia);
             // The valid document carries version 1, so this one field decides the outcome.
             m["version"] = Valor(2);
             return b.documento("contenidosCompartidos/BETABETA22").establecer(m);
         }},
        {"otro tipo",
         [&] {
             Mapa m = compartido(beto.uid, kDia);
             // compartido sets the type to "dieta"; changing just that keeps the cause of the
             // refusal clear.
             m["tipo"] = Valor(std::string("receta"));
             return b.documento("contenidosCompartidos/BETABETA22").establecer(m);
         }},
        {"sobrescribir el propio código", [&] { return a.documento(codigo).establecer(compartido(ana.uid, kDia)); }},
        {"borrar un código", [&] { return a.documento(codigo).eliminar(); }},
        {"escribir fuera de las colecciones conocidas", [&] { return a.documento("otra/x").establecer({{"x", 1}}); }},
        {"leer fuera de las colecciones conocidas", [&] { return leer(a.documento("otra/x")); }},
        {"escribir sin sesión", [&] { return n.documento(chat + "/mensajes/m4").establecer({{"remitenteId", ""}}); }},
    };
    for (const auto& i : intentos) {
        // Adds the case name to a failure message, as the expectation below is the same line for
        // the whole table.
        SCOPED_TRACE(i.nombre);
        if (i.requiere && fabrica->falta(*i.requiere)) continue;
        // The exact code is required, so an attempt that fails for another reason, such as a bad
        // argument or a lost connection, does not pass as a refusal.
        EXPECT_EQ(codigoDe(i.intento()), "permission-denied");
    }
    // Catches a write that reported a refusal and yet took effect on the nine documents in the
    // snapshot.
    EXPECT_TRUE(mismos(estado(), antes));
}

TEST_P(ReglasAcceso, DeUnPerfilAjenoSoloNombreYCorreo) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::perfilAjenoReducido);
    // The comparisons are for equality of the whole map, so one extra field, such as tipoUsuario,
    // fails the test as surely as a missing one.
    const Mapa soloPublico{{"nombre", "ana"}, {"correo-electronico", "ana@ejemplo.com"}};
    EXPECT_EQ(esperar(db(betoC).documento("user/" + ana.uid).obtener()).datos, soloPublico);
    // A prefix search on the email: the end bound is the start text plus a character that sorts
    // after ordinary letters. ana's email falls inside the range, while those of beto and jefa
    // sort later. The limit of 5 is the largest that the refusal cases leave to an ordinary
    // account, since 6 is refused.
    const auto hallados = esperar(db(betoC)
                                      .coleccion("user")
                                      .ordenarPor("correo-electronico")
                                      .empezarEn({"an"})
                                      .terminarEn({"an\xef\xa3\xbf"})
                                      .limitar(5)
                                      .obtener());
    // Fatal on purpose, because the next lines index the first result.
    ASSERT_EQ(hallados.documentos.size(), 1u);
    EXPECT_EQ(hallados.documentos[0].id, ana.uid);
    EXPECT_EQ(hallados.documentos[0].datos, soloPublico);
    // Asked for only here, so that a backend without it still runs the checks above before the
    // test is skipped.
    RALVENIX_EXIGIR_O_SALTAR(Requisito::perfilPropioCompleto);
    EXPECT_GT(esperar(db(anaC).documento("user/" + ana.uid).obtener()).datos.size(), 2u);  // the owner sees it all
}

// The super administrator's reach into another's area goes by collection: diets and foods can be
// read, but producers in the same area are refused.
TEST_P(ReglasAcceso, ElSuperadminLeeDietasYAlimentosSincronizadosDeOtros) {
    EXPECT_EQ(esperar(db(jefaC).coleccion(rutaNube::padre(dietaAna)).obtener()).documentos.size(), 1u);
    EXPECT_TRUE(esperar(db(jefaC).documento(alimentoAna).obtener()).existe);
    EXPECT_EQ(codigoDe(db(jefaC).documento(productorAna).obtener()), "permission-denied");
}

// The counterpart of the refusals: if the rules denied everything, the first test would pass and
// this one would fail.
TEST_P(ReglasAcceso, UsosLegitimos) {
    EXPECT_TRUE(esperar(db(betoC).documento("databaseAlimentos/a1").obtener()).existe);
    // The catalogue's deletion is the soft mark.
    esperar(db(jefaC).documento("databaseAlimentos/a1").actualizar(
        {{"eliminado", true}, {"fechaActualizacion", MarcaTiempoServidor{}}}));
    // beto still reads the document after the mark, so a soft deletion hides nothing by itself and
    // readers have to look at the field.
    EXPECT_TRUE(esperar(db(betoC).documento("databaseAlimentos/a1").obtener()).datos.buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(esperar(db(jefaC).documento(chat).obtener()).existe);
    // Listing chats is allowed when the query is bound to the caller's own uid; the same
    // collection without that filter is refused in the first test.
    const auto chatsDeJefa =
        esperar(db(jefaC).coleccion("chats").donde("participantes", Operador::contieneEnLista, jefa.uid).obtener());
    EXPECT_EQ(chatsDeJefa.documentos.size(), 1u);
    // jefa answers in the chat that ana created, so both participants can write. With m1 from
    // SetUp that makes the two messages counted next.
    esperar(db(jefaC).coleccion(chat + "/mensajes").agregar(texto(jefa.uid, ana.uid)));
    EXPECT_EQ(esperar(db(anaC).coleccion(chat + "/mensajes").obtener()).documentos.size(), 2u);
    // Whoever holds the exact code can read it, though listing the collection is refused.
    EXPECT_EQ(esperar(db(betoC).documento(codigo).obtener()).datos.buscar("creadoPor")->comoTexto(), ana.uid);
    esperar(db(betoC).documento("contenidosCompartidos/BETABETA22").establecer(compartido(beto.uid, kDia)));
    // The super administrator's viewer pages profiles 20 at a time.
    esperar(db(jefaC).coleccion("user").ordenarPor("correo-electronico").empezarEn({"a"}).limitar(20).obtener());
    // A new chat of another pair, and its first message in the same batch.
    const RefDocumento nuevo = db(betoC).coleccion("chats").documento();
    // The message has to be judged against the chat created in this same batch, as no such chat
    // exists beforehand.
    esperar(db(betoC)
                .lote()
                .establecer(nuevo, {{"participantes", par(beto.uid, ana.uid)}, {"tipo", "chat"}})
                .establecer(nuevo.coleccion("mensajes").documento(), texto(beto.uid, ana.uid))
                .confirmar());
}

TEST_P(ReglasAcceso, UnParTieneUnSoloChat) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::unChatPorPar);
    // A second chat of the same pair is aborted (a transaction runs again and finds the first).
    EXPECT_EQ(codigoDe(db(jefaC).documento("chats/c2").establecer({{"participantes", par(ana.uid, jefa.uid)}})), "aborted");
    // Equality on the whole list finds the pair because participantes is stored in the order par
    // gives. The result must be the chat from SetUp, not the one just attempted.
    const auto delPar = esperar(
        db(jefaC).coleccion("chats").donde("participantes", Operador::igual, Valor(par(ana.uid, jefa.uid))).obtener());
    ASSERT_EQ(delPar.documentos.size(), 1u);
    EXPECT_EQ(delPar.documentos[0].id, "c1");
}

TEST_P(ReglasAcceso, UnCodigoVencidoNoSeLee) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::moverReloj);
    // The code from SetUp expires after 7 days, so 8 days leaves it one day past its end.
    fabrica->adelantarReloj(8 * kDia);
    EXPECT_EQ(codigoDe(db(betoC).documento(codigo).obtener()), "permission-denied");
}

TEST_P(ReglasAcceso, HastaSieteCopiasDeSeguridad) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::topeDeSieteCopias);
    // The copies go through a collection reference and get generated ids, which is why the
    // deletion below takes its path from a listing.
    const RefColeccion copias = db(anaC).coleccion("user/" + ana.uid + "/CopiaSeguridad");
    for (int i = 0; i < 7; ++i) esperar(copias.agregar({{"version", 1}, {"FechaCarga", MarcaTiempoServidor{}}}));
    // With seven stored, the eighth is refused, and the count after it shows that the refused copy
    // was not kept.
    EXPECT_EQ(codigoDe(copias.agregar({{"version", 1}})), "permission-denied");
    EXPECT_EQ(esperar(copias.obtener()).documentos.size(), 7u);
    // Deleting one makes room again.
    esperar(db(anaC).documento(esperar(copias.obtener()).documentos[0].ruta).eliminar());
    esperar(copias.agregar({{"version", 1}}));
}

// Once ana's account is deleted, the identity token of another machine of hers (valid for
// up to an hour more on a hosted project) creates nothing that lives outside her area: no
// chat, no message in her chat, no share code. The others go on using theirs.
TEST_P(ReglasAcceso, UnaCuentaEliminadaNoCreaChatsNiMensajesNiCodigos) {
    // The second client must sign in before the deletion, so that it already holds a session of
    // its own when the account goes.
    ClienteNube otroEquipo = fabrica->cliente();
    esperar(otroEquipo.autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    const std::string token = esperar(anaC.autenticacion->tokenIdentidad());
    // Fatal because, with the account still alive, the attempts below would be rightful uses and
    // would prove nothing.
    ASSERT_EQ(esperar(anaC.funcionesCuenta().deleteUser(ana.uid, token)).estado, 200);

    const BaseDatosNube a = db(otroEquipo);
    const struct {
        const char* nombre;
        std::function<QCoro::Task<>()> intento;
    } intentos[] = {
        {"un chat nuevo", [&] { return a.documento("chats/c9").establecer({{"participantes", par(ana.uid, beto.uid)}}); }},
        {"un mensaje en su chat", [&] { return a.documento(chat + "/mensajes/m9").establecer(texto(ana.uid, jefa.uid)); }},
        {"un código", [&] { return a.documento("contenidosCompartidos/ANAANA2345").establecer(compartido(ana.uid, kDia)); }},
    };
    for (const auto& i : intentos) {
        SCOPED_TRACE(i.nombre);
        // Any error code will do here, unlike in the first test, since an empty code is the one
        // outcome that would mean success.
        EXPECT_NE(codigoDe(i.intento()), "");
    }
    // As the exact error is left open, the stored data is checked too: the share code does not
    // exist, and the chat still holds just m1.
    EXPECT_FALSE(esperar(db(betoC).documento("contenidosCompartidos/ANAANA2345").obtener()).existe);
    EXPECT_EQ(esperar(db(jefaC).coleccion(chat + "/mensajes").obtener()).documentos.size(), 1u);
    esperar(db(betoC).documento("chats/c8").establecer({{"participantes", par(beto.uid, jefa.uid)}}));
    esperar(db(betoC).documento("contenidosCompartidos/BETABETA22").establecer(compartido(beto.uid, kDia)));
}

// An administrator whose account is deleted but not yet purged (the account service marked
// it and has not removed her profile, which still makes her an administrator): the identity
// token of another machine of hers neither creates nor changes a catalogue document.
TEST_P(ReglasAcceso, UnaAdministradoraEliminadaSinPurgarNoEscribeElCatalogo) {
    ClienteNube otroEquipo = fabrica->cliente();
    esperar(otroEquipo.autenticacion->iniciarSesion(jefa.correo, jefa.contrasena));
    // The account is deleted from the second client, so jefaC keeps the session it had and can try
    // to go on using it.
    esperar(otroEquipo.autenticacion->eliminarUsuario());
    // Stands for the service's mark on the account; the profile is left in place, so its
    // superAdmin type alone would still grant the writes.
    fabrica->marcarCuentaEliminada(jefa.uid);

    const BaseDatosNube j = db(jefaC);
    const struct {
        const char* nombre;
        std::function<QCoro::Task<>()> intento;
    } intentos[] = {
        {"crear un alimento", [&] { return j.documento("databaseAlimentos/a2").establecer({{"nombre", "Sorgo"}}); }},
        {"cambiar un alimento", [&] { return j.documento("databaseAlimentos/a1").actualizar({{"nombre", "Sorgo"}}); }},
        {"crear un requerimiento",
         [&] { return j.documento("databaseRequerimientos/r1").establecer({{"nombre", "Vacas"}}); }},
        {"marcar un alimento eliminado",
         [&] {
             // The soft deletion goes through a batch, to show that this route is refused like the
             // direct writes.
             return j.lote()
                 .actualizar(j.documento("databaseAlimentos/a1"),
                             {{"eliminado", true}, {"fechaActualizacion", MarcaTiempoServidor{}}})
                 .confirmar();
         }},
    };
    for (const auto& i : intentos) {
        SCOPED_TRACE(i.nombre);
        EXPECT_NE(codigoDe(i.intento()), "");
    }
    const BaseDatosNube b = db(betoC);
    // Equality with the original map rules out both the new name and the soft mark. The extra
    // parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(esperar(b.documento("databaseAlimentos/a1").obtener()).datos, (Mapa{{"nombre", "Maíz"}}));
    EXPECT_FALSE(esperar(b.documento("databaseAlimentos/a2").obtener()).existe);
    EXPECT_FALSE(esperar(b.documento("databaseRequerimientos/r1").obtener()).existe);
}

// Runs the whole suite once for each factory that fabricasNube() returns, so the backends are held
// to the same rules.
INSTANTIATE_TEST_SUITE_P(Nube, ReglasAcceso, ::testing::ValuesIn(fabricasNube()), nombreFabrica);

}  // namespace
}  // namespace ralvenix::plugins::pruebas
