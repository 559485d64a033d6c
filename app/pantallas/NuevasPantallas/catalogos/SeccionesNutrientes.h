#pragma once
// The feed editors' nutrient sections as plain code (no toolkit): twelve sections by
// nutrient type, each holding the catalogue rows of its type in catalogue order, and for
// each row the feed's first value with that id. A row for which the feed has no value gets
// no input (and the feed keeps lacking it after saving).

#include <array>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix::catalogos {

struct SeccionNutrientes {
    EnumTipoComponenteNutricional tipo;
    const char* titulo;
};
inline constexpr std::array<SeccionNutrientes, 12> kSeccionesNutrientes{{
    {EnumTipoComponenteNutricional::caracteristicaFisica, "CARACTERISTICAS FISICAS"},
    {EnumTipoComponenteNutricional::energia, "ENERGIAS"},
    {EnumTipoComponenteNutricional::proteina, "PROTEINAS"},
    {EnumTipoComponenteNutricional::aminoacido, "AMINOACIDOS"},
    {EnumTipoComponenteNutricional::grasa, "GRASAS"},
    {EnumTipoComponenteNutricional::acidoGraso, "ACIDOS GRASOS"},
    {EnumTipoComponenteNutricional::carbohidrato, "CARBOHIDRATOS"},
    {EnumTipoComponenteNutricional::fibra, "FIBRAS"},
    {EnumTipoComponenteNutricional::macromineral, "MACROMINERALES"},
    {EnumTipoComponenteNutricional::micromineral, "MICROMINERALES"},
    {EnumTipoComponenteNutricional::vitamina, "VITAMINAS"},
    {EnumTipoComponenteNutricional::fermentacionRuminal, "FERMENTACION RUMIAL"},
}};

struct EntradaDeSeccion {
    const ComponenteNutricional* fila;
    ValorComponenteNutricional* valor;  // inside the feed: it must outlive the entry
};
std::vector<EntradaDeSeccion> entradasDeSeccion(EnumTipoComponenteNutricional tipo, ModeloAlimentoBase& alimento);

// A new feed of the user's own: that uid, empty texts and kinds, a plain feed, the time
// now (UTC) and a value of 0 for every catalogue row, in catalogue order.
ModeloAlimentoBase alimentoNuevoDeUsuario(std::string uid);

}  // namespace ralvenix::catalogos
