/*
 * Builds a two-field form over controllers that belong to the caller and must outlive the dialog,
 * since they are held by reference. Accepting first trims both texts, then offers the number to
 * the refusal callback, and only then closes with the answer.
 */
#include "UI/Dialogos/Zilq_Dialog_1String1Int.h"

#include "UI/Dialogos/RespuestaCorral.h"
#include "UI/Entradas/ZilQ_TextInput_Int.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"

namespace ralvenix {

Zilq_Dialog_1String1Int::Zilq_Dialog_1String1Int(ControladorTexto& nombre, ControladorTexto& numero, Rechazo rechazo)
    : DialogoFormulario(QStringLiteral("Añadir Corral"), 200),
      nombre_(nombre),
      numero_(numero),
      rechazo_(std::move(rechazo)) {
    agregarNota(
        QStringLiteral("Nota: no repetir nombres de corrales en el análisis de rumia esto puede hacer que las "
                       "graficas fallen"));
    agregarLineaEtiqueta(QStringLiteral("Nombre"), true);
    agregarCampo(new ZilQ_TextInput_String(nombre, true, QStringLiteral("Ingresa el nombre aquí..."), 0xFFB6B7B8));
    agregarLineaEtiqueta(QStringLiteral("Número de animales en muestra"), true);
    agregarCampo(new ZilQ_TextInput_Int(numero, true, QStringLiteral("Ingresa el número aquí..."), false));
    agregarAccionesEstandar();
}

void Zilq_Dialog_1String1Int::alAceptar() {
    // Trimming goes through the controllers, so after a refusal they hold the trimmed texts.
    nombre_.fijarTexto(nombre_.texto().trimmed());
    numero_.fijarTexto(numero_.texto().trimmed());
    // Must follow the trimming, so that " 12 " is judged as "12". Without a callback no number is
    // refused here.
    if (rechazo_ && rechazo_(numero_.texto())) return;
    cerrarCon(RespuestaCorral{{"string", nombre_.texto().toStdString()}, {"int", numero_.texto().toStdString()}});
}

}  // namespace ralvenix
