// Renders the farm measurement screens (body condition, faecal score, rumination, both
// separators, digestion) to PNG files, light and dark, at 1280 x 720 on a
// temporary store: each screen empty and with data, the latter also scrolled down to its
// chart. Run by tools/render_mediciones.sh under Xvfb.
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <iostream>

#include "apoyo/RegistroEscenas.h"
#include "apoyo/EsperarTarea.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "modelos/Productores/Mediciones/CalculoRumia.h"
#include "pantallas/Productores/AnalisisDeDigestion/pantalla_analisisDeDigestion.h"
#include "pantallas/Productores/CondicionCorporal/pantalla_CondicionCorporal.h"
#include "UI/apoyo/Inspeccion.h"
#include "pantallas/Productores/Mediciones/DialogoValorMedicion.h"
#include "pantallas/Productores/Mediciones/GraficaPuntaje.h"
#include "servicios/herraminetas/Asincronia.h"
#include "pantallas/Productores/Rumia/pantalla_rumia.h"
#include "pantallas/Productores/ScoreDeHeces/pantalla_ScoreDeHeces.h"
#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"
#include "pantallas/Productores/SeparadorDeParticulas4/pantalla_separadorDeParticulas4.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Builds one pen of type C with its name, stage and a full counter list. Each pair in `cuentas` is
// a counter index and its count, and counters not listed stay at 0: {{8, 2}, {10, 1}} gives 2 at
// index 8, 1 at index 10. `lista` points to the member of C that holds the counts, so one function
// serves pen types whose lists have different names.
template <class C>
C corralConCuentas(const char* nombre, const EscalaDePuntaje& escala, const char* etapa,
                   std::vector<std::pair<std::size_t, std::int64_t>> cuentas,
                   std::optional<std::vector<std::int64_t>> C::*lista) {
    C c;
    // Assigns only the CorralConMeta part of the pen; the members C adds keep their defaults until
    // the next step fills the list.
    static_cast<CorralConMeta&>(c) = *corralConMetaNuevo(escala, nombre, etapa);
    // The list is an optional, so it must hold a vector before the loop dereferences it. Its size
    // comes from the scale, one entry for each counter.
    c.*lista = std::vector<std::int64_t>(escala.contadores(), 0);
    // Indexes are not checked: each must be below escala.contadores(). A repeated index keeps its
    // last count, not the sum.
    for (auto [i, n] : cuentas) (*(c.*lista))[i] = n;
    return c;
}

// Saves the record and returns what the store hands back, so the page opens on the stored record
// rather than on the local one. It blocks until the save ends.
template <class R>
R guardado(R r) {
    // A fixed day replaces whatever date the record carried, so the record does not change with
    // the day of the run.
    r.fecha = FechaHora::local(2025, 3, 7);
    IsarService isar = puertosPantallas().isar();
    return esperarTarea(isar.guardarRegistroDeCampoLocal(r));
}

// With data, the record holds three pens, two of them named "Corral Norte" but at different stages
// ("Parto" and "Secas"), so the page has to show a repeated name.
std::unique_ptr<PaginaDeMedicion> condicion(bool conDatos) {
    CondicionCorporal r;
    // Gives the record an empty list instead of none: without data the page gets zero pens, and
    // with data push_back has a list to add to.
    r.corral.emplace();
    if (conDatos) {
        const auto& e = escalaCondicionCorporal();
        const auto v = &CorralCondicionCorporal::vacaValor;
        r.corral->push_back(corralConCuentas<CorralCondicionCorporal>("Corral Norte", e, "Parto", {{8, 2}, {10, 1}}, v));
        r.corral->push_back(corralConCuentas<CorralCondicionCorporal>("Corral Sur", e, "Servicio", {{5, 3}, {6, 4}}, v));
        r.corral->push_back(corralConCuentas<CorralCondicionCorporal>("Corral Norte", e, "Secas", {{9, 5}, {11, 2}}, v));
    }
    return std::make_unique<pantalla_CondicionCorporal>(guardado(r));
}

std::unique_ptr<PaginaDeMedicion> heces(bool conDatos) {
    ScoreHeces r;
    r.corral.emplace();
    if (conDatos) {
        const auto& e = escalaScoreHeces();
        const auto v = &CorralScoreHeces::hecesValor;
        r.corral->push_back(corralConCuentas<CorralScoreHeces>("Secas 1", e, "Secas", {{4, 3}, {5, 2}}, v));
        r.corral->push_back(corralConCuentas<CorralScoreHeces>("Frescas", e, "Frescas", {{2, 1}, {3, 2}}, v));
    }
    return std::make_unique<pantalla_ScoreDeHeces>(guardado(r));
}

