#include "nucleoNube/embebido/AlmacenDocumentos.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/Consola.h"
#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"
#include "comunNube/ErrorNube.h"
#include "nucleoNube/embebido/ClaveOrden.h"
#include "nucleoNube/embebido/CodificacionValor.h"
#include "nucleoNube/embebido/IndiceOrden.h"

namespace ralvenix::plugins::embebido {
namespace {

// Files made before the order keys, or with them in a table of their own, or with the
// change log's own counter, or with fewer indexed fields, are brought up to date once,
// when first opened.
constexpr std::int64_t kVersionEsquema = 3;

// The order keys of every indexed field, in camposIndexados' order.
std::vector<std::optional<std::string>> clavesDe(const Mapa& datos) {
    std::vector<std::optional<std::string>> claves;
    for (const CampoIndexado& c : camposIndexados()) claves.push_back(claveDeCampo(datos, c));
    return claves;
}

// Binds the keys from parameter `primero` on; a missing key stays unbound: null.
void enlazarClaves(ConexionSqlite::Sentencia& s, int primero, const std::vector<std::optional<std::string>>& claves) {
    for (std::size_t i = 0; i < claves.size(); ++i)
        if (claves[i]) s.enlazarBlob(primero + static_cast<int>(i), *claves[i]);
}

// One text per indexed field, made by `forma` from its column's name, joined by commas.
template <class Forma>
std::string porColumna(Forma forma) {
    std::string r;
    for (const CampoIndexado& c : camposIndexados()) r += (r.empty() ? "" : ", ") + forma(std::string(c.columna));
    return r;
}

// "?6, ?7, …": one parameter per indexed field from `primero` on.
std::string parametrosDeClaves(int primero) {
    std::string r;
    for (std::size_t i = 0; i < camposIndexados().size(); ++i)
        r += (i ? ", ?" : "?") + std::to_string(primero + static_cast<int>(i));
    return r;
}

// The ordered read of one indexed field between two keys (?2 included, ?3 excluded); the
// fourth column is the key. The index holds the path after the key, so rows come ordered
// by key, then id.
const std::string& sqlPorClave(const CampoIndexado& campo, bool descendente) {
    static const std::vector<std::array<std::string, 2>> sqls = [] {
        std::vector<std::array<std::string, 2>> r;
        for (const CampoIndexado& c : camposIndexados()) {
            const std::string col = c.columna;
            const std::string base = "SELECT ruta, datos, version, " + col + " FROM documentos INDEXED BY " + c.indice +
                                     " WHERE coleccion = ?1 AND " + col + " >= ?2 AND " + col + " < ?3 ORDER BY ";
            r.push_back({base + col + ", ruta", base + col + " DESC, ruta DESC"});
        }
        return r;
    }();
    return sqls[static_cast<std::size_t>(&campo - camposIndexados().data())][descendente ? 1 : 0];
}

// Binds `ruta` as ?1 and the bounds of the paths below it as ?2 and ?3: paths below "a/b"
// lie between "a/b/" and "a/b0" ('0' follows '/').
void enlazarArbol(ConexionSqlite::Sentencia& s, const std::string& ruta) {
    s.enlazar(1, ruta).enlazar(2, ruta + "/").enlazar(3, ruta + "0");
}

std::optional<Mapa> decodificarOmitiendo(const std::string& ruta, std::string_view bytes) {
    try {
        return decodificar(bytes);
    } catch (const ErrorNube& e) {
        escribirEnConsola("Documento ilegible omitido en una consulta: " + ruta + " (" + e.what() + ")", NivelConsola::aviso);
        return std::nullopt;
    }
}

}  // namespace

AlmacenDocumentos::AlmacenDocumentos(ConexionSqlite& db, bool preparar, std::int64_t origen) : db_(db), origen_(origen) {
    if (!preparar) return;
    // In one write transaction with the update: another instance of the program may be
    // opening or writing the file meanwhile.
    db_.transaccion([&] {
        db_.ejecutar(R"sql(
            CREATE TABLE IF NOT EXISTS documentos(
                ruta TEXT PRIMARY KEY,
                coleccion TEXT NOT NULL,
                datos BLOB NOT NULL,
                version INTEGER NOT NULL,
                actualizado INTEGER NOT NULL) WITHOUT ROWID;  -- and the key columns of camposIndexados()
            CREATE INDEX IF NOT EXISTS documentos_por_coleccion ON documentos(coleccion);
            -- The next sequence is the largest plus one: the newest change is never pruned.
            CREATE TABLE IF NOT EXISTS cambios(
                secuencia INTEGER PRIMARY KEY,
                ruta TEXT NOT NULL,
                origen INTEGER NOT NULL DEFAULT 0);
        )sql");
        ponerAlDia();
    });
}

void AlmacenDocumentos::ponerAlDia() {
    {
        auto version = db_.preparar("PRAGMA user_version");
        version.paso();
        if (version.entero(0) >= kVersionEsquema) return;
    }
    const auto tieneColumna = [&](const char* tabla, const char* columna) {
        auto s = db_.preparar("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2");
        s.enlazar(1, std::string_view(tabla)).enlazar(2, std::string_view(columna));
        return s.paso() && s.entero(0) > 0;
    };
    // One column per indexed field: the field's order key, null without the field.
    for (const CampoIndexado& c : camposIndexados())
        if (!tieneColumna("documentos", c.columna))
            db_.ejecutar(std::string("ALTER TABLE documentos ADD COLUMN ") + c.columna + " BLOB");
    // An older change log kept its own counter (AUTOINCREMENT), one more page written by
    // every commit: it is copied, sequences and all, into the form above.
    bool conContador = false;
    {
        auto s = db_.preparar("SELECT count(*) FROM sqlite_master WHERE name = 'cambios' AND sql LIKE '%AUTOINCREMENT%'");
        conContador = s.paso() && s.entero(0) > 0;
    }
    if (conContador) {
        const bool conOrigen = tieneColumna("cambios", "origen");
        db_.ejecutar("CREATE TABLE cambiosNuevos(secuencia INTEGER PRIMARY KEY, ruta TEXT NOT NULL, origen INTEGER NOT NULL DEFAULT 0)");
        db_.ejecutar(conOrigen ? "INSERT INTO cambiosNuevos SELECT secuencia, ruta, origen FROM cambios"
                               : "INSERT INTO cambiosNuevos(secuencia, ruta) SELECT secuencia, ruta FROM cambios");
        db_.ejecutar("DROP TABLE cambios; ALTER TABLE cambiosNuevos RENAME TO cambios;");
    }
    // The keys are computed again from the documents, whatever an older form kept.
    std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>> claves;
    {
        auto s = db_.preparar("SELECT ruta, datos FROM documentos");
        while (s.paso()) {
            std::string ruta = s.texto(0);
            auto datos = decodificarOmitiendo(ruta, s.vista(1));
            claves.emplace_back(std::move(ruta), datos ? clavesDe(*datos) : clavesDe(Mapa()));
        }
    }
    const std::string actualizar = "UPDATE documentos SET (" + porColumna([](const std::string& c) { return c; }) +
                                   ") = (" + parametrosDeClaves(2) + ") WHERE ruta = ?1";
    for (const auto& [ruta, deDocumento] : claves) {
        auto s = db_.preparar(actualizar);
        s.enlazar(1, ruta);
        enlazarClaves(s, 2, deDocumento);
        s.ejecutar();
    }
    db_.ejecutar("DROP TABLE IF EXISTS claves");
    // Partial indexes: a document without the field costs its writes nothing.
    for (const CampoIndexado& c : camposIndexados())
        db_.ejecutar(std::string("CREATE INDEX IF NOT EXISTS ") + c.indice + " ON documentos(coleccion, " + c.columna +
                     ") WHERE " + c.columna + " IS NOT NULL");
    db_.ejecutar("PRAGMA user_version = " + std::to_string(kVersionEsquema));
}

InstantaneaDocumento AlmacenDocumentos::leer(const std::string& ruta) {
    InstantaneaDocumento d;
    d.ruta = ruta;
    d.id = rutaNube::ultimoSegmento(ruta);
    auto s = db_.preparar("SELECT datos, version FROM documentos WHERE ruta = ?1");
    s.enlazar(1, ruta);
    if (s.paso()) {
        d.existe = true;
        d.datos = decodificar(s.vista(0));
        d.version = s.entero(1);
    }
    return d;
}

std::vector<InstantaneaDocumento> AlmacenDocumentos::consultar(const Consulta& c) {
    const auto orden = ordenEfectivo(c);
    const Orden& primero = orden.front();
    const bool porId = primero.campo == kCampoIdDocumento;
    const CampoIndexado* indice = porId ? nullptr : campoIndexado(primero.campo);
    // Without a usable order every document of the collection is read; with one, rows come
    // in (nearly) the query's order, between the bounds the query sets on its first field,
    // and reading stops once the limit is reached.
    const std::string* sql = nullptr;
    if (indice) {
        sql = &sqlPorClave(*indice, primero.descendente);
    } else {  // the path order is the id order within one collection
        static const std::string ascendente = "SELECT ruta, datos, version FROM documentos WHERE coleccion = ?1 ORDER BY ruta";
        static const std::string descendente = ascendente + " DESC";
        sql = porId && primero.descendente ? &descendente : &ascendente;
    }
    auto s = db_.preparar(*sql);
    s.enlazar(1, c.coleccion);
    if (indice) {
        const RangoClaves rango = rangoDeClaves(c, orden);
        if (rango.hasta <= rango.desde) return {};
        s.enlazarBlob(2, rango.desde).enlazarBlob(3, rango.hasta);
    }
    // Rows come in the exact order when it is the indexed field (or the id) and then the id.
    const bool ordenDeFilas = porId || (orden.size() == 2 && orden[1].campo == kCampoIdDocumento &&
                                        orden[1].descendente == primero.descendente);
    std::vector<InstantaneaDocumento> docs;
    std::optional<std::string> claveDelUltimo;  // of the document that reached the limit
    while (s.paso()) {
        // Past the limit only documents whose key ties with the last one taken may still
        // belong to the result; the exact order settles them below.
        if (claveDelUltimo && s.vista(3) != *claveDelUltimo) break;
        InstantaneaDocumento d;
        d.ruta = s.texto(0);
        auto datos = decodificarOmitiendo(d.ruta, s.vista(1));
        if (!datos) continue;
        d.id = rutaNube::ultimoSegmento(d.ruta);
        d.existe = true;
        d.datos = std::move(*datos);
        d.version = s.entero(2);
        if (!cumpleConsulta(d, c) || !dentroDeCursores(orden, d, c)) continue;
        docs.push_back(std::move(d));
        if (!c.limite || claveDelUltimo || docs.size() < *c.limite || !(porId || indice)) continue;
        if (porId) break;
        if (ordenDeFilas && claveOrdenExacta(*valorEnRuta(docs.back().datos, primero.campo))) break;
        claveDelUltimo = std::string(s.vista(3));
    }
    ordenarYRecortar(docs, c);
    return docs;
}

std::int64_t AlmacenDocumentos::contar(const std::string& coleccion) {
    auto s = db_.preparar("SELECT count(*) FROM documentos WHERE coleccion = ?1");
    s.enlazar(1, coleccion);
    s.paso();
    return s.entero(0);
}

std::int64_t AlmacenDocumentos::anotarCambio(const std::string& ruta) {
    db_.preparar("INSERT INTO cambios(ruta, origen) VALUES (?1, ?2)").enlazar(1, ruta).enlazar(2, origen_).ejecutar();
    return db_.ultimoIdInsertado();
}

std::int64_t AlmacenDocumentos::guardar(const std::string& ruta, const Mapa& datos, std::int64_t ahoraMicros) {
    const std::int64_t version = anotarCambio(ruta);
    static const std::string sql =
        "INSERT INTO documentos(ruta, coleccion, datos, version, actualizado, " +
        porColumna([](const std::string& c) { return c; }) + ") VALUES (?1, ?2, ?3, ?4, ?5, " + parametrosDeClaves(6) +
        ") ON CONFLICT(ruta) DO UPDATE SET datos = excluded.datos, version = excluded.version, "
        "actualizado = excluded.actualizado, " +
        porColumna([](const std::string& c) { return c + " = excluded." + c; });
    auto s = db_.preparar(sql);
    s.enlazar(1, ruta).enlazar(2, rutaNube::padre(ruta)).enlazarBlob(3, codificar(datos)).enlazar(4, version).enlazar(5, ahoraMicros);
    enlazarClaves(s, 6, clavesDe(datos));
    s.ejecutar();
    InstantaneaDocumento d{ruta, rutaNube::ultimoSegmento(ruta), true, datos, version};
    cambios_.push_back({std::move(d), version});
    return version;
}

void AlmacenDocumentos::borrar(const std::string& ruta) {
    db_.preparar("DELETE FROM documentos WHERE ruta = ?1").enlazar(1, ruta).ejecutar();
    if (db_.cambios() == 0) return;
    InstantaneaDocumento d;
    d.ruta = ruta;
    d.id = rutaNube::ultimoSegmento(ruta);
    cambios_.push_back({std::move(d), anotarCambio(ruta)});
}

std::vector<DocumentoConfirmado> AlmacenDocumentos::tomarCambios() { return std::exchange(cambios_, {}); }

void AlmacenDocumentos::borrarArbol(const std::string& ruta) {
    std::vector<std::string> rutas;
    auto s = db_.preparar("SELECT ruta FROM documentos WHERE ruta = ?1 OR (ruta >= ?2 AND ruta < ?3)");
    enlazarArbol(s, ruta);
    while (s.paso()) rutas.push_back(s.texto(0));
    for (const auto& r : rutas) borrar(r);
}

std::vector<CambioRegistrado> AlmacenDocumentos::cambiosAjenosDesde(std::int64_t secuencia, std::int64_t origen) {
    std::vector<CambioRegistrado> cambios;
    auto s = db_.preparar("SELECT secuencia, ruta FROM cambios WHERE secuencia > ?1 AND origen != ?2 ORDER BY secuencia");
    s.enlazar(1, secuencia).enlazar(2, origen);
    while (s.paso()) cambios.push_back({s.entero(0), s.texto(1)});
    return cambios;
}

std::int64_t AlmacenDocumentos::primeraSecuenciaConservada() {
    auto s = db_.preparar("SELECT coalesce(min(secuencia), 0) FROM cambios");
    s.paso();
    return s.entero(0);
}

std::int64_t AlmacenDocumentos::ultimaSecuencia() {
    auto s = db_.preparar("SELECT coalesce(max(secuencia), 0) FROM cambios");
    s.paso();
    return s.entero(0);
}

void AlmacenDocumentos::olvidarCambiosDe(const std::string& ruta) {
    const std::int64_t siguiente = ultimaSecuencia() + 1;
    auto s = db_.preparar("DELETE FROM cambios WHERE ruta = ?1 OR (ruta >= ?2 AND ruta < ?3)");
    enlazarArbol(s, ruta);
    s.ejecutar();
    if (db_.cambios() == 0) return;
    db_.preparar("INSERT INTO cambios(secuencia, ruta, origen) VALUES (?1, ?2, ?3)")
        .enlazar(1, siguiente)
        .enlazar(2, std::string_view(kCambioSinRuta))
        .enlazar(3, origen_)
        .ejecutar();
}

void AlmacenDocumentos::podarCambios(std::int64_t conservar) {
    db_.preparar("DELETE FROM cambios WHERE secuencia <= (SELECT max(secuencia) FROM cambios) - ?1")
        .enlazar(1, conservar)
        .ejecutar();
}

}  // namespace ralvenix::plugins::embebido
