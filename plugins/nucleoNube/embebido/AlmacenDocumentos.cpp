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

// Fields whose order keys are kept, so that queries ordered by them read only what they
// return: the change date by which the program fetches what changed since a date.
const char* const kCamposIndexados[] = {"fechaActualizacion"};

bool indexado(const std::string& campo) {
    return std::any_of(std::begin(kCamposIndexados), std::end(kCamposIndexados),
                       [&](const char* c) { return campo == c; });
}

// Files made before the order keys and the changes' origin existed are brought up to date
// once, when first opened.
constexpr std::int64_t kVersionEsquema = 1;

std::optional<Mapa> decodificarOmitiendo(const std::string& ruta, std::string_view bytes) {
    try {
        return decodificar(bytes);
    } catch (const ErrorNube& e) {
        escribirEnConsola("Documento ilegible omitido en una consulta: " + ruta + " (" + e.what() + ")", NivelConsola::aviso);
        return std::nullopt;
    }
}

}  // namespace

AlmacenDocumentos::AlmacenDocumentos(BaseSqlite& db, bool preparar, std::int64_t origen) : db_(db), origen_(origen) {
    if (!preparar) return;
    db_.ejecutar(R"sql(
        CREATE TABLE IF NOT EXISTS documentos(
            ruta TEXT PRIMARY KEY,
            coleccion TEXT NOT NULL,
            datos BLOB NOT NULL,
            version INTEGER NOT NULL,
            actualizado INTEGER NOT NULL) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS documentos_por_coleccion ON documentos(coleccion);
        CREATE TABLE IF NOT EXISTS claves(
            coleccion TEXT NOT NULL,
            campo TEXT NOT NULL,
            clave BLOB NOT NULL,
            ruta TEXT NOT NULL,
            PRIMARY KEY(coleccion, campo, clave, ruta)) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS claves_por_ruta ON claves(ruta);
        CREATE TABLE IF NOT EXISTS cambios(
            secuencia INTEGER PRIMARY KEY AUTOINCREMENT,
            ruta TEXT NOT NULL);  -- and origen, which ponerAlDia adds
    )sql");
    db_.enTransaccion([&] { ponerAlDia(); });
}

void AlmacenDocumentos::ponerAlDia() {
    {
        auto version = db_.preparada("PRAGMA user_version");
        version.paso();
        if (version.entero(0) >= kVersionEsquema) return;
    }
    std::vector<std::pair<std::string, Mapa>> documentos;
    {
        auto s = db_.preparada("SELECT ruta, datos FROM documentos");
        while (s.paso()) {
            std::string ruta = s.texto(0);
            if (auto datos = decodificarOmitiendo(ruta, s.bytes(1))) documentos.emplace_back(std::move(ruta), std::move(*datos));
        }
    }
    for (const auto& [ruta, datos] : documentos) guardarClaves(ruta, datos);
    bool conOrigen = false;
    {
        auto s = db_.preparada("SELECT count(*) FROM pragma_table_info('cambios') WHERE name = 'origen'");
        conOrigen = s.paso() && s.entero(0) > 0;
    }
    if (!conOrigen) db_.ejecutar("ALTER TABLE cambios ADD COLUMN origen INTEGER NOT NULL DEFAULT 0");
    db_.ejecutar(("PRAGMA user_version = " + std::to_string(kVersionEsquema)).c_str());
}

