#pragma once
// A feed's `tipos` on the screens, as plain code (no toolkit). A stored text that names a
// category shows its display text; any other text (an older or hand-made value) shows as
// it is and is kept, in its place, when the feed is saved again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::catalogos {

// The text a chip shows for one stored entry.
std::string textoTipo(std::string_view tipo);

// The chips of a feed card: the first entries and the count of the rest ("+N").
struct ChipsTarjeta {
    std::vector<std::string> textos;
    std::size_t restantes = 0;
};
inline constexpr std::size_t kTiposEnTarjeta = 3;
ChipsTarjeta chipsDeTarjeta(const std::vector<std::string>& tipos);

// The category picker's rule: removes the category's value name from the selection when it
// is there, else appends it; entries that name no category stay where they are.
void alternarCategoria(std::vector<std::string>& seleccion, std::string_view nombreValor);
bool contieneTipo(const std::vector<std::string>& seleccion, std::string_view nombreValor);

}  // namespace ralvenix::catalogos
