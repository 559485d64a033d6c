#include "baseDatosLocal/AjusteAlEsquema.h"

#include "baseDatosLocal/ErrorBaseDatos.h"

#include <string>
#include <string_view>

namespace ralvenix::plugins {
namespace {

// Where a value sits in the document being checked ("dietas.ingredientes[3].kgBH"): a chain
// of steps on the stack, put into words only for a refusal, so that checking a document
// builds no text.
struct RutaEnDocumento {
    const RutaEnDocumento* padre = nullptr;
    std::string_view nombre;                      // a key, or the collection at the root
    std::size_t indice = std::string_view::npos;  // an element of the list at `padre`

    void anexar(std::string& s) const {
        if (padre) padre->anexar(s);
        if (indice != std::string_view::npos) {
            s += '[';
            s += std::to_string(indice);
            s += ']';
            return;
        }
        if (padre) s += '.';
        s += nombre;
    }
    std::string texto() const {
        std::string s;
        anexar(s);
        return s;
    }
};

// The property named `clave`. Documents are written in schema order, so the property after
// the last one found is tried first.
const EsquemaPropiedad* propiedadSiguiente(const EsquemaObjeto& esquema, std::string_view clave,
                                           std::size_t& siguiente) {
    const auto& propiedades = esquema.propiedades;
    if (siguiente < propiedades.size() && propiedades[siguiente].nombre == clave) return &propiedades[siguiente++];
    const EsquemaPropiedad* p = esquema.propiedad(clave);
    if (p) siguiente = static_cast<std::size_t>(p - propiedades.data()) + 1;
    return p;
}

void comprobarObjeto(const EsquemaObjeto& esquema, const Mapa& objeto, const RutaEnDocumento& ruta, bool conId) {
    std::size_t siguiente = 0;
    for (const auto& [clave, valor] : objeto) {
        if (conId && clave == kClaveId) continue;
        const RutaEnDocumento donde{&ruta, clave};
        const EsquemaPropiedad* p = propiedadSiguiente(esquema, clave, siguiente);
        if (!p) throw ErrorBaseDatos(donde.texto() + ": not a property of " + esquema.nombre);
        if (!valorDeTipo(p->tipo, valor))
            throw ErrorBaseDatos(donde.texto() + ": expected " + nombreTipoPropiedad(p->tipo) + ", got " +
                                 Valor::nombreTipo(valor.tipo()));
        if (p->tipo == TipoPropiedad::objeto && valor.esMapa()) {
            comprobarObjeto(*p->objeto, valor.comoMapa(), donde, false);
        } else if (p->tipo == TipoPropiedad::listaObjetos && valor.esLista()) {
            const Lista& lista = valor.comoLista();
            for (std::size_t i = 0; i < lista.size(); ++i)
                if (lista[i].esMapa()) comprobarObjeto(*p->objeto, lista[i].comoMapa(), RutaEnDocumento{&donde, {}, i}, false);
        }
    }
}

}  // namespace

void comprobarDocumento(const EsquemaColeccion& esquema, const Mapa& documento) {
    comprobarObjeto(esquema, documento, RutaEnDocumento{nullptr, esquema.nombre}, true);
}

void completarAusentes(const EsquemaObjeto& esquema, Mapa& documento) {
    // Documents are written in schema order: the property is most often where it is expected.
    for (std::size_t i = 0; i < esquema.propiedades.size(); ++i) {
        const EsquemaPropiedad& p = esquema.propiedades[i];
        Valor* valor = i < documento.size() && (documento.begin() + i)->first == p.nombre
                           ? &(documento.begin() + i)->second
                           : documento.buscar(p.nombre);
        if (!valor)
            documento.poner(p.nombre, p.valorAusente);
        else
            completarValor(p, *valor);
    }
}

void completarValor(const EsquemaPropiedad& propiedad, Valor& valor) {
    if (propiedad.tipo == TipoPropiedad::objeto && valor.esMapa()) {
        completarAusentes(*propiedad.objeto, valor.comoMapa());
    } else if (propiedad.tipo == TipoPropiedad::listaObjetos && valor.esLista()) {
        for (Valor& elemento : valor.comoLista())
            if (elemento.esMapa()) completarAusentes(*propiedad.objeto, elemento.comoMapa());
    }
}

}  // namespace ralvenix::plugins