InstantaneaDocumento AlmacenDocumentos::leer(const std::string& ruta) {
    InstantaneaDocumento d;
    d.ruta = ruta;
    d.id = rutaNube::ultimoSegmento(ruta);
    auto s = db_.preparada("SELECT datos, version FROM documentos WHERE ruta = ?1");
    s.enlazar(1, ruta);
    if (s.paso()) {
        d.existe = true;
        d.datos = decodificar(s.bytes(0));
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
    Sentencia s(nullptr);
    if (porClave) {
        // A start cursor skips what lies before its first value (keys never contradict values).
        std::string desde = primero.descendente ? std::string(1, '\xff') : std::string();
        if (c.inicio && !c.inicio->valores.empty()) desde = claveOrden(c.inicio->valores.front());
        s = db_.preparada(primero.descendente
                              ? "SELECT d.ruta, d.datos, d.version FROM claves k JOIN documentos d ON d.ruta = k.ruta "
                                "WHERE k.coleccion = ?1 AND k.campo = ?2 AND k.clave <= ?3 ORDER BY k.clave DESC, k.ruta DESC"
                              : "SELECT d.ruta, d.datos, d.version FROM claves k JOIN documentos d ON d.ruta = k.ruta "
                                "WHERE k.coleccion = ?1 AND k.campo = ?2 AND k.clave >= ?3 ORDER BY k.clave, k.ruta");
        s.enlazar(1, c.coleccion).enlazar(2, primero.campo).enlazarBlob(3, desde);
    } else {
        // The path order is the id order within one collection.
        s = db_.preparada(porId && primero.descendente
                              ? "SELECT ruta, datos, version FROM documentos WHERE coleccion = ?1 ORDER BY ruta DESC"
                              : "SELECT ruta, datos, version FROM documentos WHERE coleccion = ?1 ORDER BY ruta");
        s.enlazar(1, c.coleccion);
    }
    // Rows come in the exact order when it is the indexed field (or the id) and then the id.
    const bool ordenDeFilas = porId || (orden.size() == 2 && orden[1].campo == kCampoIdDocumento &&
                                        orden[1].descendente == primero.descendente);
    std::vector<InstantaneaDocumento> docs;
    std::optional<std::string> claveDelUltimo;  // of the document that reached the limit
    while (s.paso()) {
        InstantaneaDocumento d;
        d.ruta = s.texto(0);
        auto datos = decodificarOmitiendo(d.ruta, s.bytes(1));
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
    auto s = db_.preparada("SELECT count(*) FROM documentos WHERE coleccion = ?1");
    s.enlazar(1, coleccion);
    s.paso();
    return s.entero(0);
}

std::int64_t AlmacenDocumentos::anotarCambio(const std::string& ruta) {
    db_.preparada("INSERT INTO cambios(ruta, origen) VALUES (?1, ?2)").enlazar(1, ruta).enlazar(2, origen_).ejecutar();
    auto s = db_.preparada("SELECT last_insert_rowid()");
    s.paso();
    return s.entero(0);
}

void AlmacenDocumentos::guardarClaves(const std::string& ruta, const Mapa& datos) {
    db_.preparada("DELETE FROM claves WHERE ruta = ?1").enlazar(1, ruta).ejecutar();
    for (const char* campo : kCamposIndexados)
        if (const Valor* v = valorEnRuta(datos, campo))
            db_.preparada("INSERT INTO claves(coleccion, campo, clave, ruta) VALUES (?1, ?2, ?3, ?4)")
                .enlazar(1, rutaNube::padre(ruta))
                .enlazar(2, campo)
                .enlazarBlob(3, claveOrden(*v))
                .enlazar(4, ruta)
                .ejecutar();
}

std::int64_t AlmacenDocumentos::guardar(const std::string& ruta, const Mapa& datos, std::int64_t ahoraMicros) {
    const std::int64_t version = anotarCambio(ruta);
    db_.preparada(
           "INSERT INTO documentos(ruta, coleccion, datos, version, actualizado) VALUES (?1, ?2, ?3, ?4, ?5) "
           "ON CONFLICT(ruta) DO UPDATE SET datos = excluded.datos, version = excluded.version, "
           "actualizado = excluded.actualizado")
        .enlazar(1, ruta)
        .enlazar(2, rutaNube::padre(ruta))
        .enlazarBlob(3, codificar(datos))
        .enlazar(4, version)
        .enlazar(5, ahoraMicros)
        .ejecutar();
    guardarClaves(ruta, datos);
    InstantaneaDocumento d{ruta, rutaNube::ultimoSegmento(ruta), true, datos, version};
    cambios_.push_back({std::move(d), version});
    return version;
}

void AlmacenDocumentos::borrar(const std::string& ruta) {
    db_.preparada("DELETE FROM documentos WHERE ruta = ?1").enlazar(1, ruta).ejecutar();
    if (db_.cambiosUltimaSentencia() == 0) return;
    db_.preparada("DELETE FROM claves WHERE ruta = ?1").enlazar(1, ruta).ejecutar();
    InstantaneaDocumento d;
    d.ruta = ruta;
    d.id = rutaNube::ultimoSegmento(ruta);
    cambios_.push_back({std::move(d), anotarCambio(ruta)});
}

std::vector<DocumentoConfirmado> AlmacenDocumentos::tomarCambios() { return std::exchange(cambios_, {}); }

void AlmacenDocumentos::borrarArbol(const std::string& ruta) {
    // Paths below "a/b" lie between "a/b/" and "a/b0" ('0' follows '/').
    std::vector<std::string> rutas;
    auto s = db_.preparada("SELECT ruta FROM documentos WHERE ruta = ?1 OR (ruta >= ?2 AND ruta < ?3)");
    s.enlazar(1, ruta).enlazar(2, ruta + "/").enlazar(3, ruta + "0");
    while (s.paso()) rutas.push_back(s.texto(0));
    for (const auto& r : rutas) borrar(r);
}

std::vector<CambioRegistrado> AlmacenDocumentos::cambiosAjenosDesde(std::int64_t secuencia, std::int64_t origen) {
    std::vector<CambioRegistrado> cambios;
    auto s = db_.preparada("SELECT secuencia, ruta FROM cambios WHERE secuencia > ?1 AND origen != ?2 ORDER BY secuencia");
    s.enlazar(1, secuencia).enlazar(2, origen);
    while (s.paso()) cambios.push_back({s.entero(0), s.texto(1)});
    return cambios;
}

std::int64_t AlmacenDocumentos::primeraSecuenciaConservada() {
    auto s = db_.preparada("SELECT coalesce(min(secuencia), 0) FROM cambios");
    s.paso();
    return s.entero(0);
}

std::int64_t AlmacenDocumentos::ultimaSecuencia() {
    auto s = db_.preparada("SELECT coalesce(max(secuencia), 0) FROM cambios");
    s.paso();
    return s.entero(0);
}

void AlmacenDocumentos::podarCambios(std::int64_t conservar) {
    db_.preparada("DELETE FROM cambios WHERE secuencia <= (SELECT max(secuencia) FROM cambios) - ?1")
        .enlazar(1, conservar)
        .ejecutar();
}

}  // namespace ralvenix::plugins::embebido
