#include "base/FormasTexto.h"

#include "base/AnexarNumero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>

namespace ralvenix {
namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view recortar(std::string_view t) {
    while (!t.empty() && esBlanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && esBlanco(t.back())) t.remove_suffix(1);
    return t;
}

bool esDigito(char c) { return c >= '0' && c <= '9'; }

std::string dosDigitos(int v) {
    std::array<char, 8> b{};
    std::snprintf(b.data(), b.size(), "%02d", v);
    return b.data();
}

std::string textoAnio(int anio) {
    std::array<char, 16> b{};
    if (anio >= 0 && anio <= 9999)
        std::snprintf(b.data(), b.size(), "%04d", anio);
    else
        std::snprintf(b.data(), b.size(), "%c%06d", anio < 0 ? '-' : '+', anio < 0 ? -anio : anio);
    return b.data();
}

std::string textoFechaCon(const FechaHora& fecha, char separador) {
    CamposFecha c = fecha.campos();
    std::array<char, 16> frac{};
    int milis = c.microsegundo / 1000, micros = c.microsegundo % 1000;
    if (micros == 0)
        std::snprintf(frac.data(), frac.size(), "%03d", milis);
    else
        std::snprintf(frac.data(), frac.size(), "%03d%03d", milis, micros);
    std::string s = textoAnio(c.anio) + "-" + dosDigitos(c.mes) + "-" + dosDigitos(c.dia) + separador +
                    dosDigitos(c.hora) + ":" + dosDigitos(c.minuto) + ":" + dosDigitos(c.segundo) + "." + frac.data();
    if (fecha.esUtc()) s += "Z";
    return s;
}

// The exact decimal expansion of |valor| (finite, below 1e21) rounded to `decimales`
// places with exact halves going up, digits with the point in place, appended to `destino`.
void anexarMitadArriba(std::string& destino, double magnitud, int decimales) {
    // The shortcut, for every value a screen shows: below 2^51, 10^decimales·magnitud is
    // the double p plus the remainder e that fma gives exactly, so the nearest whole number
    // to the exact value is ⌊p⌋ or ⌊p⌋ + 1, decided by the sign of (p − ⌊p⌋ − ½) + e: both
    // terms are exact and a rounded sum keeps the sign of the exact one (zero: an exact
    // half, which goes up). The whole number's digits are the text, the point put back.
    static constexpr std::array<double, 16> kPotencias{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimales >= 0 && decimales < static_cast<int>(kPotencias.size())) {
        const double escala = kPotencias[static_cast<std::size_t>(decimales)];
        const double producto = escala * magnitud;
        if (producto < 0x1p51) {
            std::uint64_t redondeado = 0;  // below a quarter, even the remainder cannot reach a half
            if (producto >= 0.25) {
                const double resto = std::fma(escala, magnitud, -producto);
                const double entero = std::floor(producto);
                const double sobreLaMitad = ((producto - entero) - 0.5) + resto;
                redondeado = static_cast<std::uint64_t>(entero) + (sobreLaMitad >= 0 ? 1 : 0);
            }
            const auto cifras = static_cast<std::size_t>(decimales);
            std::array<char, 24> d{};
            const auto largo =
                static_cast<std::size_t>(std::to_chars(d.data(), d.data() + d.size(), redondeado).ptr - d.data());
            // At least one digit before the point, and zeros after it up to the digits.
            std::array<char, 48> texto{};
            std::size_t n = 0;
            const std::size_t enteros = largo > cifras ? largo - cifras : 0;
            if (enteros == 0) texto[n++] = '0';
            for (std::size_t i = 0; i < enteros; ++i) texto[n++] = d[i];
            if (cifras > 0) {
                texto[n++] = '.';
                for (std::size_t i = largo - enteros; i < cifras; ++i) texto[n++] = '0';
                for (std::size_t i = enteros; i < largo; ++i) texto[n++] = d[i];
            }
            destino.append(texto.data(), n);
            return;
        }
    }
    // 1100 fractional digits hold the exact value of any double.
    static constexpr int kExactos = 1100;
    std::string buf(kExactos + 40, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitud, std::chars_format::fixed, kExactos);
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
    std::size_t punto = buf.find('.');
    std::string entero = buf.substr(0, punto);
    std::string fraccion = buf.substr(punto + 1);
    std::string conservada = fraccion.substr(0, static_cast<std::size_t>(decimales));
    bool subir = fraccion[static_cast<std::size_t>(decimales)] >= '5';
    std::string digitos = entero + conservada;
    if (subir) {
        int i = static_cast<int>(digitos.size()) - 1;
        while (i >= 0 && digitos[static_cast<std::size_t>(i)] == '9') digitos[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            digitos.insert(digitos.begin(), '1');
        else
            ++digitos[static_cast<std::size_t>(i)];
    }
    std::size_t largoEntero = digitos.size() - static_cast<std::size_t>(decimales);
    std::string salida = digitos.substr(0, largoEntero);
    if (decimales > 0) {
        salida += '.';
        salida.append(digitos, largoEntero);
    }
    destino += salida;
}

std::string redondearMitadArriba(double magnitud, int decimales) {
    std::string texto;
    anexarMitadArriba(texto, magnitud, decimales);
    return texto;
}

std::string agruparMiles(const std::string& numero) {
    std::size_t punto = numero.find('.');
    std::string entero = numero.substr(0, punto);
    std::string resto = punto == std::string::npos ? "" : numero.substr(punto);
    std::string agrupado;
    int cuenta = 0;
    for (auto it = entero.rbegin(); it != entero.rend(); ++it) {
        if (cuenta > 0 && cuenta % 3 == 0) agrupado.insert(agrupado.begin(), ',');
        agrupado.insert(agrupado.begin(), *it);
        ++cuenta;
    }
    return agrupado + resto;
}

int diasDelMes(int anio, int mes) {
    static constexpr std::array<int, 12> dias{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return mes == 2 && bisiesto ? 29 : dias[static_cast<std::size_t>(mes - 1)];
}

// A small cursor over the text being parsed.
struct Lector {
    std::string_view t;
    std::size_t i = 0;
    bool fin() const { return i >= t.size(); }
    char ver() const { return fin() ? '\0' : t[i]; }
    bool tomar(char c) {
        if (ver() != c) return false;
        ++i;
        return true;
    }
    // Reads exactly `n` digits, or returns -1.
    int digitos(int n) {
        int v = 0;
        for (int k = 0; k < n; ++k) {
            if (!esDigito(ver())) return -1;
            v = v * 10 + (t[i++] - '0');
        }
        return v;
    }
};

// A value of up to seven decimals between 1e-5 and 1e15, as most stored amounts and prices
// are, written without the general shortest-digits search. For the first count of decimals k
// whose nearest k-decimal number d / 10^k reads back as the value (d and 10^k are exact, so
// the division is the correctly rounded reading of that text), d's digits are the shortest
// digits and d the closest of them: no fewer decimals read back, and d is the nearest
// integer to the exact product, |valor|·10^k, since the rounded product is closer to it than
// any half-integer. An exact half, and anything else, is left to the general form.
bool anexarPocosDecimales(std::string& destino, double valor) {
    const double absoluto = std::fabs(valor);
    if (!(absoluto >= 1e-5 && absoluto < 1e15)) return false;
    static constexpr double kPotencias[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    static constexpr std::uint64_t kPotenciasEnteras[] = {10, 100, 1000, 10000, 100000, 1000000, 10000000};
    for (std::size_t k = 0; k < std::size(kPotencias); ++k) {
        const double producto = absoluto * kPotencias[k];
        if (producto >= 0x1p52) return false;
        const double cifras = std::nearbyint(producto);
        if (std::fabs(producto - cifras) == 0.5) return false;
        if (cifras / kPotencias[k] != absoluto) continue;
        const auto d = static_cast<std::uint64_t>(cifras);
        std::array<char, 48> s{};
        char* p = s.data();
        if (valor < 0) *p++ = '-';
        p = std::to_chars(p, s.data() + s.size(), d / kPotenciasEnteras[k]).ptr;
        *p++ = '.';
        // The decimals with their leading zeros.
        std::uint64_t resto = d % kPotenciasEnteras[k];
        char* const decimales = p;
        p += k + 1;
        for (char* c = p; c != decimales; resto /= 10) *--c = static_cast<char>('0' + resto % 10);
        destino.append(s.data(), p);
        return true;
    }
    return false;
}

}  // namespace

void anexarNumero(std::string& destino, double valor) {
    if (std::isnan(valor)) {
        destino += "NaN";
        return;
    }
    if (std::isinf(valor)) {
        destino += valor > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (valor == 0) {
        destino += std::signbit(valor) ? "-0.0" : "0.0";
        return;
    }
    // A whole number below 2^53 is its own shortest digits (a shorter text would stand for
    // another whole number, at least 1 away), so it is written as an integer.
    if (std::fabs(valor) < 0x1p53 && std::trunc(valor) == valor) {
        std::array<char, 24> entero{};
        char* fin = std::to_chars(entero.data(), entero.data() + entero.size(), static_cast<std::int64_t>(valor)).ptr;
        *fin++ = '.';
        *fin++ = '0';
        destino.append(entero.data(), fin);
        return;
    }
    if (anexarPocosDecimales(destino, valor)) return;

    // Shortest digits and decimal exponent, from the scientific form "d.ddde±x". Built in
    // fixed buffers: the balance rows write many of these on every redraw.
    std::array<char, 64> sci{};
    auto r = std::to_chars(sci.data(), sci.data() + sci.size(), std::fabs(valor), std::chars_format::scientific);
    const char* e = std::find(sci.data(), r.ptr, 'e');
    std::array<char, 32> digitos{};
    int k = 0;
    for (const char* c = sci.data(); c != e; ++c)
        if (*c != '.') digitos[static_cast<std::size_t>(k++)] = *c;
    int exponente = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponente);
    const int n = exponente + 1;  // valor = 0.digitos × 10^n

    std::array<char, 64> s{};
    std::size_t largo = 0;
    const auto poner = [&](char c) { s[largo++] = c; };
    const auto ponerDigitos = [&](int desde, int hasta) {
        for (int i = desde; i < hasta; ++i) poner(digitos[static_cast<std::size_t>(i)]);
    };
    if (valor < 0) poner('-');
    if (k <= n && n <= 21) {
        ponerDigitos(0, k);
        for (int i = k; i < n; ++i) poner('0');
        poner('.');
        poner('0');
    } else if (0 < n && n <= 21) {
        ponerDigitos(0, n);
        poner('.');
        ponerDigitos(n, k);
    } else if (-6 < n && n <= 0) {
        poner('0');
        poner('.');
        for (int i = 0; i < -n; ++i) poner('0');
        ponerDigitos(0, k);
    } else {
        ponerDigitos(0, 1);
        if (k > 1) {
            poner('.');
            ponerDigitos(1, k);
        }
        poner('e');
        poner(n - 1 >= 0 ? '+' : '-');
        auto fin = std::to_chars(s.data() + largo, s.data() + s.size(), std::abs(n - 1));
        largo = static_cast<std::size_t>(fin.ptr - s.data());
    }
    destino.append(s.data(), largo);
}

std::string textoNumero(double valor) {
    std::string texto;
    anexarNumero(texto, valor);
    return texto;
}

std::string textoFecha(const FechaHora& fecha) { return textoFechaCon(fecha, ' '); }
std::string textoFechaIso(const FechaHora& fecha) { return textoFechaCon(fecha, 'T'); }

bool esDecimal(std::string_view texto) {
    std::string_view t = recortar(texto);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::string_view resto = t.substr(i);
    if (resto == "NaN" || resto == "Infinity") return true;
    std::size_t enteros = 0, fraccion = 0;
    while (i < t.size() && esDigito(t[i])) ++i, ++enteros;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && esDigito(t[i])) ++i, ++fraccion;
    }
    if (enteros + fraccion == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < t.size() && esDigito(t[i])) ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == t.size();
}

double parseDecimalEstricto(std::string_view texto) {
    if (!esDecimal(texto)) throw ErrorFormato("Invalid double: '" + std::string(texto) + "'");
    std::string_view t = recortar(texto);
    bool negativo = !t.empty() && t[0] == '-';
    std::string_view sinSigno = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? t.substr(1) : t;
    if (sinSigno == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (sinSigno == "Infinity")
        return negativo ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double v = 0;
    auto r = std::from_chars(sinSigno.data(), sinSigno.data() + sinSigno.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large is infinity, too small is zero, as a correctly rounded reader gives.
        bool grande = false;
        for (char c : sinSigno) {
            if (c == 'e' || c == 'E') break;
            if (c >= '1' && c <= '9') grande = true;
        }
        std::size_t e = sinSigno.find_first_of("eE");
        bool expNegativo = e != std::string_view::npos && e + 1 < sinSigno.size() && sinSigno[e + 1] == '-';
        v = (grande && !expNegativo) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc() || r.ptr != sinSigno.data() + sinSigno.size()) {
        throw ErrorFormato("Invalid double: '" + std::string(texto) + "'");
    }
    return negativo ? -v : v;
}

std::int64_t parseEnteroEstricto(std::string_view texto) {
    std::string_view t = recortar(texto);
    auto error = [&] { return ErrorFormato("Invalid radix-10 number: '" + std::string(texto) + "'"); };
    bool negativo = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negativo = t[0] == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty() || t[0] == '+' || t[0] == '-') throw error();
    std::uint64_t magnitud = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), magnitud, base);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) throw error();
    constexpr std::uint64_t kMaxPositivo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negativo) {
        if (magnitud > kMaxPositivo + 1) throw error();
        return magnitud == kMaxPositivo + 1 ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitud);
    }
    if (magnitud > kMaxPositivo) throw error();
    return static_cast<std::int64_t>(magnitud);
}

