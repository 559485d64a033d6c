#include "pantallas/dietaEditv3/TextosValorClasico.h"

#include <cmath>

#include "UI/Herramientas/Herraminetas.h"
#include "base/FormasTexto.h"

namespace ralvenix {
namespace {

const std::string kSinValor = "—";

}  // namespace

std::string textoPlanoClasico(double valor) { return std::isfinite(valor) ? textoNumero(valor) : kSinValor; }

std::string textoDosDecimales(double valor) {
    return std::isfinite(valor) ? textoDecimalesFijos(valor, 2) : kSinValor;
}

std::string textoMonedaClasico(double valor) { return std::isfinite(valor) ? textoMoneda(valor) : kSinValor; }

std::string textoPrecioLeche(double valor) {
    return std::isfinite(valor) ? Herraminetas::textoDinero(valor) : kSinValor;
}

std::string textoEnteroClasico(std::int64_t valor) { return std::to_string(valor); }

bool numeroTecleado(const std::string& texto, double& valor) {
    if (!Herraminetas::esDouble(texto)) return false;
    const double leido = parseDecimalEstricto(texto);
    if (!std::isfinite(leido)) return false;
    valor = leido;
    return true;
}

}  // namespace ralvenix
