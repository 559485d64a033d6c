#include "pantallas/NuevasPantallas/NuevaPantallaDieta/MenuEditorDieta.h"

namespace ralvenix::editorDieta {

std::vector<OpcionMenuDieta> opcionesMenuDieta(bool superAdministrador) {
    std::vector<OpcionMenuDieta> opciones{
        {EntradaMenuDieta::compartirDietaEditable, "Compartir dieta editable"},
        {EntradaMenuDieta::nuevoConcentrado, "Nuevo concentrado"},
        {EntradaMenuDieta::generarPdf, "Generar PDF"},
        {EntradaMenuDieta::carroMezclador, " Carro Mezclador"},
    };
    if (superAdministrador) opciones.push_back({EntradaMenuDieta::pruebasNutrientes, "Pruebas de nutrientes"});
    return opciones;
}

}  // namespace ralvenix::editorDieta
