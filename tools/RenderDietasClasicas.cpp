// Renders the classic diet screens to PNG files, light and dark, on an embedded backend and
// a temporary store: the classic diet list, the legacy editor wide (a fattening diet) and
// narrow (a dairy diet, both pages), a feed card with its slider, and the feed picker. Run
// by tools/render_dietas_clasicas.sh under Xvfb.
#include <QTest>

#include <QLineEdit>

#include "UI/apoyo/Inspeccion.h"
#include "apoyo/RegistroEscenas.h"
#include "apoyo/EsperarTarea.h"
#include "UI/Marco/VistaPaginas.h"
#include "pantallas/NuevasPantallas/PantallaDietasClasicas.h"
#include "pantallas/PantallaDieta/apoyo/DietaRecibida.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "pantallas/dietaEditv3/PanelInformacionClasica.h"
#include "pantallas/dietaEditv3/PanelLineasClasicas.h"
#include "pantallas/dietaEditv3/TablaClasica.h"
#include "pantallas/dietaEditv3/sliderWid.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Classic diets of both kinds, feeds for the picker; gives the ids of the fattening and the
// dairy diet.
std::pair<std::int64_t, std::int64_t> sembrarClasicas() {
    IsarService isar = puertosPantallas().isar();
    std::int64_t ids[2] = {0, 0};
    int i = 0;
    const struct {
        const char* nombre;
        const char* tipo;
        const char* requerimiento;
        double pesoVivo;
    } clasicas[] = {{"Finalización novillos", "GE", "Finalización", 450}, {"Vacas en producción", "GL", "Lactancia temprana", 600}};
    for (const auto& c : clasicas) {
        UserDietaResult d = dietaDeMuestra(c.tipo);
        d.dieta.nombre = c.nombre;
        d.dieta.pesoVivo = c.pesoVivo;
        d.requerimiento.nombre = c.requerimiento;
        ids[i++] = esperarTarea(isar.crearDietaCompleta(d));
    }
    UserDieta sinNombre;
    sinNombre.fechaMod = FechaHora::local(2025, 1, 10);
    sinNombre.tipo = "OVI";
    esperarTarea(isar.createUserDieta(sinNombre));
    for (const char* n : {"Sorgo grano", "Alfalfa verde", "Cebada", "Melaza", "Urea", "Ensilado de sorgo", "Trigo"}) {
        Alimentos a;
        a.nombre = n;
        esperarTarea(isar.createAlimento(a));
    }
    return {ids[0], ids[1]};
}

DietaEditv3Legacy* abrirEditorClasico(EntornoPantallas& e, std::int64_t id) {
    auto estado = puertosPantallas().dietaClasica;
    estado->modoMensaje = false;
    estado->idDietaActual = id;
    esperarTarea(estado->traerDatos());
    auto editor = std::make_unique<DietaEditv3Legacy>(estado);
    DietaEditv3Legacy* r = editor.get();
    e.marco()->abrirEncima(std::move(editor));
    QTest::qWait(200);
    return r;
}

}  // namespace

GrupoEscenas ralvenix::pruebas::escenasDietasClasicas() {
    // Each scene's classic diet state on its own store; its writes end before the store closes.
    const OpcionesEscenas estadoClasico{
        [](EntornoPantallas& e) {
            puertosPantallas().dietaClasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
        },
        [](EntornoPantallas&) { esperarTarea(puertosPantallas().dietaClasica->esperarEscrituras()); }};
    return {QStringLiteral("dietas_clasicas"), {
        {QStringLiteral("clasicas_lista"),
         [](EntornoPantallas& e) {
             sembrarClasicas();
             e.marco()->abrirEncima(std::make_unique<PantallaDietasClasicas>());
         },
         {1280}},
        {QStringLiteral("clasica_editor_GE"), [](EntornoPantallas& e) { abrirEditorClasico(e, sembrarClasicas().first); },
         {1280}},
        {QStringLiteral("clasica_editor_GL_pagina1"),
         [](EntornoPantallas& e) { abrirEditorClasico(e, sembrarClasicas().second); },
         {600}},
        {QStringLiteral("clasica_editor_GL_pagina2"),
         [](EntornoPantallas& e) { abrirEditorClasico(e, sembrarClasicas().second)->paginas()->mostrar(1); },
         {600}},
        {QStringLiteral("clasica_tarjeta_deslizador"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             editor->lineas()->tarjetas().at(0)->alternarDeslizador();
         },
         {1280}},
        // A live weight of entry of -450 kg, refused under the field of the kit's dialog.
        {QStringLiteral("clasica_valor_rechazado"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             editor->informacion()->tablasEconomicas().at(0)->tocar(4);
             QTest::qWait(100);
             if (DialogoEnVentana* d = dialogoSuperior(e.marco())) {
                 if (auto* campo = d->findChild<QLineEdit*>()) campo->setText(QStringLiteral("-450"));
                 if (QAbstractButton* b = botonCon(d, QStringLiteral("Aceptar"))) b->click();
             }
         },
         {1280, 600}},
        // A name of 200 characters: it ends in "…" and lays the editor out as a short one.
        {QStringLiteral("clasica_editor_nombre_largo"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             std::string largo;
             while (largo.size() < 200) largo += "Finalización de novillos en corral de invierno ";
             largo.resize(200);
             puertosPantallas().dietaClasica->set_nombre(largo);
             (void)editor;
         },
         {1280, 800, 600}},
        // A target no ration reaches as storable amounts, refused with a message. Typed key by
        // key: the field hands the editor only what the user types.
        {QStringLiteral("clasica_ajuste_rechazado"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             QTest::keyClicks(editor->informacion()->campoAjuste(), QStringLiteral("1e12"));
             editor->informacion()->botonAjustarBH()->click();
         },
         {1280}},
        {QStringLiteral("clasica_selector_alimentos"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             editor->barraAgregar()->abrirSelector();
         },
         {1280}},
    }, estadoClasico};
}
