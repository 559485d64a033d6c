#include "baseDatosLocal/AjusteAlEsquema.h"

#include "baseDatosLocal/ErrorBaseDatos.h"

namespace ralvenix::plugins {
namespace {

void comprobarObjeto(const EsquemaObjeto& esquema, const Mapa& objeto, const std::string& ruta, bool conId) {
    for (const auto& [clave, valor] : objeto) {
        if (conId && clave == kClaveId) continue;
        const std::string donde = ruta + "." + clave;
        const EsquemaPropiedad* p = esquema.propiedad(clave);
        if (!p) throw ErrorBaseDatos(donde + ": not a property of " + esquema.nombre);
        if (!valorDeTipo(p->tipo, valor))
            throw ErrorBaseDatos(donde + ": expected " + nombreTipoPropiedad(p->tipo) + ", got " +
                                 Valor::nombreTipo(valor.tipo()));
        if (p->tipo == TipoPropiedad::objeto && valor.esMapa()) {
            comprobarObjeto(*p->objeto, valor.comoMapa(), donde, false);
        } else if (p->tipo == TipoPropiedad::listaObjetos && valor.esLista()) {
            const Lista& lista = valor.comoLista();
            for (std::size_t i = 0; i < lista.size(); ++i)
                if (lista[i].esMapa())
                    comprobarObjeto(*p->objeto, lista[i].comoMapa(), donde + "[" + std::to_string(i) + "]", false);
        }
    }
}

}  // namespace

void comprobarDocumento(const EsquemaColeccion& esquema, const Mapa& documento) {
    comprobarObjeto(esquema, documento, esquema.nombre, true);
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
