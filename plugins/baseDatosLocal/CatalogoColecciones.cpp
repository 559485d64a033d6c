#include "baseDatosLocal/CatalogoColecciones.h"

#include <strings.h>

#include <set>

#include "baseDatosLocal/ConexionSqlite.h"

namespace ralvenix::plugins {
namespace {

void crearTabla(ConexionSqlite& conexion, const TablaColeccion& t) {
    // The columns go before the document, so that filters and sorts read only the first
    // page of a row. Untyped, so that SQLite keeps each value as given.
    std::string columnas;
    for (const EsquemaPropiedad* p : t.enColumna) columnas += columna(*p) + ", ";
    conexion.ejecutar("CREATE TABLE IF NOT EXISTS " + t.tabla + " (id INTEGER PRIMARY KEY, " + columnas +
                      "documento TEXT NOT NULL)");
    std::set<std::string> existentes;
    {
        auto s = conexion.preparar("SELECT name FROM pragma_table_info(?)");
        s.texto(1, t.esquema.nombre);
        while (s.paso()) existentes.emplace(s.columnaTexto(0));
    }
    for (const EsquemaPropiedad* p : t.enColumna) {
        const std::string nombre = columna(*p);
        if (existentes.contains(nombre.substr(1, nombre.size() - 2))) continue;
        // A property added since the table was made.
        conexion.ejecutar("ALTER TABLE " + t.tabla + " ADD COLUMN " + nombre);
        auto s = conexion.preparar("UPDATE " + t.tabla + " SET " + nombre +
                                   " = (CASE WHEN json_type(documento, ?1) IS NULL THEN ?2"
                                   " ELSE json_extract(documento, ?1) END)");
        s.texto(1, "$." + p->nombre);
        s.valor(2, p->valorAusente);
        s.paso();
    }
    // "." keeps the index name apart from every collection name.
    const std::string indice = "\"" + t.esquema.nombre + ".uid\"";
    // Records not yet given a uid all hold the empty one: their local ids tell them apart.
    const std::string uid = t.esquema.indiceUnicoUid ? columna(*t.esquema.propiedad("uid")) : "";
    if (t.esquema.indiceUnicoUid)
        conexion.ejecutar("CREATE UNIQUE INDEX IF NOT EXISTS " + indice + " ON " + t.tabla + " (" + uid + ") WHERE " +
                          uid + " <> ''");
    else
        conexion.ejecutar("DROP INDEX IF EXISTS " + indice);
}

}  // namespace

bool vaEnColumna(TipoPropiedad tipo) {
    return tipo == TipoPropiedad::texto || tipo == TipoPropiedad::booleano || tipo == TipoPropiedad::entero ||
           tipo == TipoPropiedad::enumeracion;
}

std::string columna(const EsquemaPropiedad& propiedad) { return "\"p_" + propiedad.nombre + "\""; }

CatalogoColecciones::CatalogoColecciones(const std::vector<EsquemaColeccion>& colecciones) {
    tablas_.reserve(colecciones.size());  // the pointers below stay valid
    for (const EsquemaColeccion& e : colecciones) {
        comprobarEsquema(e);
        for (const TablaColeccion& t : tablas_)
            if (strcasecmp(t.esquema.nombre.c_str(), e.nombre.c_str()) == 0)
                throw ErrorBaseDatos("Collection \"" + e.nombre + "\" declared twice");
        TablaColeccion& t = tablas_.emplace_back(TablaColeccion{e, "\"" + e.nombre + "\"", {}});
        for (const EsquemaPropiedad& p : t.esquema.propiedades)
            if (vaEnColumna(p.tipo)) t.enColumna.push_back(&p);
    }
}

const TablaColeccion& CatalogoColecciones::coleccion(std::string_view nombre) const {
    for (const TablaColeccion& t : tablas_)
        if (t.esquema.nombre == nombre) return t;
    throw ErrorBaseDatos("Unknown collection \"" + std::string(nombre) + "\"");
}

bool CatalogoColecciones::mismasColecciones(const std::vector<EsquemaColeccion>& colecciones) const {
    if (colecciones.size() != tablas_.size()) return false;
    for (std::size_t i = 0; i < tablas_.size(); ++i)
        if (!(tablas_[i].esquema == colecciones[i])) return false;
    return true;
}

void CatalogoColecciones::crearTablas(ConexionSqlite& conexion) const {
    conexion.transaccion([&] {
        for (const TablaColeccion& t : tablas_) crearTabla(conexion, t);
    });
}

}  // namespace ralvenix::plugins
