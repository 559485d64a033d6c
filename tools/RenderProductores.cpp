// Renders the producer screens to PNG files, light and dark, on an embedded backend and a
// temporary store: the producer list at 1280 and 900, the hub on its diets module and on a
// farm module at 1280 and 400, and each dialog (new and edit producer, new diet, a diet's
// menu and summary, both add-dialog families, a record's delete confirmation). Run by
// tools/render_productores.sh under Xvfb.
#include <QAbstractButton>
#include <QListView>
#include <QTest>

#include "UI/apoyo/Inspeccion.h"
#include "apoyo/RegistroEscenas.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/DialogoAddProductor.h"
#include "pantallas/NuevasPantallas/PantallaProductores.h"
#include "pantallas/Productores/DialogAddDieta.h"
#include "pantallas/Productores/DialogoEditProductor.h"
#include "pantallas/Productores/DialogoOpcionesProductor.h"
#include "pantallas/Productores/ListaRegistrosDeCampo.h"
#include "pantallas/Productores/ModuloDietasProductor.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Producers, one with diets (a stage known and one not) and farm records.
Productor sembrar() {
    // Each write below is waited for before the next one starts, so when this returns the store is
    // complete and a screen opened afterwards finds every record.
    IsarService isar = puertosPantallas().isar();
    Productor elegido;
    // The set mixes a long name, a lowercase initial, bold tags and an accented letter, so one
    // picture of the list shows how each of them is drawn.
    const char* nombres[] = {"Rancho El Encino", "Granja Los Pinos de la Sierra Madre Occidental", "alfa",
                             "Establo <b>Norte</b>", "Zacatecas Lácteos"};
    int i = 0;
    for (const char* n : nombres) {
        Productor p;
        p.nombre = n;
        p.uid = "p" + std::to_string(i);
        // The two conditions leave gaps on purpose-built rows: p0 and p4 get mail and phone, p2
        // only mail, p1 and p3 only a phone.
        if (i % 2 == 0) p.correo = "contacto" + std::to_string(i) + "@rancho.mx";
        if (i != 2) p.noTelefono = "+52 55 1234 56" + std::to_string(10 + i);
        // The task's result replaces the local object, so the copy kept in `elegido` is the one
        // the store gave back, whose id the analyses below need.
        p = esperarTarea(isar.createProductor(p));
        if (i == 0) elegido = p;
        ++i;
    }
    ModeloRequerimiento r;
    r.uid = "reqL";
    r.nombre = "Vacas en lactancia";
    r.tipoGanado = EnumTipoGanado::GanadoLechero;
    ModeloRequerimiento e;
    e.uid = "reqE";
    e.nombre = "Novillos en finalización";
    e.tipoGanado = EnumTipoGanado::GanadoEngorda;
    // The requirements go in before the diets that name them by uid. The first list is empty, so
    // no feeds are passed.
    esperarTarea(isar.actualizarAlimentosYReq({}, {r, e}));
    // Only the first entry spells out std::tuple; the others are converted to its type.
    // "noGuardado" matches neither uid stored above, which makes d3 the diet without a known
    // stage.
    for (auto [uid, nombre, req] : {std::tuple{"d1", "Dieta de lactancia temprana", "reqL"},
                                    {"d2", "Finalización invierno", "reqE"},
                                    {"d3", "Prueba sin etapa", "noGuardado"}}) {
        ModeloDieta d;
        d.uid = uid;
        d.nombre = nombre;
        d.descripcion = "Ración con ensilaje de maíz y concentrado";
        // This is the uid built for i == 0, so the three diets belong to the producer that is
        // returned. A change to the uid scheme above has to be made here too.
        d.uidProductor = "p0";
        d.uidRequerimiento = req;
        // `req` is a C string, and the std::string makes == compare text instead of pointers.
        // Whatever is not "reqE", d3 included, counts as dairy.
        d.tipoGanado = std::string(req) == "reqE" ? EnumTipoGanado::GanadoEngorda : EnumTipoGanado::GanadoLechero;
        d.pesoVivo = 600;
        d.numeroDeAnimales = 45;
        esperarTarea(isar.guardarModeloDieta(d));
    }
    for (int k = 0; k < 3; ++k) {
        AnalisisDeDigestion a;
        // Analyses point to their producer by id, while diets do it by uid, so this loop needs the
        // stored object and not just "p0".
        a.idProductor = elegido.id;
        a.fecha = FechaHora::local(2025, 3, 7 + k, 9);
        a.corral = "Corral " + std::to_string(k + 1);
        esperarTarea(isar.createAnalisisDigestion(a));
    }
    return elegido;
}

