#include "UI/Entradas/Telefono/NumeroTelefonico.h"

#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <memory>
#include <set>

namespace ralvenix {
namespace {

using i18n::phonenumbers::AsYouTypeFormatter;
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

PhoneNumberUtil& util() { return *PhoneNumberUtil::GetInstance(); }

bool interpretar(std::string_view texto, const std::string& region, PhoneNumber& numero) {
    if (texto.find_first_of("0123456789") == std::string_view::npos) return false;
    return util().Parse(std::string(texto), region, &numero) == PhoneNumberUtil::NO_PARSING_ERROR;
}

}  // namespace

NumeroTelefonico::NumeroTelefonico(std::string region) : region_(std::move(region)) {}

int NumeroTelefonico::codigoPais() const { return codigoPaisDe(region_); }

std::string NumeroTelefonico::formatearAlEscribir(std::string_view tecleado) const {
    std::unique_ptr<AsYouTypeFormatter> formateador(util().GetAsYouTypeFormatter(region_));
    std::string resultado;
    bool primero = true;
    for (char c : tecleado) {
        const bool digito = c >= '0' && c <= '9';
        if (!digito && !(c == '+' && primero)) continue;
        primero = false;
        formateador->InputDigit(static_cast<char32_t>(c), &resultado);
    }
    return resultado;
}

bool NumeroTelefonico::esValido(std::string_view texto) const {
    PhoneNumber numero;
    return interpretar(texto, region_, numero) && util().IsValidNumberForRegion(numero, region_);
}

std::string NumeroTelefonico::e164(std::string_view texto) const {
    PhoneNumber numero;
    if (!interpretar(texto, region_, numero)) return {};
    std::string salida;
    util().Format(numero, PhoneNumberUtil::E164, &salida);
    return salida;
}

std::vector<std::string> NumeroTelefonico::regiones() {
    std::set<std::string> conjunto;
    util().GetSupportedRegions(&conjunto);
    return {conjunto.begin(), conjunto.end()};
}

int NumeroTelefonico::codigoPaisDe(const std::string& region) { return util().GetCountryCodeForRegion(region); }

std::string banderaDe(std::string_view region) {
    std::string bandera;
    if (region.size() != 2) return bandera;
    for (char c : region) {
        if (c < 'A' || c > 'Z') return {};
        const char32_t indicador = 0x1F1E6 + static_cast<char32_t>(c - 'A');
        // Four-byte UTF-8.
        bandera += static_cast<char>(0xF0 | (indicador >> 18));
        bandera += static_cast<char>(0x80 | ((indicador >> 12) & 0x3F));
        bandera += static_cast<char>(0x80 | ((indicador >> 6) & 0x3F));
        bandera += static_cast<char>(0x80 | (indicador & 0x3F));
    }
    return bandera;
}

}  // namespace ralvenix
