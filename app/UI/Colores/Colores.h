#pragma once
// The program's named colours (ARGB) and the two tile colours of the themes.

#include <cstdint>

namespace ralvenix::colores {

inline constexpr std::uint32_t negro = 0xFF000000;
inline constexpr std::uint32_t balco = 0xFFFFFFFF;
inline constexpr std::uint32_t grisBajo = 0xFFEBE7E7;
inline constexpr std::uint32_t azulBajo = 0xFF282D33;
inline constexpr std::uint32_t azulCard = 0xFF282D33;
inline constexpr std::uint32_t grisCard = 0xFFDFDFDF;
inline constexpr std::uint32_t grisObscuro = 0xFF707070;
inline constexpr std::uint32_t rojoObscuro = 0xFFC10707;
inline constexpr std::uint32_t verdeObscuro = 0xFF2C6319;
inline constexpr std::uint32_t amarilloTabla = 0xFFFFEB9C;
inline constexpr std::uint32_t amarilloPausa = 0xFFE7EC62;

// Boxes and tiles: dark theme, light theme.
inline constexpr std::uint32_t cajaOscura = 0xFF282D33;
inline constexpr std::uint32_t cajaClara = 0xFFDFDFDF;
inline constexpr std::uint32_t cajaDelTema(bool oscuro) { return oscuro ? cajaOscura : cajaClara; }

}  // namespace ralvenix::colores
