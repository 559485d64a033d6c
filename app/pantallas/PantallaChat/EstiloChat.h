#pragma once
// The chat screens' shared look: title text and the colours of bubbles and cards.

#include <QString>
#include <cstdint>

namespace ralvenix::estiloChat {

inline const QString kTitulo = QStringLiteral("font-size: 20px; font-weight: 600;");
inline constexpr std::uint32_t kBurbujaPropia = 0xFFCFFCC8;
inline constexpr std::uint32_t kBurbujaRecibida = 0xFFFFFFFF;
inline constexpr std::uint32_t kTarjetaDieta = 0xFFF8ECA6;
inline constexpr std::uint32_t kVerde = 0xFF00875E;

}  // namespace ralvenix::estiloChat
