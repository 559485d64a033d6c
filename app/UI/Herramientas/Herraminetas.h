#pragma once
// Small number tools of the screens: the number check and the money text.

#include <string>
#include <string_view>

#include <qcoro/qcorotask.h>

namespace ralvenix {

class Herraminetas {
public:
    // True when the trimmed text is a number: an optional sign, then "NaN", "Infinity", or
    // digits with an optional point and fraction (or a point and digits) and an optional
    // exponent. A comma is never accepted. Never fails.
    QCoro::Task<bool> isDouble(std::string texto) const;
    // "2,500.5 $": en_US grouping, at most three decimals without trailing zeros.
    std::string formatNumber(double valor) const;

    static bool esDouble(std::string_view texto);
    static std::string textoDinero(double valor);
};

}  // namespace ralvenix
