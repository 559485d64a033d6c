/*
 * Draws random ids and tokens and hashes secrets with libsodium. Each public function first makes
 * sure the library is started, so callers need no set-up.
 */
#include "nucleoNube/embebido/Aleatorio.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace ralvenix::plugins::embebido {
namespace {

void iniciarSodium() {
    // sodium_init returns 1 when already started, so repeated calls are harmless; only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium no pudo iniciarse");
}

}  // namespace

std::string idAlfanumerico(std::size_t n) {
    static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    iniciarSodium();
    std::string id(n, ' ');
    // The -1 leaves out the array's closing null: indexes run from 0 to 61.
    for (auto& c : id) c = kAlfabeto[randombytes_uniform(sizeof(kAlfabeto) - 1)];
    return id;
}

std::string aleatorioBase64(std::size_t bytes) {
    iniciarSodium();
    std::vector<unsigned char> b(bytes);
    randombytes_buf(b.data(), b.size());
    // The length includes the closing null: 32 bytes need 43 characters plus one.
    std::string t(sodium_base64_ENCODED_LEN(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(t.data(), t.size(), b.data(), b.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    t.resize(t.find('\0'));
    return t;
}

std::string huella(const std::string& secreto) {
    iniciarSodium();
    unsigned char h[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(h, reinterpret_cast<const unsigned char*>(secreto.data()), secreto.size());
    // 32 hash bytes give 64 digits plus a null, which pop_back removes.
    std::string hex(sizeof(h) * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), h, sizeof(h));
    hex.pop_back();
    return hex;
}

}  // namespace ralvenix::plugins::embebido