// Seeds the store, makes the seeded producer the current one and opens the hub on `modulo`. The
// pointer returned does not own the screen: the frame does, so use it only while the environment
// lives.
pantalla_productores* abrirHub(EntornoPantallas& e, int modulo) {
    const Productor p = sembrar();
    // The hub's constructor takes no producer, so the provider must hold one before the screen is
    // built.
    e.sistema().updateProductor(p);
    auto h = std::make_unique<pantalla_productores>();
    // Taken before the move below, which leaves `h` empty.
    pantalla_productores* hub = h.get();
    e.marco()->abrirEncima(std::move(h));
    // Module 1 is not chosen explicitly: the hub is left as it opens, and callers that pass 1 go
    // on to use its diets module.
    if (modulo != 1) hub->elegirModulo(modulo);
    // Waits with the event loop running, so the opening animation and pending loads can advance
    // before a caller presses anything.
    QTest::qWait(400);
    return hub;
}

// The entry of the options dialog on top, pressed once it has opened.
void elegirOpcion(EntornoPantallas& e, const QString& entrada) {
    QTest::qWait(100);
    // The cast gives null when the dialog on top is of another type or there is none. Then nothing
    // is pressed and the scene is pictured as it stands.
    auto* opciones = dynamic_cast<DialogoOpcionesProductor*>(dialogoSuperior(e.marco()));
    if (opciones) opciones->entrada(entrada)->click();
}

// The producer list opened in an active window.
PantallaProductores* abrirListaActiva(EntornoPantallas& e) {
    // The returned producer is dropped: the list shows them all and needs no current one.
    sembrar();
    auto pantalla = std::make_unique<PantallaProductores>();
    PantallaProductores* lista = pantalla.get();
    e.marco()->abrirEncima(std::move(pantalla));
    // The screen gets time to open before its window is activated, so the focus set by the callers
    // lands on widgets already in place.
    QTest::qWait(300);
    activarVentana(e);
    return lista;
}

}  // namespace

