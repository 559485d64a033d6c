/*
 * Duplicates a diet together with its lines, so that changes to one leave the other alone.
 */
#include "ModelosFirebase/ModeloDieta.h"

namespace ralvenix {

ModeloDieta ModeloDieta::copia() const {
    ModeloDieta otra = *this;
    // The plain copy still shares its lines with the source; a null entry becomes an empty line.
    for (auto& linea : otra.ingredientes)
        linea = linea ? std::make_shared<IngredienteDieta>(*linea) : std::make_shared<IngredienteDieta>();
    return otra;
}

}  // namespace ralvenix
