// The classic diet editor for received diets as rendering scenes: a fixture diet (a copy map
// read back as the chat reads it) in the classic diet state, a fattening diet at 1280 and
// 1100 (no type column, the feed toolbar on two lines) and with its left column scrolled to
// its middle and end, a dairy diet at 900 on both pages, the target dialog, the question on
// leaving with changes and the menu.
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "apoyo/EsperarTarea.h"
#include "apoyo/RegistroEscenas.h"
#include "pantallas/PantallaDieta/AbrirPantallaDieta.h"
#include "pantallas/PantallaDieta/PantallaDieta.h"
#include "pantallas/PantallaDieta/apoyo/DietaRecibida.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

void esperarPintado() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QTest::qWait(450);
}

// The editor on a received diet of `tipo` (six lines), then `preparar` once it has painted.
EscenaRender escena(const char* nombre, std::string tipo, std::vector<int> anchos,
                    std::function<void(PantallaDieta*)> preparar = {}) {
    return {QString::fromUtf8(nombre),
            [tipo = std::move(tipo), preparar = std::move(preparar)](EntornoPantallas& e) {
                PantallaDieta* p =
                    abrirPantallaDietaRecibida(e.marco(), dietaRecibida(tipo, 6), "chatDePrueba", "otro");
                esperarPintado();
                if (preparar) preparar(p);
            },
            std::move(anchos)};
}

// An edited price, then the back arrow: the question before the edit is dropped.
void volverConCambios(PantallaDieta* p) {
    const auto& estado = puertosPantallas().dietaClasica;
    estado->fijarPrecioLinea(estado->alimentosDieta.at(0), 9);
    iniciarSinEsperar(p->volver());
}

// The left column scrolled by `fraccion` of its range: half shows the targets and the
// animal's data, the whole the economics.
std::function<void(PantallaDieta*)> columnaDesplazada(double fraccion) {
    return [fraccion](PantallaDieta* p) {
        // The screen's own scroll area is its first: the feed lists' lie deeper.
        QScrollBar* barra = p->findChild<QScrollArea*>()->verticalScrollBar();
        barra->setValue(static_cast<int>(barra->maximum() * fraccion));
    };
}

}  // namespace

GrupoEscenas ralvenix::pruebas::escenasDietaRecibida() {
    return {QStringLiteral("dieta_recibida"),
            {
                escena("dieta_recibida_GE", "GE", {1280, 1100}),
                escena("dieta_recibida_GE_medio", "GE", {1280, 900}, columnaDesplazada(0.5)),
                escena("dieta_recibida_GE_abajo", "GE", {1280, 900}, columnaDesplazada(1)),
                escena("dieta_recibida_GL_pagina1", "GL", {900}),
                escena("dieta_recibida_GL_pagina2", "GL", {900}, [](PantallaDieta* p) { p->tocarPestana(1); }),
                escena("dieta_recibida_objetivo", "GE", {1280}, [](PantallaDieta* p) { p->editarObjetivo(0); }),
                escena("dieta_recibida_descartar", "GE", {1280}, volverConCambios),
                escena("dieta_recibida_GL_descartar", "GL", {900}, volverConCambios),
                escena("dieta_recibida_menu", "GE", {1280},
                       [](PantallaDieta* p) {
                           // Opened as the button opens it, its right edge under the button's.
                           const QPoint esquina(p->botonMenu()->width() - p->menu()->sizeHint().width(),
                                                p->botonMenu()->height());
                           p->menu()->popup(p->botonMenu()->mapToGlobal(esquina));
                       }),
            },
            {.antes =
                 [](EntornoPantallas& e) {
                     puertosPantallas().dietaClasica =
                         std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
                 },
             .despues = [](EntornoPantallas&) { esperarTarea(puertosPantallas().dietaClasica->esperarEscrituras()); },
             .esperaMs = 450}};
}
