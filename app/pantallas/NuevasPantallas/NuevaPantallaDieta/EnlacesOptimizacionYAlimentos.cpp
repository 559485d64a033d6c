#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesOptimizacionYAlimentos.h"

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AlimentosDialog.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BuscadorAlimentosPorNutriente.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogPruebasNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnviarAsolver.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

void enlazarOptimizacionYAlimentos(EnlacesEditorDieta& enlaces) {
    enlaces.dialogoOptimizar = editorDieta::enviarAsolver;
    enlaces.agregarAlimento = editorDieta::abrirAlimentosDialog;
    enlaces.buscarPorNutriente = editorDieta::abrirBuscadorPorNutriente;
    enlaces.pruebasNutrientes = [](QWidget* pantalla, EnlacesEditorDieta::Proveedor proveedor) {
        iniciarSinEsperar(editorDieta::abrirPanelPruebasNutrientes(pantalla, std::move(proveedor)));
    };
}

}  // namespace ralvenix