FechaHora parseFecha(std::string_view texto) {
    auto error = [&] { return ErrorFormato("Invalid date format: '" + std::string(texto) + "'"); };
    Lector l{recortar(texto)};
    int anio;
    if (l.ver() == '+' || l.ver() == '-') {
        bool negativo = l.ver() == '-';
        ++l.i;
        anio = l.digitos(6);
        // Calendar arithmetic holds years up to ±32767; a farther year is no date we write.
        if (anio < 0 || anio > 32767) throw error();
        if (negativo) anio = -anio;
    } else {
        anio = l.digitos(4);
        if (anio < 0) throw error();
    }
    if (!l.tomar('-')) throw error();
    int mes = l.digitos(2);
    if (!l.tomar('-')) throw error();
    int dia = l.digitos(2);
    if (mes < 1 || mes > 12 || dia < 1 || dia > diasDelMes(anio, mes)) throw error();

    int hora = 0, minuto = 0, segundo = 0, micro = 0;
    bool utc = false;
    std::int64_t desfaseMinutos = 0;
    if (!l.fin()) {
        if (!(l.tomar(' ') || l.tomar('T') || l.tomar('t'))) throw error();
        hora = l.digitos(2);
        if (hora < 0 || hora > 23 || !l.tomar(':')) throw error();
        minuto = l.digitos(2);
        if (minuto < 0 || minuto > 59) throw error();
        if (l.tomar(':')) {
            segundo = l.digitos(2);
            if (segundo < 0 || segundo > 59) throw error();
            if (l.tomar('.') || l.tomar(',')) {
                int cuenta = 0;
                while (esDigito(l.ver())) {
                    if (cuenta < 6) micro = micro * 10 + (l.t[l.i] - '0');
                    ++cuenta;
                    ++l.i;
                }
                if (cuenta == 0) throw error();
                for (int k = cuenta; k < 6; ++k) micro *= 10;
            }
        }
        if (l.tomar('Z') || l.tomar('z')) {
            utc = true;
        } else if (l.ver() == '+' || l.ver() == '-') {
            int signo = l.ver() == '-' ? -1 : 1;
            ++l.i;
            int dh = l.digitos(2);
            l.tomar(':');
            int dm = l.fin() ? 0 : l.digitos(2);
            if (dh < 0 || dm < 0 || dh > 23 || dm > 59) throw error();
            utc = true;
            desfaseMinutos = signo * (dh * 60 + dm);
        }
        if (!l.fin()) throw error();
    }
    if (!utc) return FechaHora::local(anio, mes, dia, hora, minuto, segundo, micro);
    FechaHora f = FechaHora::utc(anio, mes, dia, hora, minuto, segundo, micro);
    return FechaHora::desdeMicrosegundos(f.microsegundosDesdeEpoca() - desfaseMinutos * 60'000'000, true);
}

