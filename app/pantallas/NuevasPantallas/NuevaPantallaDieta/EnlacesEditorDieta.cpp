#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"

namespace ralvenix {

EnlacesEditorDieta& enlacesEditorDieta() {
    static EnlacesEditorDieta enlaces;
    return enlaces;
}

}  // namespace ralvenix