// With data, two pens with different proportions: 3 yes against 1 no in the first, 5 against 5 in
// the second.
std::unique_ptr<PaginaDeMedicion> rumia(bool conDatos) {
    Rumia r;
    r.corral.emplace();
    if (conDatos) {
        // The number passed equals the length of the list assigned below, 5 here and 4 for the
        // second pen; keep both in step when changing the values.
        CorralRumia a = corralRumiaNuevo("Corral Norte", 5);
        a.siRumia = 3;
        a.noRumia = 1;
        *a.masticando = {55, 60, 61, 58, 64};
        CorralRumia b = corralRumiaNuevo("Corral Sur", 4);
        b.siRumia = 5;
        b.noRumia = 5;
        *b.masticando = {48, 52, 50, 47};
        // Both pens are moved into the record, so neither may be read after this.
        r.corral->push_back(std::move(a));
        r.corral->push_back(std::move(b));
    }
    return std::make_unique<pantalla_rumia>(guardado(r));
}

// Fills a sieve record of type R and saves it. Without data the weights are 0 but the pen and its
// 12 animals remain, unlike the pen screens, whose list is then empty. With data, `pesos` needs
// three weights, or four when R has `mallaMasBaja`; its size is not checked.
template <class R>
R conMallas(bool conDatos, std::vector<double> pesos) {
    R r;
    r.corral = "Corral 1";
    r.noAnimales = 12;
    r.mallaAlta = conDatos ? pesos[0] : 0.0;
    r.mallaMedia = conDatos ? pesos[1] : 0.0;
    r.mallaBaja = conDatos ? pesos[2] : 0.0;
    // Decided at compile time by whether R has the member, so the same template compiles for
    // records with three sieves and with four, and pesos[3] is read only for the latter.
    if constexpr (requires { r.mallaMasBaja; }) r.mallaMasBaja = conDatos ? pesos[3] : 0.0;
    if constexpr (requires { r.mallaData; }) r.mallaData = "TMR 2013";
    return guardado(r);
}

// Pairs a screen with the prefix of its scene names. The function builds a new page, and saves a
// new record, each time a scene calls it.
struct Escena {
    QString nombre;
    std::function<std::unique_ptr<PaginaDeMedicion>(bool conDatos)> pantalla;
};

}  // namespace

