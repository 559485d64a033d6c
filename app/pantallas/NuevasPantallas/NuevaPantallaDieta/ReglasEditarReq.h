#pragma once
// The requirement editor's decisions that need no widgets: its two layouts and the form
// of the publish action by window width, the nutrient panel's search, the name test and
// the working copy. Qt-free.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/ModeloRequerimiento.h"

namespace ralvenix::editorDieta {

inline constexpr int kAnchoEditarReqAncho = 805;         // from here both panels side by side
inline constexpr int kAnchoPublicarConEtiqueta = 760;    // from here the labelled publish button

inline bool disenoAnchoEditarReq(int ancho) { return ancho >= kAnchoEditarReqAncho; }
inline bool publicarConEtiqueta(int ancho) { return ancho >= kAnchoPublicarConEtiqueta; }

inline constexpr std::string_view kAgregaUnNombre = "Agrega un nombre";
inline constexpr std::string_view kRequerimientoActualizado =
    "Requerimiento actualizado. Se sincronizará con todos los usuarios.";
inline constexpr std::string_view kNoSePudoActualizar = "No se pudo actualizar: ";

// The catalogue rows, in catalogue order, whose name or abbreviation contains the search
// text, letter case aside; an empty search gives all of them.
std::vector<const ComponenteNutricional*> nutrientesDeBusqueda(std::string_view busqueda);

// A name is valid when something is left after removing the blanks at both ends.
bool nombreRequerimientoValido(std::string_view nombre);

// The page's private copy of the set: every restriction and bound a separate object, and
// a local id of its own (none yet).
ModeloRequerimiento copiaDeTrabajo(const ModeloRequerimiento& requerimiento);

// Moves the restriction at `indice` one place earlier (-1) or later (+1); false, and
// nothing moved, at the ends.
bool moverRestriccion(std::vector<RestriccionNutricional>& lista, std::size_t indice, int paso);

// Whether the set has a restriction (active or not) on the nutrient.
bool tieneRestriccion(const ModeloRequerimiento& requerimiento, std::int64_t idNutriente);

}  // namespace ralvenix::editorDieta
