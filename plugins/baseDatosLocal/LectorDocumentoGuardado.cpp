/*
 * Reads a document's stored text once, front to back, giving each key and then its value without
 * building a map of the whole. The field estado_ ties the calls together: siguienteClave() stops
 * before a value, then valor() takes it whole or tabla() opens it as rows, which celda() must read
 * to their end before the next key. Values go through leido(), which resolves tags, and then
 * through completarValor() where the schema declares the property. A call out of turn raises, as
 * does text that does not fit.
 */
#include "baseDatosLocal/LectorDocumentoGuardado.h"

#include "baseDatosLocal/AjusteAlEsquema.h"
#include "baseDatosLocal/ErrorBaseDatos.h"
#include "baseDatosLocal/FormatoDocumento.h"

namespace ralvenix::plugins {
namespace {

// A member's value sits one level inside the document; a table's values three levels
// inside the member: {"$tabla": [[keys...], [values...]]}.
constexpr int kProfundidadMiembro = 1;
constexpr int kProfundidadCelda = kProfundidadMiembro + 3;

}  // namespace

void LectorDocumentoGuardado::exigir(Estado estado) const {
    if (estado_ != estado) throw ErrorBaseDatos("Stored document walked out of order");
}

std::optional<std::string_view> LectorDocumentoGuardado::siguienteClave() {
    // A member nobody asked for is still read whole: a bad value refuses the document.
    if (estado_ == Estado::enValor) valor();
    json_.blancos();
    if (estado_ == Estado::antes) {
        json_.esperar('{');
        json_.blancos();
        if (json_.ver() != '}') return clave();
    } else {
        // An open table fails here: only the celda() call that returns false sets trasValor. A
        // call after the walk has ended fails as well.
        exigir(Estado::trasValor);
        if (json_.ver() == ',') {
            json_.esperar(',');
            json_.blancos();
            return clave();
        }
    }
    // Reached when no comma follows a value, or straight after the opening brace of an empty
    // document. The state becomes terminado only once nothing but blanks follows the closing
    // brace.
    json_.esperar('}');
    json_.blancos();
    if (!json_.alFinal()) json_.fallar("unexpected text after the value");
    estado_ = Estado::terminado;
    return std::nullopt;
}

std::string_view LectorDocumentoGuardado::clave() {
    if (json_.ver() != '"') json_.fallar("expected a key");
    const std::string_view clave = json_.texto(clave_);
    json_.blancos();
    json_.esperar(':');
    // The local id lives beside the text; one inside it is left to the usual reading.
    if (clave == kClaveId) throw ErrorBaseDatos("Stored document holds an id of its own");
    const std::vector<EsquemaPropiedad>& propiedades = esquema_.propiedades;
    // Keys stored in the schema's order match at siguiente_ without a search. With properties a,
    // b, c and a document lacking b, siguiente_ is 1 after a; c does not match there, the lookup
    // finds it at index 2, and siguiente_ becomes 3, where the size check applies.
    propiedad_ = siguiente_ < propiedades.size() && propiedades[siguiente_].nombre == clave ? &propiedades[siguiente_]
                                                                                           : esquema_.propiedad(clave);
    // The subtraction needs the lookup to return a pointer into this same vector. An undeclared
    // key leaves siguiente_ unchanged, so the next declared key can still match directly.
    if (propiedad_) siguiente_ = static_cast<std::size_t>(propiedad_ - propiedades.data()) + 1;
    estado_ = Estado::enValor;
    return clave;
}

Valor LectorDocumentoGuardado::valor() {
    exigir(Estado::enValor);
    Valor v = leido(kProfundidadMiembro);
    if (propiedad_) completarValor(*propiedad_, v);
    estado_ = Estado::trasValor;
    return v;
}

Valor LectorDocumentoGuardado::leido(int profundidad) {
    json_.blancos();
    if (json_.ver() == '{') {
        // A tag around a plain value ({"$decimal": "NaN"}, a date-time) is read without
        // building its map; anything else is read whole below.
        const std::size_t inicio = json_.posicion();
        json_.esperar('{');
        json_.blancos();
        if (json_.ver() == '"') {
            const std::string_view etiqueta = json_.texto(etiqueta_);
            json_.blancos();
            if (etiqueta.starts_with('$') && json_.ver() == ':') {
                json_.esperar(':');
                json_.blancos();
                // Only a plain value takes the short way. {"$marcaTiempo": [5, 0]} goes back to
                // its opening brace and is read whole, with leerEtiquetas() resolving it.
                if (json_.ver() != '{' && json_.ver() != '[') {
                    Valor dato = json_.valor(profundidad + 1);
                    json_.blancos();
                    // A further key here means the map is no lone tag, so what was read is dropped
                    // and the map is read again from the start.
                    if (json_.ver() == '}') {
                        json_.esperar('}');
                        return valorEtiquetado(etiqueta, dato);
                    }
                }
            }
        }
        json_.volverA(inicio);
    }
    Valor v = json_.valor(profundidad);
    leerEtiquetas(v);
    return v;
}

const std::vector<std::string>* LectorDocumentoGuardado::tabla() {
    // Until "$tabla" is recognised the state stays enValor, so after a null the caller can still
    // use valor(). Past that point a malformed table raises instead.
    exigir(Estado::enValor);
    const std::size_t inicio = json_.posicion();
    json_.blancos();
    if (json_.ver() != '{') return nullptr;
    json_.esperar('{');
    json_.blancos();
    if (json_.ver() != '"' || json_.texto(etiqueta_) != "$tabla") {
        json_.volverA(inicio);
        return nullptr;
    }
    json_.blancos();
    json_.esperar(':');
    json_.blancos();
    json_.esperar('[');
    json_.blancos();
    json_.esperar('[');
    claves_.clear();
    // At least one key is required, which keeps the remainders by claves_.size() in celda() from
    // dividing by zero.
    while (true) {
        json_.blancos();
        if (json_.ver() != '"') throw ErrorBaseDatos("Stored table with a key that is no text");
        claves_.push_back(json_.texto());
        json_.blancos();
        if (json_.ver() != ',') break;
        json_.esperar(',');
    }
    json_.esperar(']');
    json_.blancos();
    json_.esperar(',');
    json_.blancos();
    json_.esperar('[');
    // The usual reading fills in what the rows lack only under a declared list of objects.
    fila_ = propiedad_ && propiedad_->tipo == TipoPropiedad::listaObjetos ? propiedad_->objeto.get() : nullptr;
    columnas_.clear();
    // Runs parallel to claves_; a null entry makes celda() hand out the value without completing
    // it.
    for (const std::string& clave : claves_) columnas_.push_back(fila_ ? fila_->propiedad(clave) : nullptr);
    celdas_ = 0;
    estado_ = Estado::enTabla;
    return &claves_;
}

bool LectorDocumentoGuardado::celda(Valor& valor) {
    exigir(Estado::enTabla);
    json_.blancos();
    // The first value has no comma before it, so an empty list shows by its closing bracket; later
    // a comma announces each further value.
    const bool otra = celdas_ == 0 ? json_.ver() != ']' : json_.ver() == ',';
    if (!otra) {
        json_.esperar(']');
        // With 2 keys, 4 values end well, while 5 leave a remainder of 1 and refuse the document.
        // A table without rows passes.
        if (celdas_ % claves_.size() != 0) throw ErrorBaseDatos("Stored table with an incomplete row");
        json_.blancos();
        json_.esperar(']');
        json_.blancos();
        json_.esperar('}');
        fila_ = nullptr;
        estado_ = Estado::trasValor;
        return false;
    }
    if (celdas_ > 0) json_.esperar(',');
    valor = leido(kProfundidadCelda);
    // The values form one flat list, so the count gives the column: with 2 keys, the value read
    // when celdas_ is 3 belongs to column 3 % 2 = 1.
    if (const EsquemaPropiedad* p = columnas_[celdas_ % claves_.size()]) completarValor(*p, valor);
    ++celdas_;
    return true;
}

const Valor* LectorDocumentoGuardado::ausente(std::string_view propiedad) const {
    // Absent values of a row must be asked for before celda() returns false; from then on the
    // document's own schema answers again. The pointer returned leads into the borrowed schema.
    const EsquemaObjeto* esquema = estado_ == Estado::enTabla ? fila_ : &esquema_;
    const EsquemaPropiedad* p = esquema ? esquema->propiedad(propiedad) : nullptr;
    return p ? &p->valorAusente : nullptr;
}

}  // namespace ralvenix::plugins
