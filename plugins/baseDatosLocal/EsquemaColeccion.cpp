/*
 * Checks collection declarations and tests values against their declared kinds. comprobarEsquema
 * first runs comprobarObjeto, which goes through names, absent values and embedded schemas
 * recursively, and then applies the rules that concern only a whole collection. valorDeTipo serves
 * that check and can equally be asked about a single value. No state is kept between calls, and a
 * bad declaration surfaces as an ErrorBaseDatos for the first fault met.
 */
#include "baseDatosLocal/EsquemaColeccion.h"

#include <strings.h>

#include <set>

#include "baseDatosLocal/ErrorBaseDatos.h"

namespace ralvenix::plugins {
namespace {

bool esObjeto(TipoPropiedad tipo) { return tipo == TipoPropiedad::objeto || tipo == TipoPropiedad::listaObjetos; }

// `es` points to one of Valor's test methods, so one loop serves the four list kinds. Null
// elements are skipped, hence an empty list or a list of nulls fits whichever list kind is asked
// for.
bool todosDeTipo(const Valor& lista, bool (Valor::*es)() const) {
    if (!lista.esLista()) return false;
    for (const Valor& e : lista.comoLista())
        if (!e.esNulo() && !(e.*es)()) return false;
    return true;
}

void comprobarObjeto(const EsquemaObjeto& esquema) {
    if (!esIdentificadorValido(esquema.nombre))
        throw ErrorBaseDatos("Invalid schema name \"" + esquema.nombre + "\"");
    std::set<std::string> vistas;
    for (const EsquemaPropiedad& p : esquema.propiedades) {
        const std::string donde = esquema.nombre + "." + p.nombre;
        if (!esIdentificadorValido(p.nombre)) throw ErrorBaseDatos("Invalid property name \"" + donde + "\"");
        // Embedded schemas come through here too, so they cannot declare a property "id" either.
        if (p.nombre == kClaveId) throw ErrorBaseDatos(donde + ": \"id\" is the local id, not a property");
        if (!vistas.insert(p.nombre).second) throw ErrorBaseDatos(donde + ": declared twice");
        if (!valorDeTipo(p.tipo, p.valorAusente))
            throw ErrorBaseDatos(donde + ": absent value is not of kind " + nombreTipoPropiedad(p.tipo));
        // Both sides must agree: an object kind without a schema fails, and so does a text
        // property that carries one.
        if (esObjeto(p.tipo) != (p.objeto != nullptr))
            throw ErrorBaseDatos(donde + ": an embedded schema goes with the embedded kinds only");
        if (p.objeto) comprobarObjeto(*p.objeto);
    }
}

}  // namespace

const char* nombreTipoPropiedad(TipoPropiedad tipo) {
    switch (tipo) {
        case TipoPropiedad::texto: return "text";
        case TipoPropiedad::booleano: return "boolean";
        case TipoPropiedad::entero: return "integer";
        case TipoPropiedad::decimal: return "decimal";
        case TipoPropiedad::fechaHora: return "date-time";
        case TipoPropiedad::enumeracion: return "enumeration";
        case TipoPropiedad::objeto: return "embedded object";
        case TipoPropiedad::listaObjetos: return "list of embedded objects";
        case TipoPropiedad::listaTextos: return "list of texts";
        case TipoPropiedad::listaDecimales: return "list of decimals";
        case TipoPropiedad::listaEnteros: return "list of integers";
        case TipoPropiedad::mapa: return "map";
    }
    return "?";
}

bool EsquemaPropiedad::operator==(const EsquemaPropiedad& otra) const {
    // Embedded schemas are equal when they are the same object or have equal contents; the null
    // tests prevent a dereference when only one side has a schema. Comparing contents comes back
    // to this operator for the nested properties.
    const bool mismoObjeto = objeto == otra.objeto || (objeto && otra.objeto && *objeto == *otra.objeto);
    return nombre == otra.nombre && tipo == otra.tipo && valorAusente == otra.valorAusente && mismoObjeto;
}

// The pointer aims into `propiedades`, so it holds only while that vector is alive and unchanged;
// null means that no property has the name.
const EsquemaPropiedad* EsquemaObjeto::propiedad(std::string_view nombrePropiedad) const {
    for (const EsquemaPropiedad& p : propiedades)
        if (p.nombre == nombrePropiedad) return &p;
    return nullptr;
}

bool esIdentificadorValido(std::string_view nombre) {
    auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    // The empty test must come before nombre[0] is read. With a letter required first, "a_1"
    // passes while "_a" and "1a" fail.
    if (nombre.empty() || nombre.size() > 64 || !letra(nombre[0])) return false;
    for (char c : nombre)
        if (!letra(c) && !cifra(c) && c != '_') return false;
    // SQLite keeps its own tables under this prefix.
    return strncasecmp(std::string(nombre).c_str(), "sqlite_", 7) != 0;
}

void comprobarEsquema(const EsquemaColeccion& esquema) {
    comprobarObjeto(esquema);
    if (esquema.indiceUnicoUid) {
        const EsquemaPropiedad* uid = esquema.propiedad("uid");
        if (!uid || uid->tipo != TipoPropiedad::texto)
            throw ErrorBaseDatos(esquema.nombre + ": the unique uid index needs a text property \"uid\"");
    }
    if (!esquema.propiedadPropia.empty()) {
        // An undeclared name gives null here, which is why the condition below tests the pointer
        // before reading its kind.
        const EsquemaPropiedad* propia = esquema.propiedad(esquema.propiedadPropia);
        if (!esquema.porCuenta || !propia || propia->tipo != TipoPropiedad::booleano)
            throw ErrorBaseDatos(esquema.nombre + "." + esquema.propiedadPropia +
                                 ": the own-record mark must be a boolean property of an account's collection");
    }
}

bool valorDeTipo(TipoPropiedad tipo, const Valor& valor) {
    // Coming before the switch, this also makes comprobarObjeto accept a null absent value for a
    // property of whatever kind.
    if (valor.esNulo()) return true;
    switch (tipo) {
        case TipoPropiedad::texto: return valor.esTexto();
        case TipoPropiedad::booleano: return valor.esBooleano();
        case TipoPropiedad::entero:
        case TipoPropiedad::enumeracion: return valor.esEntero();
        case TipoPropiedad::decimal: return valor.esNumero();
        case TipoPropiedad::fechaHora: return valor.esFechaHora();
        case TipoPropiedad::objeto: return valor.esMapa();
        case TipoPropiedad::listaObjetos: return todosDeTipo(valor, &Valor::esMapa);
        case TipoPropiedad::listaTextos: return todosDeTipo(valor, &Valor::esTexto);
        case TipoPropiedad::listaDecimales: return todosDeTipo(valor, &Valor::esNumero);
        case TipoPropiedad::listaEnteros: return todosDeTipo(valor, &Valor::esEntero);
        case TipoPropiedad::mapa: return valor.esMapa();
    }
    return false;
}

}  // namespace ralvenix::plugins
