#pragma once
// Our one wrapper of libphonenumber (plain code, no toolkit): phone numbers of one country
// formatted as they are typed, checked for that country and written in E.164 ("+52…").

#include <string>
#include <string_view>
#include <vector>

namespace ralvenix {

class NumeroTelefonico {
public:
    // `region`: ISO 3166 code ("MX").
    explicit NumeroTelefonico(std::string region);

    const std::string& region() const { return region_; }
    int codigoPais() const;

    // The text as the country writes it while typing ("55 1234 5678"); keeps only the
    // digits (and a leading "+") of what was typed.
    std::string formatearAlEscribir(std::string_view tecleado) const;
    bool esValido(std::string_view texto) const;
    // "+525512345678"; empty when the text holds no number.
    std::string e164(std::string_view texto) const;

    // Every country the library knows, by ISO code.
    static std::vector<std::string> regiones();
    static int codigoPaisDe(const std::string& region);

private:
    std::string region_;
};

// The flag of a country as its emoji (two regional indicator letters), UTF-8.
std::string banderaDe(std::string_view region);

}  // namespace ralvenix
