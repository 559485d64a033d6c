#pragma once
// Secrets and ids drawn from the system's secure random source (libsodium).

#include <cstddef>
#include <string>

namespace ralvenix::plugins::embebido {

// `n` characters of letters and digits, each uniform: document ids (20) and uids (28).
std::string idAlfanumerico(std::size_t n);

// `bytes` random bytes as URL-safe base 64, for tokens and codes.
std::string aleatorioBase64(std::size_t bytes);

// SHA-256 of a secret as hex: what is stored in place of a token or code.
std::string huella(const std::string& secreto);

}  // namespace ralvenix::plugins::embebido
