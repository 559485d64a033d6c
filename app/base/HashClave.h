#pragma once
// The hash of a map key. Keys come from strangers (a request's JSON, another account's
// map), and a hash anyone can compute lets them choose keys that all fall in one slot of
// an index, turning each lookup into a walk over every key. This one is keyed with a
// secret drawn once per process (SipHash-1-3): without the secret no key set can be chosen
// to collide more than chance makes it.
//
// Standard library only. Thread-safe.

#include <cstddef>
#include <string_view>

namespace ralvenix {

std::size_t hashClave(std::string_view clave);

}  // namespace ralvenix
