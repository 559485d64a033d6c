#pragma once
// A free-text field: required, an empty text and more than 40 characters are refused.

#include <cstdint>
#include <functional>
#include <optional>

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class ZilQ_TextInput_String : public CampoTexto {
public:
    ZilQ_TextInput_String(ControladorTexto& controlador, bool requerido, const QString& etiqueta, std::uint32_t relleno,
                          std::optional<std::uint32_t> borde = std::nullopt, QWidget* padre = nullptr);
};

}  // namespace ralvenix
