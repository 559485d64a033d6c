#pragma once
// What the store gave and the account it gave it for: the store's account when the read
// or the write was queued. A write's announcement names that account, since the store may
// work for another one by the time the announcement is made.

#include <string>

namespace ralvenix {

template <class T>
struct DeCuenta {
    T valor;
    std::string cuenta;
};

}  // namespace ralvenix
