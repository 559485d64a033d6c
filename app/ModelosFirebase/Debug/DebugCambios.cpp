#include "ModelosFirebase/Debug/DebugCambios.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Consola.h"
#include "base/FormasTexto.h"

namespace ralvenix {
namespace {

const std::string kRegla(46, '=');

// Id → entry, each id at its first place with its last entry, as a map built from the
// list would hold it.
template <typename T>
std::vector<std::pair<std::int64_t, T>> porId(const std::vector<std::pair<std::int64_t, T>>& entradas) {
    std::vector<std::pair<std::int64_t, T>> unicos;
    for (const auto& [id, valor] : entradas) {
        auto it = std::find_if(unicos.begin(), unicos.end(), [&](const auto& u) { return u.first == id; });
        if (it == unicos.end())
            unicos.emplace_back(id, valor);
        else
            it->second = valor;
    }
    return unicos;
}

template <typename T>
const T* buscarId(const std::vector<std::pair<std::int64_t, T>>& unicos, std::int64_t id) {
    for (const auto& [clave, valor] : unicos)
        if (clave == id) return &valor;
    return nullptr;
}

std::string texto(const std::optional<double>& numero) { return numero ? textoNumero(*numero) : "null"; }
std::string texto(const std::optional<std::string>& t) { return t ? *t : "null"; }
std::string texto(bool b) { return b ? "true" : "false"; }

// Two numbers differ also when either is not a number.
bool difieren(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) return true;
    return a.has_value() && !(*a == *b);
}

std::string unir(const std::vector<std::string>& textos) {
    std::string unidos;
    for (std::size_t i = 0; i < textos.size(); ++i) unidos += (i ? ", " : "") + textos[i];
    return unidos;
}

void encabezado(std::ostream& salida, std::string_view titulo, const std::string& nombre, const std::string& uid) {
    salida << '\n' << kRegla << '\n' << titulo << nombre << '\n' << "UID: " << uid << '\n' << kRegla << '\n';
}

// The block goes out as one console entry, which adds the last newline itself.
void cierre(std::ostringstream& salida) {
    salida << kRegla << '\n';
    escribirEnConsola(salida.str());
}

void _comparar(std::ostream& salida, std::string_view etiqueta, const std::string& viejo, const std::string& nuevo) {
    if (viejo == nuevo) return;
    salida << etiqueta << ":\n   " << viejo << "\n   ->\n   " << nuevo << '\n';
}

std::optional<double> cantidad(const std::optional<ConfiguracionRestriccionSimple>& cota) {
    return cota ? std::optional<double>(cota->cantidad) : std::nullopt;
}

std::optional<double> extremoRango(const RestriccionNutricional& r, bool minimo) {
    if (!r.rango) return std::nullopt;
    return minimo ? r.rango->cantidadMinima.cantidad : r.rango->cantidadMaxima.cantidad;
}

void _compararRestriccion(std::ostream& salida, std::int64_t id, const RestriccionNutricional& viejo,
                          const RestriccionNutricional& nuevo) {
    const std::string prefijo = "Nutriente " + std::to_string(id);
    auto [viejoMin, nuevoMin] = std::pair(cantidad(viejo.minimo), cantidad(nuevo.minimo));
    if (difieren(viejoMin, nuevoMin))
        salida << prefijo << " Min: " << texto(viejoMin) << " -> " << texto(nuevoMin) << '\n';
    auto [viejoMax, nuevoMax] = std::pair(cantidad(viejo.maximo), cantidad(nuevo.maximo));
    if (difieren(viejoMax, nuevoMax))
        salida << prefijo << " Max: " << texto(viejoMax) << " -> " << texto(nuevoMax) << '\n';
    auto viejoDesde = extremoRango(viejo, true), viejoHasta = extremoRango(viejo, false);
    auto nuevoDesde = extremoRango(nuevo, true), nuevoHasta = extremoRango(nuevo, false);
    if (difieren(viejoDesde, nuevoDesde) || difieren(viejoHasta, nuevoHasta))
        salida << prefijo << " Rango: " << texto(viejoDesde) << "-" << texto(viejoHasta) << " -> "
               << texto(nuevoDesde) << "-" << texto(nuevoHasta) << '\n';
    if (viejo.color != nuevo.color)
        salida << prefijo << " Color: " << texto(viejo.color) << " -> " << texto(nuevo.color) << '\n';
    if (viejo.observaciones != nuevo.observaciones)
        salida << prefijo << " Observaciones: " << texto(viejo.observaciones) << " -> "
               << texto(nuevo.observaciones) << '\n';
}

std::vector<std::pair<std::int64_t, double>> valoresPorId(const ModeloAlimentoBase& alimento) {
    std::vector<std::pair<std::int64_t, double>> entradas;
    for (const auto& v : alimento.componentesNutricionales) entradas.emplace_back(v.idComponente, v.valor);
    return porId(entradas);
}

std::vector<std::pair<std::int64_t, const RestriccionNutricional*>> restriccionesPorId(
    const ModeloRequerimiento& requerimiento) {
    std::vector<std::pair<std::int64_t, const RestriccionNutricional*>> entradas;
    for (const auto& r : requerimiento.restricciones) entradas.emplace_back(r.idNutriente, &r);
    return porId(entradas);
}

}  // namespace

