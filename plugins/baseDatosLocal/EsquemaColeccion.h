#pragma once
// How a collection of the local database is declared: its properties with their kinds and
// the value each reads when a stored document lacks it (one stored before the property
// existed), and whether the text property `uid` carries the unique index. Records declare
// this once (app/servicios/baseDeDatos builds it from typed declarations); the database
// checks it when it opens and uses it for filters, sorting and reading old documents.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::plugins {

enum class TipoPropiedad {
    texto,
    booleano,
    entero,
    decimal,
    fechaHora,
    enumeracion,  // stored as an integer: the value's position in its declared order
    objeto,       // an embedded object with its own schema
    listaObjetos,
    listaTextos,
    listaDecimales,
    listaEnteros,
    mapa,  // a map of any keys and values, kept as it was stored (no schema of its own)
};

const char* nombreTipoPropiedad(TipoPropiedad tipo);

struct EsquemaObjeto;

struct EsquemaPropiedad {
    std::string nombre;
    TipoPropiedad tipo = TipoPropiedad::texto;
    Valor valorAusente;                           // read when a stored document lacks it
    std::shared_ptr<const EsquemaObjeto> objeto;  // for `objeto` and `listaObjetos`

    bool operator==(const EsquemaPropiedad& otra) const;
};

// The properties of a record or of an embedded object.
struct EsquemaObjeto {
    std::string nombre;
    std::vector<EsquemaPropiedad> propiedades;

    const EsquemaPropiedad* propiedad(std::string_view nombrePropiedad) const;
    bool operator==(const EsquemaObjeto&) const = default;
};

// A collection: its documents carry the 64-bit local id under "id" besides the properties.
// One whose documents are an account's own (porCuenta) keeps beside each the account that
// wrote it (IBaseDatos::usarCuenta), outside the document itself; its uid index is then
// unique within each account.
struct EsquemaColeccion : EsquemaObjeto {
    bool indiceUnicoUid = false;
    bool porCuenta = false;
    // With porCuenta: a boolean property whose false marks a document that is no account's
    // but shared by all (a collection holding a shared catalogue beside the user's own).
    std::string propiedadPropia;
    // A collection that holds one record under this id (the session record); 0 for none.
    // Rows an earlier version stored blank beside it were its later saves (FilasEnBlanco.h).
    std::int64_t idRegistroUnico = 0;

    bool operator==(const EsquemaColeccion&) const = default;
};

inline constexpr std::string_view kClaveId = "id";

// Names become table names and JSON paths, so only plain identifiers are accepted.
bool esIdentificadorValido(std::string_view nombre);

// Raises ErrorBaseDatos naming the first fault: a bad or repeated name, a property called
// "id", an absent value of another kind, an embedded kind without its schema, a unique
// `uid` index without a text property `uid`, or a `propiedadPropia` that is not a boolean
// property of an account's collection.
void comprobarEsquema(const EsquemaColeccion& esquema);

// Whether `valor` may be stored under a property of `tipo`; null fits every kind.
bool valorDeTipo(TipoPropiedad tipo, const Valor& valor);

}  // namespace ralvenix::plugins
