/*
 * Computes a document's new fields from its old ones and one write, without storing anything.
 * aplicarEscritura picks the rule by write type. Values first pass through resolver, which
 * replaces pending timestamps and dates at every depth; then they become the whole document, are
 * merged by fusionarEn, or are placed by ponerEnRuta. Results are built on copies, so a throw
 * leaves the caller's document as it was.
 */
#include "documentosNube/AplicacionEscrituras.h"

#include <string>
#include <string_view>

namespace ralvenix::plugins {
namespace {

void exigirClave(std::string_view clave) {
    if (clave.empty()) throw ErrorNube(codigoNube::kArgumentoInvalido, "un campo no puede tener nombre vacío");
}

// Server timestamps take the commit time; dates become the cloud's one kind of instant.
Valor resolver(const Valor& v, const MarcaTiempo& ahora) {
    switch (v.tipo()) {
        case Valor::Tipo::marcaTiempoServidor: return Valor(ahora);
        case Valor::Tipo::fechaHora: return Valor(MarcaTiempo::desdeMicrosegundos(v.comoFechaHora().microsegundosDesdeEpoca()));
        case Valor::Tipo::lista: {
            Lista l;
            l.reserve(v.comoLista().size());
            for (const auto& x : v.comoLista()) l.push_back(resolver(x, ahora));
            return Valor(std::move(l));
        }
        case Valor::Tipo::mapa: {
            Mapa m;
            for (const auto& [k, x] : v.comoMapa()) {
                // Checked at every depth, including maps inside lists. Only emptiness is refused,
                // so a dot in a key is literal here.
                exigirClave(k);
                m.poner(k, resolver(x, ahora));
            }
            return Valor(std::move(m));
        }
        default: return v;
    }
}

Mapa resolverMapa(const Mapa& datos, const MarcaTiempo& ahora) { return resolver(Valor(datos), ahora).comoMapa(); }

// Maps merge key by key; an empty map is a value and replaces what was there, as the
// hosted service does with a merge mask (it names the empty map's own path).
void fusionarEn(Mapa& destino, const Mapa& cambios) {
    for (const auto& [k, v] : cambios) {
        Valor* actual = destino.buscar(k);
        // Merging {"a": {"y": 2}} into {"a": {"x": 1}} keeps both x and y. Lists are replaced
        // whole.
        if (v.esMapa() && !v.comoMapa().empty() && actual && actual->esMapa())
            fusionarEn(actual->comoMapa(), v.comoMapa());
        else
            destino.poner(k, v);
    }
}

void ponerEnRuta(Mapa& destino, std::string_view ruta, Valor valor) {
    const auto punto = ruta.find('.');
    const std::string clave(ruta.substr(0, punto));
    // Runs for each segment, so "a..b", ".a" and "a." are all refused.
    exigirClave(clave);
    if (punto == std::string_view::npos) {
        destino.poner(clave, std::move(valor));
        return;
    }
    Valor* hijo = destino.buscar(clave);
    // A missing or non-map step becomes an empty map: setting "a.b" to 1 on {"a": 5} gives {"a":
    // {"b": 1}}.
    if (!hijo || !hijo->esMapa()) hijo = &destino.poner(clave, Valor(Mapa{}));
    ponerEnRuta(hijo->comoMapa(), ruta.substr(punto + 1), std::move(valor));
}

}  // namespace

std::optional<Mapa> aplicarEscritura(const Mapa* antes, const Escritura& e, const MarcaTiempo& ahora) {
    switch (e.tipo) {
        case TipoEscritura::eliminar: return std::nullopt;
        case TipoEscritura::crear:
            if (antes) throw ErrorNube(codigoNube::kYaExiste, "el documento ya existe: " + e.ruta);
            return resolverMapa(e.datos, ahora);
        case TipoEscritura::establecer: return resolverMapa(e.datos, ahora);
        case TipoEscritura::fusionar: {
            // Merging into an absent document starts from an empty map, so it creates the
            // document.
            Mapa resultado = antes ? *antes : Mapa{};
            fusionarEn(resultado, resolverMapa(e.datos, ahora));
            return resultado;
        }
        case TipoEscritura::actualizar: {
            if (!antes) throw ErrorNube(codigoNube::kNoEncontrado, "no existe el documento a actualizar: " + e.ruta);
            Mapa resultado = *antes;
            // Keys here are field paths, so only the values go through resolver. A map value
            // replaces the old one whole, unlike in a merge.
            for (const auto& [ruta, v] : e.datos) ponerEnRuta(resultado, ruta, resolver(v, ahora));
            return resultado;
        }
    }
    return std::nullopt;
}

}  // namespace ralvenix::plugins