// Nothing is opened here: the lambdas are stored and run later, each on an environment of its own,
// which is why each scene seeds again. The last braces of a scene are its widths, so {1280, 900}
// means two pictures and not a size. No options are given, so the default 300 ms wait applies.
GrupoEscenas ralvenix::pruebas::escenasProductores() {
    return {QStringLiteral("productores"), {
        {QStringLiteral("productores_lista"),
         [](EntornoPantallas& e) {
             sembrar();
             e.marco()->abrirEncima(std::make_unique<PantallaProductores>());
         },
         {1280, 900}},
        // The keyboard's focus on the second card (Tab into the list, then Right).
        {QStringLiteral("productores_foco"),
         [](EntornoPantallas& e) {
             PantallaProductores* lista = abrirListaActiva(e);
             // Needs the active window that abrirListaActiva leaves, since a widget in an inactive
             // window does not show the keyboard's focus.
             lista->lista()->setFocus(Qt::TabFocusReason);
             QTest::keyClick(lista->lista(), Qt::Key_Right);
         },
         {1280}},
        // The focus ring on the filled floating button.
        {QStringLiteral("productores_foco_boton"),
         [](EntornoPantallas& e) {
             // The button is looked up by its visible caption, so a change to that text on the
             // screen has to be repeated here.
             PantallaProductores* lista = abrirListaActiva(e);
             for (auto* b : lista->findChildren<QAbstractButton*>())
                 if (b->text() == QStringLiteral("Nuevo productor")) b->setFocus(Qt::TabFocusReason);
         },
         {1280}},
        {QStringLiteral("productores_nuevo"),
         [](EntornoPantallas& e) {
             // sembrar() is not called, so none of its producers appear behind the dialog.
             e.marco()->abrirEncima(std::make_unique<PantallaProductores>());
             QTest::qWait(200);
             mostrarEnVentana(e.marco(), std::make_unique<DialogoAddProductor>());
         },
         {1280}},
        {QStringLiteral("hub_dietas"), [](EntornoPantallas& e) { abrirHub(e, 1); }, {1280, 400}},
        {QStringLiteral("hub_digestion"), [](EntornoPantallas& e) { abrirHub(e, 6); }, {1280, 400}},
        {QStringLiteral("hub_editar_productor"),
         [](EntornoPantallas& e) {
             // The hub goes first because abrirHub sets the current producer, which the dialog
             // then takes from the provider.
             abrirHub(e, 1);
             e.sistema().userConfig.tipoUsuario = "superadmin";
             mostrarEnVentana(e.marco(), std::make_unique<DialogoEditProductor>(e.sistema().productorEdited(), true));
         },
         {1280}},
        {QStringLiteral("hub_nueva_dieta"),
         [](EntornoPantallas& e) {
             pantalla_productores* hub = abrirHub(e, 1);
             // Started without waiting: the dialog has to be still open when the picture is taken,
             // and nothing in the scene closes it.
             iniciarSinEsperar(hub->agregar());
         },
         {1280}},
        {QStringLiteral("hub_menu_dieta"),
         [](EntornoPantallas& e) { abrirHub(e, 1)->moduloDietas()->abrirMenu(0, false); },
         {1280}},
        {QStringLiteral("hub_resumen_dieta"),
         [](EntornoPantallas& e) {
             // Row 2 is the last of the three seeded diets, counting from zero. The menu must be
             // open before elegirOpcion looks for it on top.
             abrirHub(e, 1)->moduloDietas()->abrirMenu(2, false);
             elegirOpcion(e, QStringLiteral("Información Dieta"));
         },
         {1280}},
        {QStringLiteral("hub_agregar_separador"),
         [](EntornoPantallas& e) { iniciarSinEsperar(abrirHub(e, 3)->agregar()); },
         {1280}},
        {QStringLiteral("hub_agregar_rumia"), [](EntornoPantallas& e) { iniciarSinEsperar(abrirHub(e, 4)->agregar()); },
         {1280}},
        // Every delete confirmation opens on "Cancelar", its ring shown.
        {QStringLiteral("productores_eliminar"),
         [](EntornoPantallas& e) { iniciarSinEsperar(abrirListaActiva(e)->eliminarProductor(0)); },
         {1280}},
        {QStringLiteral("hub_eliminar_dieta"),
         [](EntornoPantallas& e) {
             // The window is made active before the hub and its dialogs open, so the confirmation
             // can take the focus as it appears.
             activarVentana(e);
             abrirHub(e, 1)->moduloDietas()->abrirMenu(0, false);
             elegirOpcion(e, QStringLiteral("Eliminar Dieta"));
         },
         {1280}},
        {QStringLiteral("hub_eliminar_analisis"),
         [](EntornoPantallas& e) {
             activarVentana(e);
             // This opens the options dialog of the first record; the confirmation comes only
             // after its delete entry is pressed on the next line.
             abrirHub(e, 6)->listaRegistros()->pedirEliminar(0, false);
             elegirOpcion(e, QStringLiteral("Eliminar Análisis"));
         },
         {1280}},
    }};
}
