#pragma once
// The share code: the id of a document of `contenidosCompartidos`. Ten characters of an
// alphabet without the look-alikes I, O, 0 and 1, so that a code read aloud or copied by
// hand is still one code. The program that draws codes and the backend that refuses any
// other id share this definition.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ralvenix::plugins {

inline constexpr std::string_view kAlfabetoCodigoCompartido = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kLongitudCodigoCompartido = 10;
inline constexpr const char* kColeccionCompartidos = "contenidosCompartidos";

inline bool esCodigoCompartido(std::string_view id) {
    return id.size() == kLongitudCodigoCompartido && std::all_of(id.begin(), id.end(), [](char c) {
               return kAlfabetoCodigoCompartido.find(c) != std::string_view::npos;
           });
}

}  // namespace ralvenix::plugins
