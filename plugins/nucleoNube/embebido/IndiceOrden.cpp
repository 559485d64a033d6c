#include "nucleoNube/embebido/IndiceOrden.h"

#include <algorithm>

#include "nucleoNube/embebido/ClaveOrden.h"

namespace ralvenix::plugins::embebido {
namespace {

constexpr CampoIndexado kCampos[] = {
    {"fechaActualizacion", "claveFecha", "documentos_por_fecha"},  // what changed since a date
    {"nombreMinusculas", "claveNombreMinusculas", "documentos_por_nombreMinusculas"},  // shared feeds' pages
    {"nombre", "claveNombre", "documentos_por_nombre"},  // shared requirement sets' pages
    {"fechaEnvio", "claveFechaEnvio", "documentos_por_fechaEnvio"},  // chat messages' pages
    {"correo-electronico", "claveCorreo", "documentos_por_correo"},  // profiles by e-mail prefix
};

// Every key begins with its kind's byte, below this one.
constexpr char kTrasTodas = '\xff';

// The least key above `clave`: an included upper bound as an excluded one.
std::string justoDespues(std::string clave) {
    clave.push_back('\0');
    return clave;
}

}  // namespace

std::span<const CampoIndexado> camposIndexados() { return kCampos; }

const CampoIndexado* campoIndexado(const std::string& campo) {
    for (const CampoIndexado& c : kCampos)
        if (campo == c.campo) return &c;
    return nullptr;
}

std::optional<std::string> claveDeCampo(const Mapa& datos, const CampoIndexado& campo) {
    const Valor* v = valorEnRuta(datos, campo.campo);
    if (!v) return std::nullopt;
    return claveOrden(*v);
}

RangoClaves rangoDeClaves(const Consulta& c, const std::vector<Orden>& orden) {
    // By ClaveOrden's promise, a value at or above another has a key at or above its key.
    RangoClaves r{std::string(), std::string(1, kTrasTodas)};
    const auto desde = [&](std::string k) { r.desde = std::max(r.desde, std::move(k)); };
    const auto hasta = [&](std::string k) { r.hasta = std::min(r.hasta, std::move(k)); };
    const Orden& primero = orden.front();
    for (const Filtro& f : c.filtros) {
        if (f.campo != primero.campo) continue;
        const std::string clave = claveOrden(f.valor);
        switch (f.operador) {
            case Operador::igual:
                desde(clave);
                hasta(justoDespues(clave));
                break;
            case Operador::mayor:
            case Operador::mayorIgual:
            case Operador::menor:
            case Operador::menorIgual: {
                // A range keeps to the value's kind.
                desde(std::string(1, clave.front()));
                hasta(std::string(1, static_cast<char>(clave.front() + 1)));
                const bool inferior = f.operador == Operador::mayor || f.operador == Operador::mayorIgual;
                if (inferior)
                    desde(clave);
                else
                    hasta(justoDespues(clave));
                break;
            }
            default: break;
        }
    }
    // A cursor's first value bounds the first order field: a start cursor from the side
    // the order comes from, an end cursor from the other.
    const auto porCursor = [&](const std::optional<Cursor>& cursor, bool inicio) {
        if (!cursor || cursor->valores.empty()) return;
        const std::string clave = claveOrden(cursor->valores.front());
        if (inicio != primero.descendente)
            desde(clave);
        else
            hasta(justoDespues(clave));
    };
    porCursor(c.inicio, true);
    porCursor(c.fin, false);
    return r;
}

}  // namespace ralvenix::plugins::embebido
