#include "ModelosFirebase/RestriccionIngrediente.h"

namespace ralvenix {

Mapa RestriccionIngrediente::toMap() const {
    Mapa mapa{{"condicion", nombreValor(condicion)}};
    escribirCotas(mapa, *this);
    mapa.poner("activo", activo);
    return mapa;
}

}  // namespace ralvenix
