// Renders the classic diet screens to PNG files, light and dark, on an embedded backend and
// a temporary store: the classic diet list, the legacy editor wide (a fattening diet) and
// narrow (a dairy diet, both pages), a feed card with its slider, and the feed picker. Run
// by tools/render_dietas_clasicas.sh under Xvfb.
#include <QTest>

#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EscenasRender.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/PantallaDietasClasicas.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "pantallas/dietaEditv3/PanelLineasClasicas.h"
#include "pantallas/dietaEditv3/sliderWid.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

AlimentosDietas lineaDeMuestra(const char* nombre, double kg, double ms, double precio, double pc) {
    AlimentosDietas l;
    l.nombre = nombre;
    l.BH_kg = kg;
    l.MS = ms;
    l.precioKg = precio;
    l.PC = pc;
    l.FDN = 35;
    l.FAD = 22;
    l.Forraje = ms < 50 ? 100 : 0;
    l.ENL_Mcal_kg = 1.6;
    return l;
}

// Classic diets of both kinds, feeds for the picker; gives the ids of the fattening and the
// dairy diet.
std::pair<std::int64_t, std::int64_t> sembrarClasicas() {
    IsarService isar = puertosPantallas().isar();
    std::int64_t ids[2] = {0, 0};
    int i = 0;
    for (auto [nombre, tipo] : {std::pair{"Finalización novillos", "GE"}, std::pair{"Vacas en producción", "GL"}}) {
        UserDietaResult d{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
        d.dieta.nombre = nombre;
        d.dieta.descripcion = "Ración de invierno";
        d.dieta.ubicacion = "Corral 3";
        d.dieta.nota = "Revisar el ensilado cada semana.";
        d.dieta.tipo = tipo;
        d.dieta.fechaMod = FechaHora::local(2025, 1, 10);
        d.dieta.pesoVivo = i == 0 ? 450 : 600;
        d.dieta.promedioLitros = 30;
        d.dieta.precioLeche = 9.5;
        d.dieta.precioKgCompra = 42;
        d.dieta.mermaCompra = 2.0;
        d.dieta.NumeroAnimales = 120;
        d.dieta.pesoVivoDeEntrada = 300;
        d.dieta.gananciaPesoEsp = 1.4;
        d.dieta.DiasEnFase = 100;
        d.dieta.precioKgVenta = 48;
        d.dieta.mermaVenta = 3.0;
        d.requerimiento.nombre = i == 0 ? "Finalización" : "Lactancia temprana";
        d.requerimiento.PC = "16-18";
        d.requerimiento.FDN = "28-32";
        d.alimentos = {lineaDeMuestra("Ensilado de maíz", 22, 33, 1.2, 8), lineaDeMuestra("Maíz rolado", 6, 88, 6.5, 9),
                       lineaDeMuestra("Pasta de soya", 2.5, 89, 11, 46), lineaDeMuestra("Heno de alfalfa", 4, 90, 5, 18)};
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

int main(int argc, char** argv) {
    // Each scene's classic diet state on its own store; its writes end before the store closes.
    const OpcionesEscenas estadoClasico{
        [](EntornoPantallas& e) {
            puertosPantallas().dietaClasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
        },
        [](EntornoPantallas&) { esperarTarea(puertosPantallas().dietaClasica->esperarEscrituras()); }};
    return renderizarEscenas(argc, argv, {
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
         [](EntornoPantallas& e) { abrirEditorClasico(e, sembrarClasicas().second)->irAPagina(1); },
         {600}},
        {QStringLiteral("clasica_tarjeta_deslizador"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             editor->lineas()->tarjetas().at(0)->alternarDeslizador();
         },
         {1280}},
        {QStringLiteral("clasica_selector_alimentos"),
         [](EntornoPantallas& e) {
             DietaEditv3Legacy* editor = abrirEditorClasico(e, sembrarClasicas().first);
             editor->barraAgregar()->abrirSelector();
         },
         {1280}},
    }, estadoClasico);
}
