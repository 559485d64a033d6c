/*
 * Configures the shared text field as a search input: a helper assembles the look, and the base
 * class does the binding and the drawing. The callback hears typed edits and the clear button, but
 * not texts set through the controller.
 */
#include "UI/Entradas/EntradaTexto_GeneralConIcono.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoEntradaTexto_GeneralConIcono(const QString& pista, int anchoMaximo, const QString& icono,
                                                 bool autoenfoque, bool textoPlano) {
    AspectoCampo a;
    a.etiqueta = pista;
    a.relleno = false;
    a.anchoMaximo = anchoMaximo;
    a.iconoInicial = icono;
    a.botonBorrar = true;
    a.autoenfoque = autoenfoque;
    // Only a hint to on-screen keyboards; it does not change the case of what is typed.
    a.teclado = textoPlano ? Qt::ImhNone : Qt::ImhPreferLowercase;
    return a;
}

}  // namespace

EntradaTexto_GeneralConIcono::EntradaTexto_GeneralConIcono(ControladorTexto& controlador, const QString& pista,
                                                           int anchoMaximo, const QString& icono, bool autoenfoque,
                                                           bool textoPlano,
                                                           std::function<void(const QString&)> alCambiarTexto,
                                                           QWidget* padre)
    : CampoTexto(
          controlador, [](const QString& t) { return reglas::busqueda(t.toStdString()); },
          aspectoEntradaTexto_GeneralConIcono(pista, anchoMaximo, icono, autoenfoque, textoPlano), padre) {
    // Attached after the base is built, so the controller's initial text is not reported as a
    // change.
    alCambiar(std::move(alCambiarTexto));
}

}  // namespace ralvenix
