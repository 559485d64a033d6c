#pragma once
// The search field of the list screens: outlined, a leading icon, a clear button that empties it and reports ""; every
// change reaches the callback.

#include <cstdint>
#include <functional>
#include <optional>

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class EntradaTexto_GeneralConIcono : public CampoTexto {
public:
    EntradaTexto_GeneralConIcono(ControladorTexto& controlador, const QString& pista, int anchoMaximo,
                                 const QString& icono, bool autoenfoque, bool textoPlano,
                                 std::function<void(const QString&)> alCambiarTexto, QWidget* padre = nullptr);
};

}  // namespace ralvenix
