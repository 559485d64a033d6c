#pragma once
// The collections of one database and the tables that hold them. A document is one row:
// its id, its stored text (FormatoDocumento.h), and a column of its own for every
// top-level text, boolean, integer and enumeration property, which filters and sorts read
// (and the unique uid index covers) without opening the text.

#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"
#include "baseDatosLocal/EsquemaColeccion.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins {

struct TablaColeccion {
    EsquemaColeccion esquema;
    std::string tabla;                                   // its name as it goes into SQL
    std::vector<const EsquemaPropiedad*> enColumna;      // in schema order
};

// Whether a property of this kind has a column of its own.
bool vaEnColumna(TipoPropiedad tipo);

// A property's column name as it goes into SQL.
std::string columna(const EsquemaPropiedad& propiedad);

// The value a document stores in the column of `propiedad`: its own, or the absent one.
const Valor& valorEnColumna(const Mapa& documento, const EsquemaPropiedad& propiedad);

// A column's value as a parameter: a text, a boolean (as 1 or 0, as SQLite reads JSON
// booleans), an integer or null; ErrorBaseDatos for any other kind.
void enlazarValor(ConexionSqlite::Sentencia& sentencia, int indice, const Valor& valor);

// In a collection of accounts' own documents, the column that holds each document's
// account: the empty text for none yet, kCuentaCompartida for a shared document.
inline constexpr const char* kColumnaCuenta = "cuenta";
inline constexpr const char* kCuentaCompartida = "*";

class CatalogoColecciones {
public:
    // Raises ErrorBaseDatos for a faulty schema or two collections whose names differ only
    // in letter case (SQLite's table names do not tell them apart).
    explicit CatalogoColecciones(const std::vector<EsquemaColeccion>& colecciones);
    CatalogoColecciones(const CatalogoColecciones&) = delete;
    CatalogoColecciones& operator=(const CatalogoColecciones&) = delete;

    const TablaColeccion& coleccion(std::string_view nombre) const;  // ErrorBaseDatos when unknown
    const std::vector<TablaColeccion>& tablas() const { return tablas_; }
    bool mismasColecciones(const std::vector<EsquemaColeccion>& colecciones) const;

    // Creates the missing tables and columns (a new column takes each stored document's
    // value, or the property's absent value; a new account column marks the shared
    // documents and leaves the others to no account) and brings the uid indexes in line.
    void crearTablas(ConexionSqlite& conexion) const;

private:
    std::vector<TablaColeccion> tablas_;
};

}  // namespace ralvenix::plugins
