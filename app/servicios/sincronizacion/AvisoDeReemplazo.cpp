#include "servicios/sincronizacion/AvisoDeReemplazo.h"

#include <cmath>
#include <utility>

#include "base/FormasTexto.h"

namespace ralvenix::espejo {
namespace {

struct ClaseRegistro {
    std::string_view tipo;
    const char* nombre;  // with its article
    bool porNombre;      // named by its own name; otherwise by its date
};

constexpr ClaseRegistro kClases[] = {
    {"productores", "el productor", true},
    {"dietas", "la dieta", true},
    {"alimentos", "el alimento", true},
    {"mediciones_separador3", "el separador de partículas 3", false},
    {"mediciones_separador4", "el separador de partículas 4", false},
    {"mediciones_rumia", "la rumia", false},
    {"mediciones_score_heces", "el score de heces", false},
    {"mediciones_digestion", "el análisis de digestión", false},
    {"mediciones_condicion_corporal", "la condición corporal", false},
};

std::string comillas(const std::string& texto) { return "«" + texto + "»"; }

// A farm record's date, stored as a date text; nothing when it has none that reads.
std::string fechaDe(const Mapa& datos) {
    const Valor* fecha = datos.buscar("fecha");
    if (!fecha) return {};
    try {
        if (fecha->esFechaHora()) return textoFechaLarga(fecha->comoFechaHora());
        if (fecha->esTexto() && !fecha->comoTexto().empty()) return textoFechaLarga(parseFecha(fecha->comoTexto()));
    } catch (const ErrorFormato&) {
    }
    return {};
}

std::string textoDe(const Valor* valor) { return valor ? textoDeValor(*valor) : std::string(); }

// What stayed of a clash, as shown. A concentrate's recipe gives way whole (its shares and
// values go together), so the notice says that the other machine's recipe stayed, and of how
// many ingredients, instead of listing rows that hold only ids.
std::string textoQueQueda(const Conflicto& c) {
    const Valor& queda = *c.queda;
    if (!c.fila && c.clave == "ingredientesConcentrado" && queda.esLista()) {
        const std::size_t n = queda.comoLista().size();
        return "su receta entera (" + std::to_string(n) + (n == 1 ? " ingrediente)" : " ingredientes)");
    }
    return textoDeValor(queda);
}

}  // namespace

std::string nombreDeRegistro(std::string_view tipo, const Mapa& datos) {
    for (const ClaseRegistro& c : kClases) {
        if (c.tipo != tipo) continue;
        std::string nombre = c.nombre;
        if (c.porNombre) {
            const std::string propio = textoDe(datos.buscar("nombre"));
            if (!propio.empty()) nombre += " " + comillas(propio);
            return nombre;
        }
        const std::string fecha = fechaDe(datos);
        if (!fecha.empty()) nombre += " del " + fecha;
        return nombre;
    }
    return {};
}

std::string textoDeValor(const Valor& valor) {
    if (valor.esTexto()) return valor.comoTexto();
    if (valor.esBooleano()) return valor.comoBooleano() ? "sí" : "no";
    if (valor.esEntero()) return std::to_string(valor.comoEntero());
    if (valor.esDecimal()) {
        const double d = valor.comoDecimal();
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
        return textoNumero(d);
    }
    if (valor.esLista()) {
        std::string texto;
        for (const Valor& v : valor.comoLista()) texto += (texto.empty() ? "" : ", ") + textoDeValor(v);
        return texto;
    }
    if (valor.esNulo() || valor.esMapa()) return {};
    return valor.aTexto();
}

CambiosDeRegistros::Reemplazo reemplazoPorConflictos(std::string_view tipo, std::string uid, const Mapa& datos,
                                                     const std::vector<Conflicto>& conflictos) {
    CambiosDeRegistros::Reemplazo r{std::string(tipo), std::move(uid), nombreDeRegistro(tipo, datos), {}};
    for (const Conflicto& c : conflictos) {
        if (c.clave == "fechaActualizacion") continue;
        CambiosDeRegistros::CampoCedido campo{c.clave, c.fila, c.campoFila, std::nullopt};
        if (c.queda) campo.queda = textoQueQueda(c);
        r.campos.push_back(std::move(campo));
    }
    return r;
}

}  // namespace ralvenix::espejo
