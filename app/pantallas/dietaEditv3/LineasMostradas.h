#pragma once
// What a classic editor's list of feed rows remembers of the lines it built its rows for:
// the line objects themselves, in order. The rows are built again only when the diet's
// lines were replaced, added or removed; an edit of a line only rewrites texts.

#include <vector>

#include "modelos/CalculoClasico/LineasDietaClasica.h"

namespace ralvenix {

class LineasMostradas {
public:
    // Whether `lineas` are other objects than those remembered; remembers them.
    bool cambiaron(const LineasDietaClasica& lineas) {
        std::vector<const void*> ahora;
        ahora.reserve(lineas.size());
        for (const auto& l : lineas) ahora.push_back(l.get());
        if (ahora == mostradas_) return false;
        mostradas_ = std::move(ahora);
        return true;
    }

private:
    std::vector<const void*> mostradas_;
};

}  // namespace ralvenix
