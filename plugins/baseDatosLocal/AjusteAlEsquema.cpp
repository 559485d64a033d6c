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
    for (const EsquemaPropiedad& p : esquema.propiedades) {
        Valor* valor = documento.buscar(p.nombre);
        if (!valor) {
            documento.poner(p.nombre, p.valorAusente);
        } else if (p.tipo == TipoPropiedad::objeto && valor->esMapa()) {
            completarAusentes(*p.objeto, valor->comoMapa());
        } else if (p.tipo == TipoPropiedad::listaObjetos && valor->esLista()) {
            for (Valor& elemento : valor->comoLista())
                if (elemento.esMapa()) completarAusentes(*p.objeto, elemento.comoMapa());
        }
    }
}

}  // namespace ralvenix::plugins
