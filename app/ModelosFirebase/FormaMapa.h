#pragma once
// How the current diet system's records meet their cloud maps. The readers take outside
// input: every rule either falls back to a default or raises ErrorLecturaMapa naming the
// key (with its path, "restricciones[2].minimo.cantidad"), never anything undefined.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"
#include "base/ErrorLecturaMapa.h"
#include "base/Valor.h"

namespace ralvenix {

namespace formaMapa {

// The value under the key, or null when the key is missing or holds null.
const Valor* presente(const Mapa& mapa, std::string_view clave);

// ---- reading ----

std::string textoRequerido(const Mapa& mapa, std::string_view clave);  // must be text
std::string textoODefecto(const Mapa& mapa, std::string_view clave, std::string_view defecto = {});
std::optional<std::string> textoOAusente(const Mapa& mapa, std::string_view clave);
bool booleanoODefecto(const Mapa& mapa, std::string_view clave, bool defecto);
bool soloVerdadero(const Mapa& mapa, std::string_view clave);  // true only for the boolean true
std::int64_t enteroODefecto(const Mapa& mapa, std::string_view clave, std::int64_t defecto);  // 5.0 fails
double numeroODefecto(const Mapa& mapa, std::string_view clave, double defecto);  // 5 reads 5.0
std::optional<double> numeroOAusente(const Mapa& mapa, std::string_view clave);
// A number as a decimal, a text by the strict decimal parse (with ComaDecimal::admitida
// after turning every "," into "."), anything else (or a text that does not parse) 0.
enum class ComaDecimal { no, admitida };
double numeroLaxo(const Mapa& mapa, std::string_view clave, ComaDecimal coma = ComaDecimal::no);
// A number as an integer: an integer as it is, a decimal cut toward zero (one outside the
// integer range raises ErrorLecturaMapa); missing or null, `defecto`.
std::int64_t enteroCortadoODefecto(const Mapa& mapa, std::string_view clave, std::int64_t defecto);
std::vector<std::string> listaDeTextos(const Mapa& mapa, std::string_view clave);  // missing: empty
const Lista* listaOAusente(const Mapa& mapa, std::string_view clave);
const Mapa* mapaOAusente(const Mapa& mapa, std::string_view clave);
const Mapa& mapaRequerido(const Mapa& mapa, std::string_view clave);

// The value whose name equals the text exactly; anything else gives the fallback.
template <typename E>
E enumODefecto(const Mapa& mapa, std::string_view clave, E defecto) {
    const Valor* v = presente(mapa, clave);
    if (v == nullptr || !v->esTexto()) return defecto;
    return enumPorNombre<E>(v->comoTexto()).value_or(defecto);
}

// A nested map read by `leer` when present and not null; otherwise absent.
template <typename T>
std::optional<T> registroOAusente(const Mapa& mapa, std::string_view clave, T (*leer)(const Mapa&)) {
    const Mapa* anidado = mapaOAusente(mapa, clave);
    if (anidado == nullptr) return std::nullopt;
    return enClave(clave, [&] { return leer(*anidado); });
}

template <typename T>
T registroRequerido(const Mapa& mapa, std::string_view clave, T (*leer)(const Mapa&)) {
    const Mapa& anidado = mapaRequerido(mapa, clave);
    return enClave(clave, [&] { return leer(anidado); });
}

// A list of nested maps, each read by `leer`. Missing or null gives an empty list. An
// element that is not a map is skipped when `saltarNoMapas`, a type error otherwise.
template <typename T>
std::vector<T> listaDeRegistros(const Mapa& mapa, std::string_view clave, T (*leer)(const Mapa&),
                                bool saltarNoMapas = false) {
    std::vector<T> registros;
    const Lista* lista = listaOAusente(mapa, clave);
    if (lista == nullptr) return registros;
    registros.reserve(lista->size());
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const Valor& elemento = (*lista)[i];
        std::string ruta = std::string(clave) + "[" + std::to_string(i) + "]";
        if (!elemento.esMapa()) {
            if (saltarNoMapas) continue;
            throw ErrorLecturaMapa(ruta, std::string("type '") + Valor::nombreTipo(elemento.tipo()) +
                                             "' is not a subtype of type 'Map'");
        }
        registros.push_back(enClave(ruta, [&] { return leer(elemento.comoMapa()); }));
    }
    return registros;
}

// ---- writing ----

Valor numeroONulo(const std::optional<double>& numero);
Valor textoONulo(const std::optional<std::string>& texto);

template <typename T>
Valor mapaONulo(const std::optional<T>& registro) {
    return registro ? Valor(registro->toMap()) : Valor();
}

template <typename T>
Lista listaDeMapas(const std::vector<T>& registros) {
    Lista lista;
    lista.reserve(registros.size());
    for (const auto& r : registros) lista.emplace_back(r.toMap());
    return lista;
}

}  // namespace formaMapa
}  // namespace ralvenix
