/*
 * Reads typed fields out of a Mapa and turns optional values back into Valor for writing. Most
 * readers look the key up through presente, which makes a missing key and a stored null the same
 * case, then check the type and raise through errorDeTipo when it is wrong. The lenient ones,
 * soloVerdadero and numeroLaxo, give false or 0 on a wrong type instead of raising. List and map
 * readers hand out access to the map's own contents, so the map must outlive what they return.
 */
#include "ModelosFirebase/FormaMapa.h"

#include <algorithm>
#include <cmath>

#include "base/FormasTexto.h"

namespace ralvenix {

namespace formaMapa {
namespace {

// The message the typed accessors give, "type 'int' is not a subtype of type 'String'",
// with the key in front. A missing key reads as null.
[[noreturn]] void errorDeTipo(std::string_view clave, const Valor* valor, const char* esperado) {
    Valor::Tipo tiene = valor ? valor->tipo() : Valor::Tipo::nulo;
    throw ErrorLecturaMapa(std::string(clave), std::string("type '") + Valor::nombreTipo(tiene) +
                                                   "' is not a subtype of type '" + esperado + "'");
}

}  // namespace

const Valor* presente(const Mapa& mapa, std::string_view clave) {
    const Valor* v = mapa.buscar(clave);
    return (v == nullptr || v->esNulo()) ? nullptr : v;
}

std::string textoRequerido(const Mapa& mapa, std::string_view clave) {
    const Valor* v = mapa.buscar(clave);
    // A missing key and a null both fail here; an empty text passes.
    if (v == nullptr || !v->esTexto()) errorDeTipo(clave, v, "String");
    return v->comoTexto();
}

std::string textoODefecto(const Mapa& mapa, std::string_view clave, std::string_view defecto) {
    auto texto = textoOAusente(mapa, clave);
    // The default replaces only a missing or null value: a stored "" comes back as "", and a value
    // of another type has already raised in textoOAusente.
    return texto ? std::move(*texto) : std::string(defecto);
}

std::optional<std::string> textoOAusente(const Mapa& mapa, std::string_view clave) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return std::nullopt;
    if (!v->esTexto()) errorDeTipo(clave, v, "String?");
    return v->comoTexto();
}

bool booleanoODefecto(const Mapa& mapa, std::string_view clave, bool defecto) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return defecto;
    // Nothing is converted: a 1 or the text "true" raises here, whereas soloVerdadero reads them
    // as false.
    if (!v->esBooleano()) errorDeTipo(clave, v, "bool?");
    return v->comoBooleano();
}

bool soloVerdadero(const Mapa& mapa, std::string_view clave) {
    const Valor* v = mapa.buscar(clave);
    return v != nullptr && v->esBooleano() && v->comoBooleano();
}

std::int64_t enteroODefecto(const Mapa& mapa, std::string_view clave, std::int64_t defecto) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return defecto;
    // A decimal raises even when it is whole; enteroCortadoODefecto is the reader that accepts
    // one.
    if (!v->esEntero()) errorDeTipo(clave, v, "int?");
    return v->comoEntero();
}

double numeroODefecto(const Mapa& mapa, std::string_view clave, double defecto) {
    return numeroOAusente(mapa, clave).value_or(defecto);
}

std::optional<double> numeroOAusente(const Mapa& mapa, std::string_view clave) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return std::nullopt;
    if (!v->esNumero()) errorDeTipo(clave, v, "num?");
    return v->comoNumero();
}

double numeroLaxo(const Mapa& mapa, std::string_view clave, ComaDecimal coma) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return 0;
    if (v->esNumero()) return v->comoNumero();
    // Only a text can print as a decimal: booleans, dates, lists and maps never do.
    if (!v->esTexto()) return 0;
    // Works on a copy, so replacing commas leaves the map's text untouched. With commas admitted
    // "12,5" reads 12.5, and "1,234" reads 1.234, since a comma is never taken as a thousands
    // separator.
    std::string texto = v->comoTexto();
    if (coma == ComaDecimal::admitida) std::replace(texto.begin(), texto.end(), ',', '.');
    try {
        return parseDecimalEstricto(texto);
    } catch (const ErrorFormato&) {
        return 0;
    }
}

std::int64_t enteroCortadoODefecto(const Mapa& mapa, std::string_view clave, std::int64_t defecto) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return defecto;
    // Integers return before any floating-point step, because a double cannot hold every integer
    // above 2^53 exactly.
    if (v->esEntero()) return v->comoEntero();
    if (!v->esDecimal()) errorDeTipo(clave, v, "num?");
    // Cuts toward zero: 7.9 gives 7 and -7.9 gives -7.
    const double d = std::trunc(v->comoDecimal());
    // A cast of a value outside the integer range is undefined: refuse it.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        throw ErrorLecturaMapa(std::string(clave), ErrorLecturaMapa::Causa::formato, "número fuera de rango");
    // Only magnitudes below 9.2e18 get here, just under the 64-bit limit of about 9.22e18, so the
    // cast is defined.
    return static_cast<std::int64_t>(d);
}

std::vector<std::string> listaDeTextos(const Mapa& mapa, std::string_view clave) {
    std::vector<std::string> textos;
    const Lista* lista = listaOAusente(mapa, clave);
    if (lista == nullptr) return textos;
    textos.reserve(lista->size());
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const Valor& elemento = (*lista)[i];
        // One wrong element rejects the whole list. Its index goes into the key, so a number in
        // third place of "tipos" is reported as "tipos[2]".
        if (!elemento.esTexto())
            errorDeTipo(std::string(clave) + "[" + std::to_string(i) + "]", &elemento, "String");
        textos.push_back(elemento.comoTexto());
    }
    return textos;
}

const Lista* listaOAusente(const Mapa& mapa, std::string_view clave) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return nullptr;
    if (!v->esLista()) errorDeTipo(clave, v, "List?");
    // Points at the list inside the map without copying it. A null pointer means missing or null;
    // an empty list gives a valid pointer.
    return &v->comoLista();
}

const Mapa* mapaOAusente(const Mapa& mapa, std::string_view clave) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr) return nullptr;
    if (!v->esMapa()) errorDeTipo(clave, v, "Map?");
    return &v->comoMapa();
}

const Mapa& mapaRequerido(const Mapa& mapa, std::string_view clave) {
    const Valor* v = mapa.buscar(clave);
    // errorDeTipo does not return, so `v` is a map from here on.
    if (v == nullptr || !v->esMapa()) errorDeTipo(clave, v, "Map");
    return v->comoMapa();
}

// An absent number is written as an explicit null under its key, which numeroOAusente reads back
// as absent.
Valor numeroONulo(const std::optional<double>& numero) { return numero ? Valor(*numero) : Valor(); }

Valor textoONulo(const std::optional<std::string>& texto) { return texto ? Valor(*texto) : Valor(); }

}  // namespace formaMapa
}  // namespace ralvenix