// Only describes the scenes; pages and records are built when a scene's function runs. Six screens
// give 18 scenes, and the rejected weight, three pen dialogs and the notice make 23.
GrupoEscenas ralvenix::pruebas::escenasMediciones() {
    const std::vector<Escena> pantallas = {
        {QStringLiteral("condicion_corporal"), condicion},
        {QStringLiteral("score_heces"), heces},
        {QStringLiteral("rumia"), rumia},
        {QStringLiteral("separador3"),
         [](bool d) {
             return std::make_unique<pantalla_separadorDeParticulas3>(conMallas<SeparadorDeParticulas3>(d, {10, 45, 45}));
         }},
        {QStringLiteral("separador4"),
         [](bool d) {
             return std::make_unique<pantalla_separadorDeParticulas4>(
                 conMallas<SeparadorDeParticulas4>(d, {5, 40, 15, 40}));
         }},
        {QStringLiteral("digestion"),
         [](bool d) {
             return std::make_unique<pantalla_analisisDeDigestion>(conMallas<AnalisisDeDigestion>(d, {0, 50, 50}));
         }},
    };
    // Each screen empty, with data, and with data scrolled down to its chart followed at
    // its first point.
    std::vector<EscenaRender> escenas;
    for (const Escena& p : pantallas) {
        // The factory is captured by copy because `pantallas` is local and gone by the time the
        // scene runs; a reference to `p` would dangle.
        escenas.push_back({p.nombre + QStringLiteral("_vacio"),
                           [crear = p.pantalla](EntornoPantallas& e) { e.marco()->abrirEncima(crear(false)); },
                           {1280}});
        escenas.push_back({p.nombre + QStringLiteral("_datos"),
                           [crear = p.pantalla](EntornoPantallas& e) { e.marco()->abrirEncima(crear(true)); },
                           {1280}});
        escenas.push_back({p.nombre + QStringLiteral("_datos_grafica"),
                           [crear = p.pantalla](EntornoPantallas& e) {
                               auto pantalla = crear(true);
                               // The pointer is taken before the page is moved into the frame,
                               // since the unique_ptr is empty afterwards.
                               PaginaDeMedicion* pagina = pantalla.get();
                               e.marco()->abrirEncima(std::move(pantalla));
                               // Lets pending events, layout among them, run first: the scroll
                               // bar's maximum below depends on the content's height.
                               for (int i = 0; i < 10; ++i) QApplication::processEvents();
                               // The charts have no meta-object of their own, so
                               // findChild<GraficaPuntaje*> would take any chart view: the
                               // sieve screens' column charts too.
                               for (auto* vista : pagina->findChildren<QChartView*>())
                                   if (auto* g = dynamic_cast<GraficaPuntaje*>(vista)) g->seguir(0);
                               QScrollBar* barra = pagina->area()->verticalScrollBar();
                               barra->setValue(barra->maximum());
                           },
                           {1280}});
    }
    // A sieve weight of -450 g, refused under the field of its dialog.
    escenas.push_back({QStringLiteral("separador3_peso_rechazado"),
                       [](EntornoPantallas& e) {
                           auto pantalla = std::make_unique<pantalla_separadorDeParticulas3>(
                               conMallas<SeparadorDeParticulas3>(true, {10, 45, 45}));
                           PantallaMallas* p = pantalla.get();
                           e.marco()->abrirEncima(std::move(pantalla));
                           // Started without waiting, because the steps below must still act on
                           // the dialog it opens.
                           iniciarSinEsperar(p->editarPeso(0));
                           QTest::qWait(100);
                           // If the top dialog is missing or of another type, the cast gives null
                           // and the scene is drawn without the typed weight, with no error.
                           if (auto* d = dynamic_cast<DialogoValorMedicion*>(dialogoSuperior(e.marco()))) {
                               d->controlador().fijarTexto(QStringLiteral("-450"));
                               if (QAbstractButton* b = botonCon(d, QStringLiteral("Aceptar"))) b->click();
                           }
                       },
                       {1280, 600}});
    // Each screen's "Añadir Corral" dialog: its note, labels and hints whole.
    for (const Escena& p : pantallas) {
        // Keeps the three screens that list pens. The choice goes by name, so another pen screen
        // added to `pantallas` gets its dialog scene only if it is named here too.
        if (p.nombre != QStringLiteral("condicion_corporal") && p.nombre != QStringLiteral("score_heces") &&
            p.nombre != QStringLiteral("rumia"))
            continue;
        escenas.push_back({p.nombre + QStringLiteral("_agregar_corral"),
                           [crear = p.pantalla](EntornoPantallas& e) {
                               auto pantalla = crear(true);
                               // Cast before the move, while `pantalla` still owns the page. For a
                               // page that is not a PaginaPorCorrales the result is null and the
                               // scene shows it without a dialog.
                               auto* pagina = dynamic_cast<PaginaPorCorrales*>(pantalla.get());
                               e.marco()->abrirEncima(std::move(pantalla));
                               if (pagina) iniciarSinEsperar(pagina->agregarCorral());
                           },
                           {1280, 600}});
    }
    // Another machine's later save took a pen's count and its chewing list: the notice names
    // the record, the pen and each field as the screen does, the value that stayed, the list
    // only named.
    escenas.push_back({QStringLiteral("rumia_aviso_otro_equipo"),
                       [](EntornoPantallas& e) {
                           e.marco()->abrirEncima(rumia(true));
                           for (int i = 0; i < 10; ++i) QApplication::processEvents();
                           // Written by hand rather than produced by a save: its pen and date are
                           // not those of the page underneath, which shows "Corral Norte" and
                           // "Corral Sur".
                           const CambiosDeRegistros::Reemplazo aviso{
                               "mediciones_rumia", "r1", "la rumia del 1 de marzo de 2024",
                               {{"corrales", "Corral 1", "siRumia", "30"}, {"corrales", "Corral 1", "masticando", "50, 60"}}};
                           MostrarAlerta::info(e.marco()->pantallaActual(),
                                               QString::fromStdString(espejo::textoDeReemplazo(aviso)));
                       },
                       {1280, 600}});
    return {QStringLiteral("mediciones"), std::move(escenas)};
}
