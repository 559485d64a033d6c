#include "ModelosFirebase/ValorComponenteNutricional.h"

#include "ModelosFirebase/FormaMapa.h"

namespace ralvenix {

Mapa ValorComponenteNutricional::toMap() const { return Mapa{{"idComponente", idComponente}, {"valor", valor}}; }

ValorComponenteNutricional ValorComponenteNutricional::fromMap(const Mapa& mapa) {
    using namespace formaMapa;
    ValorComponenteNutricional v;
    v.idComponente = enteroODefecto(mapa, "idComponente", 0);
    v.valor = numeroODefecto(mapa, "valor", 0);
    return v;
}

}  // namespace ralvenix
