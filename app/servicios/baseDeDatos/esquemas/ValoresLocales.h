#pragma once
// Values shared by the collection schemas: the order in which an enumeration is stored and
// the date a record lacking one reads.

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

}  // namespace ralvenix::esquemas
