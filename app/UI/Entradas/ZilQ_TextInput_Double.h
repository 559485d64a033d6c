#pragma once
// A decimal-number field with a point as separator; each typed change reaches the callback.

#include <cstdint>
#include <functional>
#include <optional>

#include "UI/Entradas/CampoTexto.h"
#include "ModelosFirebase/ReglasNumero.h"

namespace ralvenix {

class ZilQ_TextInput_Double : public CampoTexto {
public:
    ZilQ_TextInput_Double(ControladorTexto& controlador, bool requerido, const QString& etiqueta, bool autoenfoque,
                          std::function<void(const QString&)> alCambiarTexto, std::uint32_t relleno,
                          std::optional<std::uint32_t> borde = std::nullopt, QWidget* padre = nullptr);

    // The value must also keep `regla` (which must outlive the field); its refusal is the
    // field's message.
    void exigir(const ReglaNumero& regla);
    // Instead of the field's own form, the value is read as the editor reads it
    // (reglas::numeroTecleadoConRegla: "1." and "2.5e1" are numbers, an empty field is
    // accepted, a comma is the point where `comaDecimal`) and must keep `regla`.
    void exigirTecleado(const ReglaNumero& regla, bool comaDecimal = false);

private:
    bool requerido_;
};

}  // namespace ralvenix