void DebugCambios::imprimirAlimento(const ModeloAlimentoBase& nuevo, const ModeloAlimentoBase& viejo) {
    std::ostringstream salida;
    encabezado(salida, "ALIMENTO: ", nuevo.nombre, nuevo.uid);
    _comparar(salida, "Nombre", viejo.nombre, nuevo.nombre);
    _comparar(salida, "Descripción", viejo.descripcion, nuevo.descripcion);
    _comparar(salida, "Tipos", unir(viejo.tipos), unir(nuevo.tipos));
    _comparar(salida, "Eliminado", texto(viejo.eliminado), texto(nuevo.eliminado));

    const auto viejos = valoresPorId(viejo);
    for (const auto& [id, valorNuevo] : valoresPorId(nuevo)) {
        const double* valorViejo = buscarId(viejos, id);
        if (valorViejo == nullptr)
            salida << "+ Nutriente agregado: " << id << " = " << textoNumero(valorNuevo) << '\n';
        else if (!(*valorViejo == valorNuevo))
            salida << "• Nutriente " << id << ": " << textoNumero(*valorViejo) << " -> " << textoNumero(valorNuevo)
                   << '\n';
    }
    cierre(salida);
}

void DebugCambios::imprimirRequerimiento(const ModeloRequerimiento& nuevo, const ModeloRequerimiento& viejo) {
    std::ostringstream salida;
    encabezado(salida, "REQUERIMIENTO: ", nuevo.nombre, nuevo.uid);
    _comparar(salida, "Nombre", viejo.nombre, nuevo.nombre);
    _comparar(salida, "Descripción", viejo.descripcion, nuevo.descripcion);
    _comparar(salida, "Tipo Ganado", textoEnum(viejo.tipoGanado), textoEnum(nuevo.tipoGanado));
    _comparar(salida, "Tipo Modelo", textoEnum(viejo.tipoModelo), textoEnum(nuevo.tipoModelo));
    _comparar(salida, "Eliminado", texto(viejo.eliminado), texto(nuevo.eliminado));

    const auto viejas = restriccionesPorId(viejo);
    for (const auto& [id, restriccionNueva] : restriccionesPorId(nuevo)) {
        const RestriccionNutricional* const* restriccionVieja = buscarId(viejas, id);
        if (restriccionVieja == nullptr) {
            salida << "+ Restricción agregada: " << id << '\n';
            continue;
        }
        const RestriccionNutricional& anterior = **restriccionVieja;
        if (anterior.condicion != restriccionNueva->condicion)
            salida << "• Restricción " << id << " condición: " << nombreValor(anterior.condicion) << " -> "
                   << nombreValor(restriccionNueva->condicion) << '\n';
        _compararRestriccion(salida, id, anterior, *restriccionNueva);
    }
    cierre(salida);
}

}  // namespace ralvenix
