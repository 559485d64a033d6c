#pragma once
// One pen of a body-condition reading: the stage with its target and the score counters.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Valor.h"
#include "modelos/Productores/RegistroDeCampo/CorralConMeta.h"

namespace ralvenix {

class CorralCondicionCorporal : public CorralConMeta {
public:
    // Element i counts the cows scored 1.00 + 0.25 × i (seventeen
    // counters for 1.00 to 5.00); a list of any length travels as it is.
    std::optional<std::vector<std::int64_t>> vacaValor;

    Mapa toMap() const;
    void fromMap(const Mapa& mapa);

    static const TablaMapa<CorralCondicionCorporal>& tablaMapa();

    bool operator==(const CorralCondicionCorporal&) const = default;
};

}  // namespace ralvenix
