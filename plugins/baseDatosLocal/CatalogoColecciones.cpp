#include "baseDatosLocal/CatalogoColecciones.h"

#include <strings.h>

#include <set>


namespace ralvenix::plugins {
namespace {

// A collection of accounts' own documents gets its account column; the documents already
// stored belong to no account (the next account to sign in adopts them), except the shared
// ones, marked by the collection's own-record property.
void anadirColumnaCuenta(ConexionSqlite& conexion, const TablaColeccion& t) {
    conexion.ejecutar("ALTER TABLE " + t.tabla + " ADD COLUMN " + kColumnaCuenta + " TEXT NOT NULL DEFAULT ''");
    if (t.esquema.propiedadPropia.empty()) return;
    auto s = conexion.preparar("UPDATE " + t.tabla + " SET " + kColumnaCuenta + " = ? WHERE " +
                               columna(*t.esquema.propiedad(t.esquema.propiedadPropia)) + " IS NOT 1");
    s.enlazar(1, kCuentaCompartida);
    s.paso();
}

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
        s.enlazar(1, t.esquema.nombre);
        while (s.paso()) existentes.emplace(s.vista(0));
    }
    for (const EsquemaPropiedad* p : t.enColumna) {
        const std::string nombre = columna(*p);
        if (existentes.contains(nombre.substr(1, nombre.size() - 2))) continue;
        // A property added since the table was made.
        conexion.ejecutar("ALTER TABLE " + t.tabla + " ADD COLUMN " + nombre);
        auto s = conexion.preparar("UPDATE " + t.tabla + " SET " + nombre +
                                   " = (CASE WHEN json_type(documento, ?1) IS NULL THEN ?2"
                                   " ELSE json_extract(documento, ?1) END)");
        s.enlazar(1, "$." + p->nombre);
        enlazarValor(s, 2, p->valorAusente);
        s.paso();
    }
    if (t.esquema.porCuenta && !existentes.contains(kColumnaCuenta)) anadirColumnaCuenta(conexion, t);
    // "." keeps the index names apart from every collection name. Records not yet given a
    // uid all hold the empty one: their local ids tell them apart. In a collection of
    // accounts' own records a uid is unique within its account.
    const std::string indiceUnico = "\"" + t.esquema.nombre + ".uid\"";
    const std::string indicePorCuenta = "\"" + t.esquema.nombre + ".cuenta.uid\"";
    const std::string enUso = t.esquema.porCuenta ? indicePorCuenta : indiceUnico;
    conexion.ejecutar("DROP INDEX IF EXISTS " + (t.esquema.porCuenta ? indiceUnico : indicePorCuenta));
    if (!t.esquema.indiceUnicoUid) {
        conexion.ejecutar("DROP INDEX IF EXISTS " + enUso);
        return;
    }
    const std::string uid = columna(*t.esquema.propiedad("uid"));
    const std::string claves = t.esquema.porCuenta ? std::string(kColumnaCuenta) + ", " + uid : uid;
    conexion.ejecutar("CREATE UNIQUE INDEX IF NOT EXISTS " + enUso + " ON " + t.tabla + " (" + claves + ") WHERE " +
                      uid + " <> ''");
}

}  // namespace

bool vaEnColumna(TipoPropiedad tipo) {
    return tipo == TipoPropiedad::texto || tipo == TipoPropiedad::booleano || tipo == TipoPropiedad::entero ||
           tipo == TipoPropiedad::enumeracion;
}

std::string columna(const EsquemaPropiedad& propiedad) { return "\"p_" + propiedad.nombre + "\""; }

const Valor& valorEnColumna(const Mapa& documento, const EsquemaPropiedad& propiedad) {
    const Valor* v = documento.buscar(propiedad.nombre);
    return v ? *v : propiedad.valorAusente;
}

void enlazarValor(ConexionSqlite::Sentencia& sentencia, int indice, const Valor& valor) {
    if (valor.esTexto()) sentencia.enlazar(indice, valor.comoTexto());
    else if (valor.esBooleano()) sentencia.enlazar(indice, std::int64_t{valor.comoBooleano() ? 1 : 0});
    else if (valor.esEntero()) sentencia.enlazar(indice, valor.comoEntero());
    else if (valor.esNulo()) sentencia.enlazarNulo(indice);
    else throw ErrorBaseDatos(std::string("A ") + Valor::nombreTipo(valor.tipo()) + " cannot be an SQL parameter here");
}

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
