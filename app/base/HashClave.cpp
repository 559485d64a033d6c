#include "base/HashClave.h"

#include <cstdint>
#include <cstring>
#include <random>

namespace ralvenix {
namespace {

struct Secreto {
    std::uint64_t k0, k1;
};

Secreto secretoDelProceso() {
    std::random_device azar;
    auto palabra = [&] { return (static_cast<std::uint64_t>(azar()) << 32) ^ azar(); };
    return {palabra(), palabra()};
}

constexpr std::uint64_t rotar(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct Estado {
    std::uint64_t v0, v1, v2, v3;
    void ronda() {
        v0 += v1;
        v1 = rotar(v1, 13);
        v1 ^= v0;
        v0 = rotar(v0, 32);
        v2 += v3;
        v3 = rotar(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotar(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotar(v1, 17);
        v1 ^= v2;
        v2 = rotar(v2, 32);
    }
    void comprimir(std::uint64_t m) {
        v3 ^= m;
        ronda();
        v0 ^= m;
    }
};

std::uint64_t palabraLE(const unsigned char* p) {
    std::uint64_t m = 0;
    for (int i = 7; i >= 0; --i) m = (m << 8) | p[i];
    return m;
}

}  // namespace

std::size_t hashClave(std::string_view clave) {
    static const Secreto s = secretoDelProceso();
    Estado e{s.k0 ^ 0x736f6d6570736575ULL, s.k1 ^ 0x646f72616e646f6dULL, s.k0 ^ 0x6c7967656e657261ULL,
             s.k1 ^ 0x7465646279746573ULL};
    const auto* p = reinterpret_cast<const unsigned char*>(clave.data());
    const std::size_t n = clave.size();
    const std::size_t enteras = n & ~std::size_t{7};
    for (std::size_t i = 0; i < enteras; i += 8) e.comprimir(palabraLE(p + i));
    std::uint64_t ultima = static_cast<std::uint64_t>(n) << 56;
    for (std::size_t i = enteras; i < n; ++i) ultima |= static_cast<std::uint64_t>(p[i]) << (8 * (i - enteras));
    e.comprimir(ultima);
    e.v2 ^= 0xff;
    e.ronda();
    e.ronda();
    e.ronda();
    return static_cast<std::size_t>(e.v0 ^ e.v1 ^ e.v2 ^ e.v3);
}

}  // namespace ralvenix
