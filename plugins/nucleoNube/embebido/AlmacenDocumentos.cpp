#include "nucleoNube/embebido/AlmacenDocumentos.h"

#include "documentosNube/RutaNube.h"
#include "nucleoNube/embebido/CodificacionValor.h"

namespace ralvenix::plugins::embebido {

AlmacenDocumentos::AlmacenDocumentos(BaseSqlite& db) : db_(db) {
    db_.ejecutar(R"sql(
        CREATE TABLE IF NOT EXISTS documentos(
            ruta TEXT PRIMARY KEY,
            coleccion TEXT NOT NULL,
            datos BLOB NOT NULL,
            version INTEGER NOT NULL,
            actualizado INTEGER NOT NULL) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS documentos_por_coleccion ON documentos(coleccion);
        CREATE TABLE IF NOT EXISTS cambios(
            secuencia INTEGER PRIMARY KEY AUTOINCREMENT,
            ruta TEXT NOT NULL);
    )sql");
}

InstantaneaDocumento AlmacenDocumentos::leer(const std::string& ruta) {
    InstantaneaDocumento d;
    d.ruta = ruta;
    d.id = rutaNube::ultimoSegmento(ruta);
    auto s = db_.preparada("SELECT datos, version FROM documentos WHERE ruta = ?1");
    s.enlazar(1, ruta);
    if (s.paso()) {
        d.existe = true;
        d.datos = decodificar(s.texto(0));
        d.version = s.entero(1);
    }
    return d;
}

std::vector<InstantaneaDocumento> AlmacenDocumentos::deColeccion(const std::string& coleccion) {
    std::vector<InstantaneaDocumento> docs;
    auto s = db_.preparada("SELECT ruta, datos, version FROM documentos WHERE coleccion = ?1 ORDER BY ruta");
    s.enlazar(1, coleccion);
    while (s.paso()) {
        InstantaneaDocumento d;
        d.ruta = s.texto(0);
        d.id = rutaNube::ultimoSegmento(d.ruta);
        d.existe = true;
        d.datos = decodificar(s.texto(1));
        d.version = s.entero(2);
        docs.push_back(std::move(d));
    }
    return docs;
}

std::int64_t AlmacenDocumentos::contar(const std::string& coleccion) {
    auto s = db_.preparada("SELECT count(*) FROM documentos WHERE coleccion = ?1");
    s.enlazar(1, coleccion);
    s.paso();
    return s.entero(0);
}

std::int64_t AlmacenDocumentos::anotarCambio(const std::string& ruta) {
    db_.preparada("INSERT INTO cambios(ruta) VALUES (?1)").enlazar(1, ruta).ejecutar();
    auto s = db_.preparada("SELECT last_insert_rowid()");
    s.paso();
    return s.entero(0);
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
    return version;
}

void AlmacenDocumentos::borrar(const std::string& ruta) {
    db_.preparada("DELETE FROM documentos WHERE ruta = ?1").enlazar(1, ruta).ejecutar();
    if (db_.cambiosUltimaSentencia() > 0) anotarCambio(ruta);
}

void AlmacenDocumentos::borrarArbol(const std::string& ruta) {
    // Paths below "a/b" lie between "a/b/" and "a/b0" ('0' follows '/').
    std::vector<std::string> rutas;
    auto s = db_.preparada("SELECT ruta FROM documentos WHERE ruta = ?1 OR (ruta >= ?2 AND ruta < ?3)");
    s.enlazar(1, ruta).enlazar(2, ruta + "/").enlazar(3, ruta + "0");
    while (s.paso()) rutas.push_back(s.texto(0));
    for (const auto& r : rutas) borrar(r);
}

std::vector<CambioRegistrado> AlmacenDocumentos::cambiosDesde(std::int64_t secuencia) {
    std::vector<CambioRegistrado> cambios;
    auto s = db_.preparada("SELECT secuencia, ruta FROM cambios WHERE secuencia > ?1 ORDER BY secuencia");
    s.enlazar(1, secuencia);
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