void anexarDecimalesFijos(std::string& destino, double valor, int decimales) {
    if (std::isnan(valor)) {
        destino += "NaN";
    } else if (std::isinf(valor)) {
        destino += valor > 0 ? "Infinity" : "-Infinity";
    } else if (std::fabs(valor) >= 1e21) {
        anexarNumero(destino, valor);
    } else {
        if (std::signbit(valor)) destino += '-';
        anexarMitadArriba(destino, std::fabs(valor), decimales);
    }
}

std::string textoDecimalesFijos(double valor, int decimales) {
    std::string texto;
    anexarDecimalesFijos(texto, valor, decimales);
    return texto;
}

std::string textoConMiles(double valor, int decimales) {
    if (std::isnan(valor)) return "NaN";
    if (std::isinf(valor)) return valor > 0 ? "∞" : "-∞";
    std::string magnitud = std::fabs(valor) >= 1e21 ? textoNumero(std::fabs(valor))
                                                    : agruparMiles(redondearMitadArriba(std::fabs(valor), decimales));
    return (valor < 0 ? "-" : "") + magnitud;
}

std::string textoMoneda(double valor) {
    if (std::isnan(valor)) return "NaN";
    std::string sinSigno = textoConMiles(std::fabs(valor), 2);
    return (valor < 0 ? "-$" : "$") + sinSigno;
}

std::string textoFechaLarga(const FechaHora& fecha) {
    static constexpr std::array<const char*, 12> meses{"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                                                       "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    CamposFecha c = fecha.campos();
    return std::to_string(c.dia) + " de " + meses[static_cast<std::size_t>(c.mes - 1)] + " de " + std::to_string(c.anio);
}

}  // namespace ralvenix
