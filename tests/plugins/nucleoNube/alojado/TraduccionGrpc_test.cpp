// Our values, field paths, writes and queries as the hosted service's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nucleoNube/alojado/ConsultaGrpc.h"
#include "nucleoNube/alojado/DocumentoGrpc.h"
#include "nucleoNube/alojado/EscriturasGrpc.h"
#include "nucleoNube/alojado/GrpcCanal.h"
#include "nucleoNube/alojado/GrpcEstado.h"
#include "nucleoNube/alojado/RutaCampoGrpc.h"
#include "nucleoNube/alojado/ValorGrpc.h"

namespace ralvenix::plugins::alojado {
namespace {

// Carries no final slash: the expected names below append "/" and the relative path.
const std::string kRaiz = "projects/p/databases/(default)/documents";

// Runs both translations in a row. The result alone does not show which message type was used
// between them, so CadaTipoVuelveIgual looks at the message as well.
Valor idaYVuelta(const Valor& v) {
    v1::Value g;
    aValorGrpc(v, g);
    return desdeValorGrpc(g);
}

// Each row names the message type its value must travel as. Integer 5 and decimal 5.0 are separate
// rows because they must not be merged into one numeric type, and the empty list and empty map
// must come back as such instead of vanishing.
TEST(ValorGrpc, CadaTipoVuelveIgual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* nombre;
        Valor valor;
        v1::Value::ValueTypeCase tipo;
    } casos[] = {
        {"nulo", Valor(), v1::Value::kNullValue},
        {"booleano", Valor(true), v1::Value::kBooleanValue},
        {"entero 5", Valor(5), v1::Value::kIntegerValue},
        {"decimal 5.0", Valor(5.0), v1::Value::kDoubleValue},
        {"entero extremo", Valor(std::numeric_limits<long long>::min()), v1::Value::kIntegerValue},
        {"NaN", Valor(nan), v1::Value::kDoubleValue},
        {"infinito", Valor(-std::numeric_limits<double>::infinity()), v1::Value::kDoubleValue},
        {"texto", Valor("ñandú ü 🐄"), v1::Value::kStringValue},
        {"marca con nanosegundos", Valor(MarcaTiempo{1700000000, 123456789}), v1::Value::kTimestampValue},
        {"marca antes de 1970", Valor(MarcaTiempo{-86400, 5}), v1::Value::kTimestampValue},
        {"lista", Valor(Lista{1, "dos", Mapa{{"x", 3.5}}}), v1::Value::kArrayValue},
        {"mapa anidado", Valor(Mapa{{"a", Mapa{{"b", Lista{}}}}, {"c", Mapa{}}}), v1::Value::kMapValue},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        v1::Value g;
        aValorGrpc(c.valor, g);
        EXPECT_EQ(g.value_type_case(), c.tipo);
        const Valor vuelta = desdeValorGrpc(g);
        // The NaN row passes only because Valor's equality takes NaN as equal to itself, which
        // plain double comparison does not.
        EXPECT_EQ(vuelta, c.valor);
        // Checked apart from equality, so that an integer returning as a decimal fails here
        // whatever Valor's equality makes of 5 and 5.0.
        EXPECT_EQ(vuelta.tipo(), c.valor.tipo());
    }
}

// A date does not come back as a date: it is read as a timestamp, so the two are compared as
// microseconds since the epoch.
TEST(ValorGrpc, UnaFechaVaComoInstanteAlMicrosegundo) {
    const FechaHora f = FechaHora::utc(2024, 3, 5, 10, 0, 0, 250);
    const Valor v = idaYVuelta(Valor(f));
    ASSERT_TRUE(v.esMarcaTiempo());
    EXPECT_EQ(v.comoMarcaTiempo().microsegundos(), f.microsegundosDesdeEpoca());
}

// Insertion order is lost on the way: z, a, m comes back as a, m, z. Code that reads a map cannot
// count on the order in which it was written.
TEST(ValorGrpc, LosMapasVuelvenEnOrdenDeClaves) {
    const Mapa leido = idaYVuelta(Valor(Mapa{{"z", 1}, {"a", 2}, {"m", 3}})).comoMapa();
    std::vector<std::string> claves;
    for (const auto& [k, v] : leido) claves.push_back(k);
    EXPECT_EQ(claves, (std::vector<std::string>{"a", "m", "z"}));
}

// Message types that no row of CadaTipoVuelveIgual produces still have a reading: a reference
// becomes its full name as text, bytes become a string, and a point becomes a map. The longitude
// is never set here, so it reads as 0.0, the protobuf default.
TEST(ValorGrpc, LoQueNoSeEscribeSeLeeSinRomper) {
    v1::Value referencia, bytes, punto, vacio;
    referencia.set_reference_value(kRaiz + "/a/b");
    bytes.set_bytes_value("\x01\x02");
    punto.mutable_geo_point_value()->set_latitude(1.5);
    EXPECT_EQ(desdeValorGrpc(referencia), Valor(kRaiz + "/a/b"));
    EXPECT_EQ(desdeValorGrpc(bytes), Valor(std::string("\x01\x02")));
    EXPECT_EQ(desdeValorGrpc(punto), Valor(Mapa{{"latitude", 1.5}, {"longitude", 0.0}}));
    try {
        // No member of the oneof is set, so there is no type to translate and the reader must
        // throw.
        desdeValorGrpc(vacio);
        ADD_FAILURE() << "aceptó un valor sin tipo";
    } catch (const ErrorNube& e) {
        EXPECT_EQ(e.codigo(), "internal");
    }
}

// Quoting works on each segment between dots, not on the whole path: in a.correo-electronico only
// the second part gets backticks. A leading digit or a non-ASCII letter also calls for quotes.
// Inside them, a backtick or a backslash gets a backslash before it, so a`b is sent as `a\`b`.
TEST(RutaCampoGrpc, SoloSeCitaLoQueNoEsIdentificador) {
    const struct {
        const char* nuestra;
        const char* suya;
    } casos[] = {
        {"nombre", "nombre"},
        {"detalle.a", "detalle.a"},
        {"correo-electronico", "`correo-electronico`"},
        {"a.correo-electronico", "a.`correo-electronico`"},
        {"_x9", "_x9"},
        {"9x", "`9x`"},
        {"ñ", "`ñ`"},
        {"a`b", "`a\\`b`"},
        {"a\\b", "`a\\\\b`"},
        {"__name__", "__name__"},
    };
    for (const auto& c : casos) EXPECT_EQ(rutaCampoDeClaves(c.nuestra), c.suya) << c.nuestra;
}

// Keeps the order of the message, so the comparisons below fix the order of the paths too.
std::vector<std::string> mascara(const v1::Write& w) {
    return {w.update_mask().field_paths().begin(), w.update_mask().field_paths().end()};
}
// Returns the paths set by the server and, on the way, checks that each one asks for the request
// time.
std::vector<std::string> transformadas(const v1::Write& w) {
    std::vector<std::string> r;
    for (const auto& t : w.update_transforms()) {
        EXPECT_EQ(t.set_to_server_value(), v1::DocumentTransform::FieldTransform::REQUEST_TIME);
        r.push_back(t.field_path());
    }
    return r;
}

// The four kinds differ in mask and precondition. establecer sends neither, so the whole document
// is replaced; crear adds that it must not exist; fusionar masks the leaves it was given;
// actualizar masks its keys as given and requires the document to exist. In all four, server
// timestamps travel as transforms.
TEST(EscriturasGrpc, CadaTipoDeEscritura) {
    // Mixes the awkward shapes: a server timestamp beside a plain value in a nested map, one at
    // the top level, and an empty map.
    const Mapa datos{{"kg", 5}, {"detalle", Mapa{{"a", 1}, {"t", MarcaTiempoServidor{}}}}, {"vacio", Mapa{}},
                     {"fecha", MarcaTiempoServidor{}}};
    const struct {
        const char* nombre;
        TipoEscritura tipo;
        Mapa datos;
        bool conMascara;
        std::vector<std::string> mascara;
        // 0 asks that the document not exist, 1 that it exist.
        int existe;  // -1: sin precondición
        std::vector<std::string> transformadas;
    } casos[] = {
        {"establecer", TipoEscritura::establecer, datos, false, {}, -1, {"detalle.t", "fecha"}},
        {"crear", TipoEscritura::crear, datos, false, {}, 0, {"detalle.t", "fecha"}},
        {"fusionar", TipoEscritura::fusionar, datos, true, {"kg", "detalle.a", "vacio"}, -1, {"detalle.t", "fecha"}},
        {"actualizar", TipoEscritura::actualizar,
         Mapa{{"correo-electronico", "a@b.c"}, {"detalle.a", 2}, {"fecha", MarcaTiempoServidor{}},
              {"m", Mapa{{"t", MarcaTiempoServidor{}}}}},
         true, {"`correo-electronico`", "detalle.a", "m"}, 1, {"fecha", "m.t"}},
    };
    // With fusionar, detalle contributes only detalle.a to the mask, since detalle.t is a
    // transform, and the empty map is named itself because it has no leaves. With actualizar, m
    // stays in the mask although its only content is a timestamp: the map is replaced whole and
    // m.t is then filled by the server.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const v1::Write w = aEscrituraGrpc({c.tipo, "user/u/x/d", c.datos}, kRaiz);
        ASSERT_TRUE(w.has_update());
        EXPECT_EQ(w.update().name(), kRaiz + "/user/u/x/d");
        EXPECT_EQ(w.has_update_mask(), c.conMascara);
        EXPECT_EQ(mascara(w), c.mascara);
        EXPECT_EQ(w.has_current_document(), c.existe >= 0);
        // An unset precondition would also read as exists() == false, so the value is compared
        // only where one is expected.
        if (c.existe >= 0) {
            EXPECT_EQ(w.current_document().exists(), c.existe == 1);
        }
        EXPECT_EQ(transformadas(w), c.transformadas);
    }
    // The hyphenated key of an update arrives as a key, not as a path with a minus.
    const v1::Write w = aEscrituraGrpc({TipoEscritura::actualizar, "user/u", Mapa{{"correo-electronico", "x"}}}, kRaiz);
    // Backticks belong to the mask alone; the field map holds the bare key.
    EXPECT_EQ(w.update().fields().at("correo-electronico").string_value(), "x");
    // Nested server timestamps leave the fields.
    const v1::Write e = aEscrituraGrpc({TipoEscritura::establecer, "a/b", datos}, kRaiz);
    EXPECT_EQ(desdeCamposGrpc(e.update().fields()),
              (Mapa{{"detalle", Mapa{{"a", 1}}}, {"kg", 5}, {"vacio", Mapa{}}}));
    // A deletion carries just the full document name, with no fields.
    EXPECT_TRUE(aEscrituraGrpc({TipoEscritura::eliminar, "a/b", {}}, kRaiz).delete_() == kRaiz + "/a/b");
}

