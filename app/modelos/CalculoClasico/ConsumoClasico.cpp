#include "modelos/CalculoClasico/ConsumoClasico.h"

#include <cmath>

#include "base/FormasTexto.h"
#include "modelos/codigosGanado.h"

namespace ralvenix {

double cmsDietaClasica(const UserDieta& dieta) {
    double cms = dieta.CMS;
    if (dieta.tipo == kGanadoEngorda)
        cms = dieta.pesoVivo * 0.025;
    else if (dieta.tipo == kGanadoLechero || dieta.tipo == kBufalos)
        cms = dieta.pesoVivo / 100 * 2 + dieta.promedioLitros * 0.33;
    else if (dieta.tipo == kOvinos)
        cms = dieta.pesoVivo * 0.04;
    if (!std::isfinite(cms) || std::fabs(cms) >= 1e15) return cms;
    return parseDecimalEstricto(textoDecimalesFijos(cms, 2));
}

}  // namespace ralvenix
