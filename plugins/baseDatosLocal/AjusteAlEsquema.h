#pragma once
// Documents measured against their schema: what a write must fit, and what a read adds
// for the properties a stored document lacks.

#include "base/Valor.h"
#include "baseDatosLocal/EsquemaColeccion.h"

namespace ralvenix::plugins {

// Raises ErrorBaseDatos naming the first key (with its path) that is not a declared
// property or holds a value of another kind; embedded objects are checked the same way.
// The local id "id" is left to the caller.
void comprobarDocumento(const EsquemaColeccion& esquema, const Mapa& documento);

// Adds each declared property that `documento` lacks with its absent value, also inside
// embedded objects and lists of them.
void completarAusentes(const EsquemaObjeto& esquema, Mapa& documento);
// The same inside a value held under `propiedad`: its embedded objects' lacking properties.
void completarValor(const EsquemaPropiedad& propiedad, Valor& valor);

}  // namespace ralvenix::plugins