// These are refused during translation, before any call is made. The text in the last row is
// 1'048'576 bytes, exactly 1 MiB by itself, so its key and the document name take the write over
// the limit.
TEST(EscriturasGrpc, LoQueElServicioRechazaNoSeEnvia) {
    const struct {
        const char* nombre;
        Escritura escritura;
    } casos[] = {
        {"clave vacía", {TipoEscritura::establecer, "a/b", Mapa{{"", 1}}}},
        {"ruta con un tramo vacío", {TipoEscritura::actualizar, "a/b", Mapa{{"x..y", 1}}}},
        {"lista dentro de lista", {TipoEscritura::fusionar, "a/b", Mapa{{"l", Lista{1, Lista{2}}}}}},
        {"más de 1 MiB", {TipoEscritura::establecer, "a/b", Mapa{{"t", std::string(1'048'576, 'x')}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            aEscrituraGrpc(c.escritura, kRaiz);
            // Reached only when nothing was thrown; without it, an accepted write would pass the
            // test.
            ADD_FAILURE() << "se enviaría";
        } catch (const ErrorNube& e) {
            EXPECT_EQ(e.codigo(), "invalid-argument");
        }
    }
}

TEST(ConsultaGrpc, FiltrosOrdenCursoresYLimite) {
    Consulta c;
    c.coleccion = "user/u/CopiaSeguridad";
    // Each filter takes a different form: a plain comparison, equality with null, which becomes a
    // unary IS_NULL, and a list of ids, where each id must become the full name of a document in
    // this collection.
    c.filtros = {{"fechaActualizacion", Operador::mayor, MarcaTiempo{10, 0}},
                 {"borrado", Operador::igual, Valor()},
                 {"__name__", Operador::en, Lista{"a", "b"}}};
    c.orden = {{"fechaActualizacion", true}};
    c.limite = 3;
    // Holds one value more than the orders asked for: the timestamp goes with fechaActualizacion
    // and "z" with the id order that the translation appends.
    c.inicio = Cursor{{MarcaTiempo{20, 0}, "z"}, false};
    // The parent is the document that holds the collection, or the root itself for a top-level one
    // such as chats.
    EXPECT_EQ(padreDeConsulta(c.coleccion, kRaiz), kRaiz + "/user/u");
    EXPECT_EQ(padreDeConsulta("chats", kRaiz), kRaiz);
    const v1::StructuredQuery q = aConsultaGrpc(c, kRaiz);
    EXPECT_EQ(q.from(0).collection_id(), "CopiaSeguridad");
    const auto& y = q.where().composite_filter();
    ASSERT_EQ(y.filters_size(), 3);
    EXPECT_EQ(y.filters(0).field_filter().op(), v1::StructuredQuery::FieldFilter::GREATER_THAN);
    EXPECT_EQ(y.filters(1).unary_filter().op(), v1::StructuredQuery::UnaryFilter::IS_NULL);
    EXPECT_EQ(y.filters(2).field_filter().value().array_value().values(1).reference_value(),
              kRaiz + "/user/u/CopiaSeguridad/b");
    // The order is sent whole: the asked field, then the id in the same direction.
    ASSERT_EQ(q.order_by_size(), 2);
    EXPECT_EQ(q.order_by(0).direction(), v1::StructuredQuery::DESCENDING);
    EXPECT_EQ(q.order_by(1).field().field_path(), "__name__");
    EXPECT_EQ(q.order_by(1).direction(), v1::StructuredQuery::DESCENDING);
    EXPECT_EQ(q.limit().value(), 3);
    // startAfter: after the position; the id at the end is a reference.
    EXPECT_FALSE(q.start_at().before());
    EXPECT_EQ(q.start_at().values(1).reference_value(), kRaiz + "/user/u/CopiaSeguridad/z");
    EXPECT_FALSE(q.has_end_at());
}

// The version is the update time in microseconds: 2 s gives 2'000'000 and 345'678'000 ns gives
// 345'678, in total 2'345'678.
TEST(DocumentoGrpc, VersionEnMicrosegundosYRutaRelativa) {
    v1::Document d;
    d.set_name(kRaiz + "/user/u");
    d.mutable_update_time()->set_seconds(2);
    d.mutable_update_time()->set_nanos(345'678'000);
    (*d.mutable_fields())["n"].set_integer_value(1);
    const InstantaneaDocumento i = instantaneaDeDocumento(d, kRaiz);
    EXPECT_EQ(i.ruta, "user/u");
    EXPECT_EQ(i.id, "u");
    EXPECT_TRUE(i.existe);
    EXPECT_EQ(i.version, 2'345'678);
    EXPECT_EQ(i.datos, (Mapa{{"n", 1}}));
    // A name under another project does not start with our root, so no relative path can be taken
    // from it and the translation throws.
    d.set_name("projects/otro/databases/(default)/documents/user/u");
    EXPECT_THROW(instantaneaDeDocumento(d, kRaiz), ErrorNube);
}

// The code is the status name in lower case with hyphens, and the message passes through
// unchanged.
TEST(GrpcEstado, CadaEstadoEsElCodigoDelMismoNombre) {
    const struct {
        grpc::StatusCode estado;
        const char* codigo;
    } casos[] = {
        {grpc::StatusCode::NOT_FOUND, "not-found"},
        {grpc::StatusCode::ALREADY_EXISTS, "already-exists"},
        {grpc::StatusCode::PERMISSION_DENIED, "permission-denied"},
        {grpc::StatusCode::ABORTED, "aborted"},
        {grpc::StatusCode::FAILED_PRECONDITION, "failed-precondition"},
        {grpc::StatusCode::UNAVAILABLE, "unavailable"},
        {grpc::StatusCode::UNAUTHENTICATED, "unauthenticated"},
        {grpc::StatusCode::RESOURCE_EXHAUSTED, "resource-exhausted"},
        {grpc::StatusCode::INVALID_ARGUMENT, "invalid-argument"},
        {grpc::StatusCode::DEADLINE_EXCEEDED, "deadline-exceeded"},
    };
    for (const auto& c : casos) {
        const ErrorNube e = errorDeEstado(grpc::Status(c.estado, "mensaje"));
        EXPECT_EQ(e.codigo(), c.codigo);
        EXPECT_STREQ(e.what(), "mensaje");
    }
}

TEST(GrpcCanal, ElEmuladorSoloEnBucleLocal) {
    const struct {
        const char* direccion;
        bool local;
    } casos[] = {
        {"127.0.0.1:8080", true}, {"127.5.6.7:1", true},     {"localhost:8080", true},
        {"[::1]:8080", true},     {"10.0.0.1:8080", false},  {"127.0.0.1.ejemplo.com:80", false},
        {"ejemplo.com:443", false}, {"1270.0.0.1:1", false}, {"[::2]:8080", false},
    };
    for (const auto& c : casos) EXPECT_EQ(direccionDeBucleLocal(c.direccion), c.local) << c.direccion;
    try {
        // The constructor itself refuses the address, so no channel to it ever exists.
        CanalGrpc canal({"p", "192.168.1.2:8080"});
        ADD_FAILURE() << "aceptó un emulador fuera del equipo";
    } catch (const ErrorNube& e) {
        EXPECT_EQ(e.codigo(), "invalid-argument");
    }
}

}  // namespace
}  // namespace ralvenix::plugins::alojado
