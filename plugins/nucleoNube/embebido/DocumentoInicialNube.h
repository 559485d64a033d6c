#pragma once
// A document a new embedded backend file starts with (the starter shared catalogue): its
// path and map.

#include <string>

#include "base/Valor.h"

namespace ralvenix::plugins {

struct DocumentoInicialNube {
    std::string ruta;
    Mapa datos;
};

}  // namespace ralvenix::plugins
