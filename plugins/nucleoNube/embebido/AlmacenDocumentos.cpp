#include "nucleoNube/embebido/AlmacenDocumentos.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Consola.h"
#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"
#include "comunNube/ErrorNube.h"
#include "nucleoNube/embebido/ClaveOrden.h"
#include "nucleoNube/embebido/CodificacionValor.h"

namespace ralvenix::plugins::embebido {
namespace {

// The field whose order key each document keeps in a column of its own, so that queries
// ordered by it read only what they return: the change date by which the program fetches
// what changed since a date.
constexpr std::string_view kCampoOrdenado = "fechaActualizacion";

bool indexado(const std::string& campo) { return campo == kCampoOrdenado; }

// The order key of the document's change date; nothing without one.
std::optional<std::string> claveDeFecha(const Mapa& datos) {
    const Valor* v = valorEnRuta(datos, kCampoOrdenado);
    if (!v) return std::nullopt;
    return claveOrden(*v);
}

// Files made before the order keys, or with them in a table of their own, or with the
// change log's own counter, are brought up to date once, when first opened.
constexpr std::int64_t kVersionEsquema = 2;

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
    db_.ejecutar(R"sql(
        CREATE TABLE IF NOT EXISTS documentos(
            ruta TEXT PRIMARY KEY,
            coleccion TEXT NOT NULL,
            datos BLOB NOT NULL,
            version INTEGER NOT NULL,
            actualizado INTEGER NOT NULL,
            claveFecha BLOB) WITHOUT ROWID;  -- the order key of the change date, null without one
        CREATE INDEX IF NOT EXISTS documentos_por_coleccion ON documentos(coleccion);
        -- The next sequence is the largest plus one: the newest change is never pruned.
        CREATE TABLE IF NOT EXISTS cambios(
            secuencia INTEGER PRIMARY KEY,
            ruta TEXT NOT NULL,
            origen INTEGER NOT NULL DEFAULT 0);
    )sql");
    db_.transaccion([&] { ponerAlDia(); });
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
    if (!tieneColumna("documentos", "claveFecha")) db_.ejecutar("ALTER TABLE documentos ADD COLUMN claveFecha BLOB");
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
    std::vector<std::pair<std::string, std::string>> claves;
    {
        auto s = db_.preparar("SELECT ruta, datos FROM documentos");
        while (s.paso()) {
            std::string ruta = s.texto(0);
            if (auto datos = decodificarOmitiendo(ruta, s.vista(1)))
                if (auto clave = claveDeFecha(*datos)) claves.emplace_back(std::move(ruta), std::move(*clave));
        }
    }
    for (const auto& [ruta, clave] : claves)
        db_.preparar("UPDATE documentos SET claveFecha = ?2 WHERE ruta = ?1").enlazar(1, ruta).enlazarBlob(2, clave).ejecutar();
    db_.ejecutar(R"sql(
        DROP TABLE IF EXISTS claves;
        CREATE INDEX IF NOT EXISTS documentos_por_fecha ON documentos(coleccion, claveFecha) WHERE claveFecha IS NOT NULL;
    )sql");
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
    const bool porClave = !porId && indexado(primero.campo);
    // Without a usable order every document of the collection is read; with one, rows come
    // in (nearly) the query's order and reading stops once the limit is reached.
    const char* sql = nullptr;
    if (porClave)
        sql = primero.descendente ? "SELECT ruta, datos, version FROM documentos INDEXED BY documentos_por_fecha "
                                    "WHERE coleccion = ?1 AND claveFecha <= ?2 ORDER BY claveFecha DESC, ruta DESC"
                                  : "SELECT ruta, datos, version FROM documentos INDEXED BY documentos_por_fecha "
                                    "WHERE coleccion = ?1 AND claveFecha >= ?2 ORDER BY claveFecha, ruta";
    else  // the path order is the id order within one collection
        sql = porId && primero.descendente
                  ? "SELECT ruta, datos, version FROM documentos WHERE coleccion = ?1 ORDER BY ruta DESC"
                  : "SELECT ruta, datos, version FROM documentos WHERE coleccion = ?1 ORDER BY ruta";
    auto s = db_.preparar(sql);
    s.enlazar(1, c.coleccion);
    if (porClave) {
        // A start cursor skips what lies before its first value (keys never contradict values).
        std::string desde = primero.descendente ? std::string(1, '\xff') : std::string();
        if (c.inicio && !c.inicio->valores.empty()) desde = claveOrden(c.inicio->valores.front());
        s.enlazarBlob(2, desde);
    }
    // Rows come in the exact order when it is the indexed field (or the id) and then the id.
    const bool ordenDeFilas = porId || (orden.size() == 2 && orden[1].campo == kCampoIdDocumento &&
                                        orden[1].descendente == primero.descendente);
    std::vector<InstantaneaDocumento> docs;
    std::optional<std::string> claveDelUltimo;  // of the document that reached the limit
    while (s.paso()) {
        InstantaneaDocumento d;
        d.ruta = s.texto(0);
        auto datos = decodificarOmitiendo(d.ruta, s.vista(1));
        if (!datos) continue;
        d.id = rutaNube::ultimoSegmento(d.ruta);
        d.existe = true;
        d.datos = std::move(*datos);
        d.version = s.entero(2);
        // Past the limit only documents whose key ties with the last one taken may still
        // belong to the result; the exact order settles them below.
        if (claveDelUltimo) {
            const Valor* v = valorEnRuta(d.datos, primero.campo);
            if (!v || claveOrden(*v) != *claveDelUltimo) break;
        }
        if (!cumpleConsulta(d, c) || !dentroDeCursores(orden, d, c)) continue;
        docs.push_back(std::move(d));
        if (!c.limite || claveDelUltimo || docs.size() < *c.limite || !(porId || porClave)) continue;
        if (porId) break;
        const Valor& ultimo = *valorEnRuta(docs.back().datos, primero.campo);
        if (ordenDeFilas && claveOrdenExacta(ultimo)) break;
        claveDelUltimo = claveOrden(ultimo);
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
    const std::optional<std::string> clave = claveDeFecha(datos);
    auto s = db_.preparar(
        "INSERT INTO documentos(ruta, coleccion, datos, version, actualizado, claveFecha) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT(ruta) DO UPDATE SET datos = excluded.datos, version = excluded.version, "
        "actualizado = excluded.actualizado, claveFecha = excluded.claveFecha");
    s.enlazar(1, ruta).enlazar(2, rutaNube::padre(ruta)).enlazarBlob(3, codificar(datos)).enlazar(4, version).enlazar(5, ahoraMicros);
    if (clave) s.enlazarBlob(6, *clave);  // unbound: null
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
    // Paths below "a/b" lie between "a/b/" and "a/b0" ('0' follows '/').
    std::vector<std::string> rutas;
    auto s = db_.preparar("SELECT ruta FROM documentos WHERE ruta = ?1 OR (ruta >= ?2 AND ruta < ?3)");
    s.enlazar(1, ruta).enlazar(2, ruta + "/").enlazar(3, ruta + "0");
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

void AlmacenDocumentos::podarCambios(std::int64_t conservar) {
    db_.preparar("DELETE FROM cambios WHERE secuencia <= (SELECT max(secuencia) FROM cambios) - ?1")
        .enlazar(1, conservar)
        .ejecutar();
}

}  // namespace ralvenix::plugins::embebido
