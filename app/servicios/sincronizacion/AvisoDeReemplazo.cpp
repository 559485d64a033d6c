#include "servicios/sincronizacion/AvisoDeReemplazo.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "base/FormasTexto.h"
#include "servicios/sincronizacion/EtiquetasDeRegistros.h"

namespace ralvenix::espejo {
namespace {

std::string comillas(const std::string& texto) { return "«" + texto + "»"; }

// A date as the screens write it, from a timestamp or a stored date text; nothing when
// the value is no readable date.
std::string fechaLarga(const Valor* fecha) {
    if (!fecha) return {};
    try {
        if (fecha->esFechaHora()) return textoFechaLarga(fecha->comoFechaHora());
        if (fecha->esTexto() && !fecha->comoTexto().empty()) return textoFechaLarga(parseFecha(fecha->comoTexto()));
    } catch (const ErrorFormato&) {
    }
    return {};
}

std::string textoDe(const Valor* valor) { return valor ? textoDeValor(*valor) : std::string(); }

// What stands for a key the table does not name: never the key itself.
constexpr const char* kOtroDato = "otro dato";

// A row of a list as the screens name it.
std::string nombreDeFila(const ListaDeFilas& lista, const std::string& identidad, const NombresDeAlimentos& alimentos) {
    std::string nombre;
    switch (lista.nombradaPor) {
        case FilaNombradaPor::alimento: {
            auto it = alimentos.find(identidad);
            nombre = it != alimentos.end() && !it->second.empty() ? it->second : "alimento que ya no está";
            break;
        }
        case FilaNombradaPor::nutriente: {
            std::int64_t id = 0;
            const auto [fin, error] = std::from_chars(identidad.data(), identidad.data() + identidad.size(), id);
            const ComponenteNutricional* c = error == std::errc() && fin == identidad.data() + identidad.size()
                                                 ? CatalogoComponentesNutricionales::obtenerPorId(id)
                                                 : nullptr;
            nombre = c ? c->nombre : "nutriente desconocido";
            break;
        }
        case FilaNombradaPor::nombre:
            nombre = identidad.empty() ? "(sin nombre)" : identidad;
            break;
    }
    return lista.etiqueta.empty() ? nombre : lista.etiqueta + " " + comillas(nombre);
}

// The value that stayed as the screens write it; nothing for a value only named; "se
// quitó" when that save removed it.
std::optional<std::string> valorQueQueda(const CampoEtiquetado* campo, const std::optional<std::string>& queda) {
    if (!queda) return "se quitó";
    if (campo && campo->valor == ValorDeCampo::nombrado) return std::nullopt;
    std::string valor = *queda;
    if (campo && campo->valor == ValorDeCampo::fecha) {
        const Valor fecha(valor);
        if (std::string larga = fechaLarga(&fecha); !larga.empty()) valor = std::move(larga);
    }
    if (valor.empty()) return "(vacío)";
    if (campo && !campo->unidad.empty()) valor += " " + std::string(campo->unidad);
    return valor;
}

std::string conValor(const std::string& nombre, const std::optional<std::string>& valor) {
    return valor ? nombre + ": " + *valor : nombre;
}

std::string textoDeCampo(const TablaDeRegistro* tabla, const CambiosDeRegistros::CampoCedido& c,
                         const NombresDeAlimentos& alimentos) {
    if (!c.fila) {
        const CampoEtiquetado* campo = tabla ? campoDe(*tabla, c.campo) : nullptr;
        return conValor(campo ? campo->etiqueta : kOtroDato, valorQueQueda(campo, c.queda));
    }
    const ListaDeFilas* lista = tabla ? listaDe(*tabla, c.campo) : nullptr;
    const std::string fila = lista ? nombreDeFila(*lista, *c.fila, alimentos) : kOtroDato;
    if (c.campoFila.empty()) return fila + (c.queda ? ": sigue" : ": se quitó");
    const CampoEtiquetado* campo = tabla ? campoDe(*tabla, c.campoFila) : nullptr;
    // A row's only value (a nutrient's) is told by the row's name alone.
    const std::string nombre = !campo ? fila + ", " + kOtroDato : campo->etiqueta.empty() ? fila : fila + ", " + campo->etiqueta;
    return conValor(nombre, valorQueQueda(campo, c.queda));
}

// What stayed of a clash, as shown. A concentrate's recipe gives way whole (its shares and
// values go together), so the notice says that the other machine's recipe stayed, and of how
// many ingredients, instead of listing rows that hold only ids.
std::string textoQueQueda(const Conflicto& c, const TablaDeRegistro* tabla) {
    const Valor& queda = *c.queda;
    if (!c.fila && (c.clave == "ingredientesConcentrado" || c.clave == "zIngredientesConcentrado") && queda.esLista()) {
        const std::size_t n = queda.comoLista().size();
        return "entera, de " + std::to_string(n) + (n == 1 ? " ingrediente" : " ingredientes");
    }
    // A farm figure as its screen writes it, whether stored as a number or as its text.
    const CampoEtiquetado* campo = tabla ? campoDe(*tabla, c.fila ? c.campoFila : c.clave) : nullptr;
    if (campo && campo->valor == ValorDeCampo::decimal) {
        if (queda.esDecimal() || queda.esEntero()) return textoNumero(queda.esDecimal() ? queda.comoDecimal()
                                                                                          : static_cast<double>(queda.comoEntero()));
        if (queda.esTexto() && esDecimal(queda.comoTexto())) return textoNumero(parseDecimalEstricto(queda.comoTexto()));
    }
    return textoDeValor(queda);
}

}  // namespace

std::string nombreDeRegistro(std::string_view tipo, const Mapa& datos) {
    const TablaDeRegistro* tabla = tablaDeRegistro(tipo);
    if (!tabla) return {};
    std::string nombre(tabla->nombre);
    if (tabla->porNombre) {
        const std::string propio = textoDe(datos.buscar("nombre"));
        if (!propio.empty()) nombre += " " + comillas(propio);
        return nombre;
    }
    const std::string fecha = fechaLarga(datos.buscar("fecha"));
    if (!fecha.empty()) nombre += " del " + fecha;
    return nombre;
}

std::string textoDeValor(const Valor& valor) {
    if (valor.esTexto()) return valor.comoTexto();
    if (valor.esBooleano()) return valor.comoBooleano() ? "sí" : "no";
    if (valor.esEntero()) return std::to_string(valor.comoEntero());
    if (valor.esDecimal()) {
        const double d = valor.comoDecimal();
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
        // Rounded past what any screen shows, so that binary noise (2.8000000000000003)
        // reads as the screens write the number.
        if (std::isfinite(d) && std::abs(d) < 1e9) {
            const double redondeado = std::round(d * 1e6) / 1e6;
            if (redondeado == std::trunc(redondeado)) return std::to_string(static_cast<long long>(redondeado));
            return textoNumero(redondeado);
        }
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
    const TablaDeRegistro* tabla = tablaDeRegistro(tipo);
    for (const Conflicto& c : conflictos) {
        if (c.clave == "fechaActualizacion") continue;
        CambiosDeRegistros::CampoCedido campo{c.clave, c.fila, c.campoFila, std::nullopt};
        if (c.queda) campo.queda = textoQueQueda(c, tabla);
        r.campos.push_back(std::move(campo));
    }
    return r;
}

std::vector<std::string> alimentosNombrados(const CambiosDeRegistros::Reemplazo& r) {
    std::vector<std::string> uids;
    const TablaDeRegistro* tabla = tablaDeRegistro(r.tipo);
    if (!tabla) return uids;
    for (const CambiosDeRegistros::CampoCedido& c : r.campos) {
        const ListaDeFilas* lista = c.fila ? listaDe(*tabla, c.campo) : nullptr;
        if (lista && lista->nombradaPor == FilaNombradaPor::alimento) uids.push_back(*c.fila);
    }
    return uids;
}

std::string textoDeReemplazo(const CambiosDeRegistros::Reemplazo& r, const NombresDeAlimentos& alimentos) {
    const TablaDeRegistro* tabla = tablaDeRegistro(r.tipo);
    std::string lista;
    for (const CambiosDeRegistros::CampoCedido& c : r.campos) {
        // A figure that follows another (a search key, a line's copy of its feed's dry
        // matter) is told by that one alone.
        const std::string_view clave = c.fila ? std::string_view(c.campoFila) : std::string_view(c.campo);
        const CampoEtiquetado* campo = tabla && !clave.empty() ? campoDe(*tabla, clave) : nullptr;
        if (campo && campo->valor == ValorDeCampo::derivado) continue;
        lista += (lista.empty() ? "" : "; ") + textoDeCampo(tabla, c, alimentos);
    }
    if (lista.empty()) return {};
    const std::string quien = r.registro.empty() ? "estos campos" : r.registro;
    return "Otro equipo guardó después " + quien + " y quedaron sus valores: " + lista;
}

}  // namespace ralvenix::espejo
