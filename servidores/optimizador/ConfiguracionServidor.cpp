#include "optimizador/ConfiguracionServidor.h"

#include <cmath>
#include <algorithm>
#include <stdexcept>
#include <thread>

#include "base/FormasTexto.h"

namespace ralvenix::optimizacion {
namespace {

// Room for at least the largest request (8 MiB of body: 129 MiB); at most 1 TiB.
constexpr std::int64_t kMemoriaMinimaMiB = 160;
constexpr std::int64_t kMemoriaMaximaMiB = 1024 * 1024;

double segundosPositivos(const std::string& valor) {
    double s = parseDecimalEstricto(valor);
    if (!std::isfinite(s) || s <= 0) throw ErrorFormato("debe ser mayor que 0");
    return s;
}

}  // namespace

int ConfiguracionServidor::trabajadoresPorDefecto() {
    return std::max(2, static_cast<int>(std::thread::hardware_concurrency()));
}

ConfiguracionServidor ConfiguracionServidor::desdeArgumentos(const std::vector<std::string>& argumentos) {
    ConfiguracionServidor c;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& opcion = argumentos[i];
        if (i + 1 >= argumentos.size()) throw std::invalid_argument("falta el valor de " + opcion);
        const std::string& valor = argumentos[++i];
        try {
            if (opcion == "--direccion") {
                c.direccion = valor;
            } else if (opcion == "--puerto") {
                std::int64_t puerto = parseEnteroEstricto(valor);
                if (puerto < 0 || puerto > 65535) throw ErrorFormato("fuera de 0–65535");
                c.puerto = static_cast<int>(puerto);
            } else if (opcion == "--certificado") {
                c.certificado = valor;
            } else if (opcion == "--clave") {
                c.clave = valor;
            } else if (opcion == "--segundos-limite") {
                c.limite = std::chrono::duration<double>(segundosPositivos(valor));
            } else if (opcion == "--segundos-espera-trabajador") {
                c.esperaTrabajador = std::chrono::duration<double>(segundosPositivos(valor));
            } else if (opcion == "--trabajadores") {
                std::int64_t n = parseEnteroEstricto(valor);
                if (n < 1 || n > 256) throw ErrorFormato("fuera de 1–256");
                c.trabajadores = static_cast<int>(n);
            } else if (opcion == "--memoria-mib") {
                std::int64_t mib = parseEnteroEstricto(valor);
                if (mib < kMemoriaMinimaMiB || mib > kMemoriaMaximaMiB)
                    throw ErrorFormato("fuera de " + std::to_string(kMemoriaMinimaMiB) + "–" + std::to_string(kMemoriaMaximaMiB));
                c.memoriaPeticiones = static_cast<std::size_t>(mib) * 1024 * 1024;
            } else {
                throw std::invalid_argument("opción desconocida: " + opcion);
            }
        } catch (const ErrorFormato& e) {
            throw std::invalid_argument("valor no válido para " + opcion + ": " + valor + " (" + e.what() + ")");
        }
    }
    if (c.usaTls() && (c.certificado.empty() || c.clave.empty()))
        throw std::invalid_argument("HTTPS necesita --certificado y --clave");
    if (!c.esLocal() && !c.usaTls())
        throw std::invalid_argument("la dirección " + c.direccion +
                                    " no es local: use --certificado y --clave para servir por HTTPS");
    return c;
}

}  // namespace ralvenix::optimizacion
