#pragma once
// What the three- and four-sieve particle-separator records share: their fields and the
// map both write, which differs only by the fourth sieve's key "mallaMasBaja".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "modelos/Productores/RegistroDeCampo/RegistroDeCampo.h"
#include "modelos/ReglasMapa.h"

namespace ralvenix {

// The sample type of a record that names none.
inline constexpr std::string_view kMallaDataPorDefecto = "TMR 2013";

struct SeparadorDeParticulas : RegistroDeCampo {
    std::optional<std::string> corral;
    std::optional<double> mallaAlta;   // grams on the top sieve
    std::optional<double> mallaMedia;  // grams on the second sieve
    std::optional<double> mallaBaja;   // grams on the third sieve (the pan with three)
    std::optional<std::int64_t> noAnimales;
    std::optional<std::string> mallaData;  // sample type, by name

    bool operator==(const SeparadorDeParticulas&) const = default;
};

// Every value travels as text, a missing one as the empty text: "corral", "fecha",
// the sieves top to bottom, "noAnimales", "mallaData" ("TMR 2013" when none), then the
// common keys. The cloud mirror pairs records by exactly these texts.
template <class R>
TablaMapa<R> tablaSeparadorDeParticulas() {
    const reglas::DecimalEnTexto malla{.siAusente = ""};
    TablaMapa<R> t{
        campo<R>("corral", &R::corral, reglas::TextoOpcional{Valor("")}),
        campo<R>("fecha", &R::fecha, reglas::FechaEnTexto{.siAusente = ""}),
        campo<R>("mallaAlta", &R::mallaAlta, malla),
        campo<R>("mallaMedia", &R::mallaMedia, malla),
        campo<R>("mallaBaja", &R::mallaBaja, malla),
    };
    if constexpr (requires { &R::mallaMasBaja; }) t.push_back(campo<R>("mallaMasBaja", &R::mallaMasBaja, malla));
    t.push_back(campo<R>("noAnimales", &R::noAnimales, reglas::EnteroEnTexto{.siAusente = ""}));
    const std::string porDefecto(kMallaDataPorDefecto);
    t.push_back(campo<R>("mallaData", &R::mallaData,
                         reglas::SiFalta<reglas::TextoDeCualquierValor, std::string>{{Valor(porDefecto)}, porDefecto}));
    return tablaRegistroDeCampo(std::move(t));
}

}  // namespace ralvenix
