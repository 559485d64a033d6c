#pragma once
// The order of classic records (diets, feeds) in their lists: ascending by the stored name,
// a missing name counting as empty. Names compare by their characters' codes (UTF-8
// bytes), so capitals come before small letters and accented letters after the plain
// alphabet. Equal names keep their stored order.

#include <algorithm>
#include <string>
#include <vector>

namespace ralvenix {

template <class Registro>
void ordenarPorNombreClasico(std::vector<Registro>& registros) {
    std::stable_sort(registros.begin(), registros.end(), [](const Registro& a, const Registro& b) {
        return a.nombre.value_or(std::string()) < b.nombre.value_or(std::string());
    });
}

}  // namespace ralvenix
