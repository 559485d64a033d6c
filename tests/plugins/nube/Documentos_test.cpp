// Documents: writes of every kind, reads, automatic ids, server timestamps, batches,
// error codes and persistence across a restart.
#include <algorithm>
#include <cstdint>
#include <cctype>
#include <set>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// Gives each case a collection of its own: a new factory and a new ana per case, with `raiz`
// pointing at user/{uid}/datosSincronizados/dietas/registros. Documents are named by their id
// alone through doc(), so cases may reuse "d1" without meeting each other's data.
class Documentos : public ContratoConAna {
protected:
    void SetUp() override {
        ContratoConAna::SetUp();
        if (IsSkipped()) return;
        raiz = areaSincronizada("dietas");
    }

    RefDocumento doc(const std::string& id) const { return db->documento(raiz + "/" + id); }
    Mapa leer(const std::string& id) const { return esperar(doc(id).obtener()).datos; }

    std::string raiz;
};

TEST_P(Documentos, EscriturasDeCadaTipo) {
    const Mapa inicial{{"nombre", "Dieta"}, {"kg", 5}, {"precio", 5.0}, {"detalle", Mapa{{"a", 1}, {"b", 2}}}};
    struct Caso {
        const char* nombre;
        std::function<QCoro::Task<>(const RefDocumento&)> escribir;
        Mapa esperado;
    } casos[] = {
        {"establecer reemplaza todo", [](const RefDocumento& r) { return r.establecer({{"solo", true}}); },
         Mapa{{"solo", true}}},
        {"fusionar cambia solo lo dado, también dentro de mapas",
         [](const RefDocumento& r) { return r.fusionar({{"kg", 7}, {"detalle", Mapa{{"b", 3}, {"c", 4}}}}); },
         Mapa{{"nombre", "Dieta"}, {"kg", 7}, {"precio", 5.0}, {"detalle", Mapa{{"a", 1}, {"b", 3}, {"c", 4}}}}},
        // An empty map is a value like any other: it replaces, it does not merge.
        {"fusionar un mapa vacío lo deja vacío",
         [](const RefDocumento& r) { return r.fusionar({{"detalle", Mapa{}}}); },
         Mapa{{"nombre", "Dieta"}, {"kg", 5}, {"precio", 5.0}, {"detalle", Mapa{}}}},
        {"fusionar nada no cambia nada", [](const RefDocumento& r) { return r.fusionar(Mapa{}); }, inicial},
        {"actualizar sigue rutas de campo",
         [](const RefDocumento& r) { return r.actualizar({{"detalle.a", 9}, {"nuevo.x", "y"}}); },
         Mapa{{"nombre", "Dieta"}, {"kg", 5}, {"precio", 5.0}, {"detalle", Mapa{{"a", 9}, {"b", 2}}},
              {"nuevo", Mapa{{"x", "y"}}}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Every case starts from `inicial` again, because establecer replaces whatever the
        // previous one left. The merge case, for instance, turns detalle {a:1, b:2} with {b:3,
        // c:4} into {a:1, b:3, c:4}: keys not given survive at both levels.
        esperar(doc("d1").establecer(inicial));
        esperar(caso.escribir(doc("d1")));
        EXPECT_EQ(leer("d1"), caso.esperado);
    }
}

// A value nested `niveles` deep: the innermost field is at that depth.
Valor anidado(int niveles, bool enListas) {
    // The bare 1 counts as the first level, so the loop wraps it niveles - 1 times: anidado(1) is
    // 1 and anidado(3, false) is {n: {n: 1}}. Stored under a top-level field, that field is depth
    // 1 and the innermost value sits at depth `niveles`.
    Valor v(1);
    for (int i = 1; i < niveles; ++i) v = enListas ? Valor(Lista{std::move(v)}) : Valor(Mapa{{"n", std::move(v)}});
    return v;
}

// Checks both sides of each limit: 20 levels pass and 21 fail, the first second of year 1 and the
// last of year 9999 pass and one second beyond either fails, and nanoseconds must stay below
// 1,000,000,000. The far larger values check that extreme input also ends in "invalid-argument".
TEST_P(Documentos, LoQueNadiePodriaLeerNoSeGuarda) {
    const auto segundos = [](std::int64_t s) { return Valor(MarcaTiempo{s, 0}); };
    const struct {
        const char* nombre;
        Valor valor;
        bool admitido;
    } casos[] = {
        {"veinte niveles de mapas", anidado(20, false), true},
        {"veintiún niveles de mapas", anidado(21, false), false},
        {"veintiún niveles de listas", anidado(21, true), false},
        {"doscientos sesenta niveles", anidado(260, false), false},
        {"el primer instante del año 1", segundos(-62'135'596'800), true},
        {"el último instante del año 9999", segundos(253'402'300'799), true},
        {"antes del año 1", segundos(-62'135'596'801), false},
        {"después del año 9999", segundos(253'402'300'800), false},
        {"2.3e18 segundos", segundos(2'300'000'000'000'000'000), false},
        {"el menor entero en segundos", segundos(INT64_MIN), false},
        {"nanosegundos fuera de un segundo", Valor(MarcaTiempo{0, 1'000'000'000}), false},
        {"una fecha extrema dentro de una lista", Valor(Lista{1, segundos(-2'300'000'000'000'000'000)}), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string codigo = codigoDe(doc("d1").establecer({{"nombre", "x"}, {"valor", c.valor}}));
        EXPECT_EQ(codigo, c.admitido ? "" : "invalid-argument");
        const auto leido = esperar(doc("d1").obtener());
        // A refused write must leave no document at all, not even one with the valid "nombre"
        // field.
        EXPECT_EQ(leido.existe, c.admitido);
        if (c.admitido) {
            EXPECT_EQ(*leido.datos.buscar("valor"), c.valor);
        }
        // Clears what an admitted case stored; otherwise the next refused case would find a
        // document and fail. After a refused case there is nothing to delete, which is no error.
        esperar(doc("d1").eliminar());
    }
    // A merge that would take an existing document past the limit is refused too.
    esperar(doc("d2").establecer({{"a", anidado(19, false)}}));
    const std::string campo19 = "a.n.n.n.n.n.n.n.n.n.n.n.n.n.n.n.n.n.n";  // at depth 19
    // Replaces the innermost 1 with a map, which puts x at depth 20, the last one allowed. The
    // next update would put y at depth 21 and is refused, so x must still be 1 afterwards.
    esperar(doc("d2").actualizar({{campo19, Mapa{{"x", 1}}}}));
    EXPECT_EQ(codigoDe(doc("d2").actualizar({{campo19, Mapa{{"x", Mapa{{"y", 1}}}}}})), "invalid-argument");
    EXPECT_EQ(*valorEnRuta(leer("d2"), campo19 + ".x"), Valor(1));
}

TEST_P(Documentos, ListaDentroDeListaYMasDeUnMiBNoSeGuardan) {
    // 1,048,376 characters, which fit with 200 bytes to spare for names and overhead. Adding the
    // 400 of "b" makes 1,048,776, over 1,048,576 even before anything else is counted.
    const std::string casiUnMiB(1'048'576 - 200, 'x');
    const struct {
        const char* nombre;
        std::function<QCoro::Task<>()> escribir;
    } casos[] = {
        {"una lista directamente en otra", [&] { return doc("d1").establecer({{"l", Lista{1, Lista{2}}}}); }},
        {"una lista en otra dentro de un mapa",
         [&] { return doc("d1").fusionar({{"m", Mapa{{"l", Lista{Lista{}}}}}}); }},
        {"más de 1 MiB de una vez",
         [&] { return doc("d1").establecer({{"a", casiUnMiB}, {"b", std::string(400, 'y')}}); }},
        {"más de 1 MiB tras una actualización", [&] { return doc("grande").actualizar({{"b", std::string(400, 'y')}}); }},
    };
    // Must be stored before the loop, since the last case updates it: on a missing document that
    // update would end in "not-found" instead. The cases only build their tasks when called, so
    // defining them earlier is harmless.
    esperar(doc("grande").establecer({{"a", casiUnMiB}}));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(codigoDe(c.escribir()), "invalid-argument");
        EXPECT_FALSE(esperar(doc("d1").obtener()).existe);
    }
    // The refused update left the large document as it was, without "b".
    EXPECT_EQ(leer("grande"), (Mapa{{"a", casiUnMiB}}));
    // A list inside a map inside a list is fine.
    esperar(doc("d1").establecer({{"l", Lista{Mapa{{"l", Lista{1}}}}}}));
}

TEST_P(Documentos, UnDocumentoRechazadoNoEstorbaLasConsultasDeOtros) {
    // ana tries a chat nested too deep; beto's chats are still listed.
    ClienteNube otro = fabrica->cliente();
    const Cuenta beto = crearYEntrar(otro, "beto");
    // Puts the smaller uid first whichever account has it, as the uids are not known beforehand.
    // Both chats below use this same list.
    const Lista par = cuenta.uid < beto.uid ? Lista{cuenta.uid, beto.uid} : Lista{beto.uid, cuenta.uid};
    esperar(otro.baseDatos().documento("chats/deBeto").establecer({{"participantes", par}}));
    EXPECT_EQ(codigoDe(db->documento("chats/deAna").establecer({{"participantes", par},
                                                                  {"profundo", anidado(260, false)}})),
              "invalid-argument");
    // The refused chat names beto too, so it would appear in this result if any of it had been
    // stored. Exactly one document shows both that it was not and that the query still works.
    const auto chats =
        esperar(otro.baseDatos().coleccion("chats").donde("participantes", Operador::contieneEnLista, beto.uid).obtener());
    ASSERT_EQ(chats.documentos.size(), 1u);
    EXPECT_EQ(chats.documentos[0].id, "deBeto");
}

TEST_P(Documentos, LecturaDeloQueNoExisteYBorrado) {
    // Reading a missing document raises nothing: the result has existe false and still carries the
    // id asked for.
    auto ausente = esperar(doc("nada").obtener());
    EXPECT_FALSE(ausente.existe);
    EXPECT_EQ(ausente.id, "nada");

    esperar(doc("d1").establecer({{"x", 1}}));
    auto d = esperar(doc("d1").obtener());
    EXPECT_TRUE(d.existe);
    EXPECT_EQ(d.ruta, raiz + "/d1");
    esperar(doc("d1").eliminar());
    EXPECT_FALSE(esperar(doc("d1").obtener()).existe);
    esperar(doc("d1").eliminar());  // deleting what is gone is no error
}

TEST_P(Documentos, FusionarCreaElDocumentoQueFalta) {
    // fusionar creates what is missing, unlike actualizar, which ends in "not-found" in
    // CodigosDeError.
    esperar(doc("nuevo").fusionar({{"eliminado", true}}));
    EXPECT_EQ(leer("nuevo"), (Mapa{{"eliminado", true}}));
}

TEST_P(Documentos, CodigosDeError) {
    esperar(doc("d1").establecer({{"x", 1}}));
    EXPECT_EQ(codigoDe(doc("falta").actualizar({{"x", 2}})), "not-found");
    EXPECT_EQ(codigoDe(doc("d1").crear({{"x", 2}})), "already-exists");
    EXPECT_EQ(codigoDe(doc("d1").establecer({{"", 2}})), "invalid-argument");
    // Neither the refused creation nor the refused empty field name touched the stored value.
    EXPECT_EQ(leer("d1"), (Mapa{{"x", 1}}));
    // A document path alternates collection and id, so it needs an even number of segments: "user"
    // has one and "user/a/b" three. The others are empty, hold an empty segment or use ".." as
    // one.
    for (const char* ruta : {"user", "user/a/b", "", "user//x", "user/../x"}) {
        SCOPED_TRACE(ruta);
        try {
            // The path is checked while the reference is built, so the error is thrown here
            // directly and there is no task to hand to codigoDe().
            db->documento(ruta);
            ADD_FAILURE() << "aceptó la ruta";
        } catch (const ErrorNube& e) {
            EXPECT_EQ(e.codigo(), "invalid-argument");
        }
    }
}

TEST_P(Documentos, IdsAutomaticosDeVeinteLetrasYDigitosDistintos) {
    auto coleccion = db->coleccion(raiz);
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i) {
        // documento() without an id picks one locally and writes nothing; only agregar() below
        // stores a document.
        const std::string id = coleccion.documento().id();
        EXPECT_EQ(id.size(), 20u);
        // The lambda takes unsigned char because std::isalnum is undefined for negative values
        // other than EOF.
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c); })) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200u);
    const RefDocumento agregado = esperar(coleccion.agregar({{"x", 1}}));
    EXPECT_EQ(agregado.id().size(), 20u);
    EXPECT_EQ(esperar(agregado.obtener()).datos, (Mapa{{"x", 1}}));
}

TEST_P(Documentos, ValoresDeCadaTipoVuelvenIguales) {
    const Mapa datos{{"nulo", nullptr},
                     {"si", true},
                     {"entero", 5},
                     {"decimal", 5.0},
                     {"texto", "ñandú ü"},
                     {"marca", MarcaTiempo{1700000000, 123456000}},  // the hosted service keeps microseconds
                     {"lista", Lista{1, "dos", Mapa{{"x", 3.5}}}},
                     {"mapa", Mapa{{"z", 1}, {"a", Mapa{{"k", "v"}}}}}};
    esperar(doc("tipos").establecer(datos));
    const Mapa leido = leer("tipos");
    EXPECT_EQ(leido, datos);
    // The kinds are checked apart from equality, so that 5 and 5.0 cannot trade places unnoticed,
    // however Mapa compares numbers.
    EXPECT_TRUE(leido.buscar("entero")->esEntero());
    EXPECT_TRUE(leido.buscar("decimal")->esDecimal());
}

TEST_P(Documentos, UnaFechaSeGuardaComoMarcaDeTiempo) {
    esperar(doc("f").establecer({{"fecha", FechaHora::utc(2024, 3, 5, 10, 0, 0, 250)}}));
    const Mapa leido = leer("f");
    const Valor* v = leido.buscar("fecha");
    // Must hold before comoMarcaTiempo() is called: a date goes in as FechaHora but comes back as
    // a timestamp, and aFechaHora() has to restore the same instant.
    ASSERT_TRUE(v->esMarcaTiempo());
    EXPECT_EQ(v->comoMarcaTiempo().aFechaHora(), FechaHora::utc(2024, 3, 5, 10, 0, 0, 250));
}

TEST_P(Documentos, MarcaDelServidorEsLaHoraDelCommit) {
    // The two local readings bracket the commit. This works because the backend takes its time
    // from the same machine and the case never moves the clock.
    const auto antes = FechaHora::ahoraUtc().microsegundosDesdeEpoca();
    esperar(doc("s").establecer({{"fechaActualizacion", MarcaTiempoServidor{}}, {"anidada", Mapa{{"t", MarcaTiempoServidor{}}}}}));
    const auto despues = FechaHora::ahoraUtc().microsegundosDesdeEpoca();
    const Mapa leido = leer("s");
    ASSERT_TRUE(leido.buscar("fechaActualizacion")->esMarcaTiempo());
    const auto marca = leido.buscar("fechaActualizacion")->comoMarcaTiempo().microsegundos();
    EXPECT_GE(marca, antes);
    EXPECT_LE(marca, despues);
    // One commit has one time: the marker inside a map resolves to exactly the same microsecond as
    // the top-level one.
    EXPECT_EQ(leido.buscar("anidada")->comoMapa().buscar("t")->comoMarcaTiempo().microsegundos(), marca);
}

TEST_P(Documentos, UnLoteSeAplicaEnteroONada) {
    esperar(doc("a").establecer({{"n", 1}}));
    auto lote = db->lote();
    // The failing update comes last on purpose: the two valid writes before it must be undone or
    // never applied, so "a" stays at 1 and "b" does not appear.
    lote.actualizar(doc("a"), {{"n", 2}}).establecer(doc("b"), {{"n", 2}}).actualizar(doc("falta"), {{"n", 2}});
    EXPECT_EQ(codigoDe(lote.confirmar()), "not-found");
    EXPECT_EQ(leer("a"), (Mapa{{"n", 1}}));
    EXPECT_FALSE(esperar(doc("b").obtener()).existe);

    auto bueno = db->lote();
    // Writes in a batch take effect in the order given, and one document may appear twice: "a" is
    // updated and then deleted, so it ends up gone.
    bueno.actualizar(doc("a"), {{"n", 3}}).establecer(doc("b"), {{"n", 3}}).eliminar(doc("a"));
    esperar(bueno.confirmar());
    EXPECT_FALSE(esperar(doc("a").obtener()).existe);
    EXPECT_EQ(leer("b"), (Mapa{{"n", 3}}));
}

TEST_P(Documentos, LoEscritoSigueTrasReiniciarYLaSesionTambien) {
    auto almacen = std::make_shared<AlmacenSeguroMemoria>();
    ClienteNube conAlmacen = fabrica->clienteCon(almacen);
    esperar(conAlmacen.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
    esperar(conAlmacen.baseDatos().documento(raiz + "/p").establecer({{"x", 1}}));

    // `cliente`, `db` and `conAlmacen` belong to the stopped backend from here on, so the rest
    // goes through a new client. The session survives because the test itself holds `almacen`; the
    // new client finds ana there without signing in.
    fabrica->reiniciar();
    ClienteNube despues = fabrica->clienteCon(almacen);
    ASSERT_TRUE(despues.autenticacion->usuarioActual());
    EXPECT_EQ(despues.autenticacion->usuarioActual()->uid, cuenta.uid);
    EXPECT_EQ(esperar(despues.baseDatos().documento(raiz + "/p").obtener()).datos, (Mapa{{"x", 1}}));
}

// Runs every case once per backend. GoogleTest accepts only unique names of letters, digits and
// underscores here, which binds the `nombre` of each entry in fabricasNube().
INSTANTIATE_TEST_SUITE_P(Nube, Documentos, ::testing::ValuesIn(fabricasNube()), nombreFabrica);

}  // namespace
}  // namespace ralvenix::plugins::pruebas
