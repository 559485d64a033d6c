#pragma once
// Values shared by the collection schemas: the order in which an enumeration is stored, what
// a number or a date a record lacks reads, and the figures that never read back as NaN.

#include <cmath>
#include <limits>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"
#include "base/FechaHora.h"

namespace ralvenix::esquemas {

// Every value of the enumeration in its declared order: a value is stored as its position.
template <EnumDeclarada E>
std::vector<E> ordenDeclarado() {
    const auto valores = valoresEnum<E>();
    return {valores.begin(), valores.end()};
}

// The epoch, as local time: what a stored record without a date reads.
inline FechaHora epocaLocal() { return FechaHora::utc(1970, 1, 1).aLocal(); }

// What a stored record without a number reads, where the record tells "unknown" apart from 0.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Prices, shares and quantities feed every calculation of a diet: they read back as 0, never NaN.
inline void sinNaN(double& v) {
    if (std::isnan(v)) v = 0;
}

}  // namespace ralvenix::esquemas
