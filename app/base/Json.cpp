#include "base/Json.h"

#include "base/AnexarNumero.h"
#include "base/EscrituraJson.h"
#include "base/LectorJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ralvenix {
namespace {

// Whether `c` is written as itself inside a JSON string.
bool vaTalCual(char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; }

void escribirTexto(std::string& s, std::string_view t) {
    s += '"';
    std::size_t i = 0;
    while (i < t.size()) {
        // The characters written as themselves go in one append.
        std::size_t fin = i;
        while (fin < t.size() && vaTalCual(t[fin])) ++fin;
        s.append(t.data() + i, fin - i);
        if (fin == t.size()) break;
        const char c = t[fin];
        i = fin + 1;
        switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\n': s += "\\n"; break;
            case '\r': s += "\\r"; break;
            case '\t': s += "\\t"; break;
            case '\b': s += "\\b"; break;
            case '\f': s += "\\f"; break;
            default: {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(c));
                s += b;
            }
        }
    }
    s += '"';
}

void escribir(std::string& s, const Valor& v, int sangria, int nivel) {
    auto nuevaLinea = [&](int n) {
        if (sangria <= 0) return;
        s += '\n';
        s.append(static_cast<std::size_t>(n * sangria), ' ');
    };
    switch (v.tipo()) {
        case Valor::Tipo::nulo:
        case Valor::Tipo::marcaTiempoServidor: s += "null"; break;
        case Valor::Tipo::booleano: s += v.comoBooleano() ? "true" : "false"; break;
        case Valor::Tipo::entero: {
            char cifras[24];
            s.append(cifras, std::to_chars(cifras, cifras + sizeof cifras, v.comoEntero()).ptr);
            break;
        }
        case Valor::Tipo::decimal: {
            const double d = v.comoDecimal();
            if (std::isfinite(d))
                anexarNumero(s, d);
            else
                s += "null";
            break;
        }
        case Valor::Tipo::texto: escribirTexto(s, v.comoTexto()); break;
        case Valor::Tipo::marcaTiempo: {
            // A damaged timestamp outside the calendar has no date text: null, as NaN.
            FechaHora fecha;
            try {
                fecha = v.comoMarcaTiempo().aFechaHora();
            } catch (const std::out_of_range&) {
                s += "null";
                break;
            }
            escribirTexto(s, textoFechaIso(fecha));
            break;
        }
        case Valor::Tipo::fechaHora: escribirTexto(s, textoFechaIso(v.comoFechaHora())); break;
        case Valor::Tipo::lista: {
            const Lista& l = v.comoLista();
            s += '[';
            for (std::size_t k = 0; k < l.size(); ++k) {
                if (k) s += ',';
                nuevaLinea(nivel + 1);
                escribir(s, l[k], sangria, nivel + 1);
            }
            if (!l.empty()) nuevaLinea(nivel);
            s += ']';
            break;
        }
        case Valor::Tipo::mapa: {
            const Mapa& m = v.comoMapa();
            s += '{';
            bool primero = true;
            for (const auto& [clave, valor] : m) {
                if (!primero) s += ',';
                primero = false;
                nuevaLinea(nivel + 1);
                escribirTexto(s, clave);
                s += sangria > 0 ? ": " : ":";
                escribir(s, valor, sangria, nivel + 1);
            }
            if (!m.empty()) nuevaLinea(nivel);
            s += '}';
            break;
        }
    }
}

}  // namespace

Valor leerJson(std::string_view texto, const LimitesJson& limites) { return LectorJson(texto, limites).documento(); }

void anexarJson(std::string& destino, const Valor& valor) { escribir(destino, valor, 0, 0); }

void anexarTextoJson(std::string& destino, std::string_view texto) { escribirTexto(destino, texto); }

std::string escribirJson(const Valor& valor, int sangria) {
    std::string s;
    escribir(s, valor, sangria, 0);
    return s;
}

}  // namespace ralvenix
