#pragma once
// The calculation and editing state of one open diet of the current system. Screens read
// its members directly, change it only through its operations and rebuild when it
// notifies. It changes the diet and requirement objects it was given in place and stores
// the diet, and concentrate feeds, through the local store.
//
// The editor's edits (the "Edits" block below) each validate, change the state, recalculate
// once, queue one store of the diet and notify once. Their stores go through one queue, so
// a later store never overtakes an earlier one; a failed store becomes the pending message
// (one more notification) and the edit stays in memory, to be stored by the next one.
//
// Reporting: a failed diet store in the line operations becomes the pending `mensajeError`;
// refusals and failed stores of the concentrate operations, and refused rescalings, are
// raised as ErrorEstadoDieta whose what() is the text for the user.
//
// Create it with std::make_shared: an operation that is still waiting for the store then
// keeps the state alive until it ends, even when the screen has gone.

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ModelosFirebase/ModeloDieta.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/ReglasNumero.h"
#include "calculoDieta/AlimentoCompuesto.h"
#include "calculoDieta/AporteBalance.h"
#include "calculoDieta/EdicionConcentrados.h"
#include "calculoDieta/GeneradorUidConcentrado.h"
#include "calculoDieta/ResultadosDieta.h"
#include "servicios/dietaNueva/AlmacenDietaNuevo.h"
#include "servicios/dietaNueva/ServicioSolver.h"
#include "base/CampoSoloLectura.h"
#include "base/ErrorEstadoDieta.h"
#include "base/MostrarError.h"
#include "base/Notificador.h"
#include "servicios/herraminetas/ColaEscrituras.h"

namespace ralvenix {

// The results of the last calculation (balance, totals, intake, economics, protein) are
// the members of ResultadosDieta, read directly: `balance`, `kgMSTotales`, `cms`, …
class ProviderDietaNuevo : public Notificador,
                           public ResultadosDieta,
                           public std::enable_shared_from_this<ProviderDietaNuevo> {
public:
    // Loads and calculates nothing; keeps a deep copy of the requirement set as it is now.
    ProviderDietaNuevo(std::shared_ptr<ModeloDieta> dieta, std::shared_ptr<ModeloRequerimiento> requerimiento,
                       std::shared_ptr<AlmacenDietaNuevo> almacen,
                       GeneradorUidConcentrado generadorUid = GeneradorUidConcentrado());

    // ---- State the screens read (written through the operations) ----
    template <typename T>
    using Campo = CampoSoloLectura<T, ProviderDietaNuevo>;
    Campo<double> kgTotales;                          // target of the last optimisation request
    Campo<std::string> baseKgTotales{std::string("bh")};  // "bh" (as fed) or "ms" (dry matter)
    Campo<std::optional<MostrarError>> mensajeError;
    Campo<bool> ajusteBS;  // the diet editor's amount basis; never read here
    Campo<bool> ocupado;   // an optimisation exchange is running
    // One entry per loaded diet line. A feed whose record is missing locally has a line in
    // the diet but no entry here.
    const ListaAlimentosCompuestos& alimentos() const { return alimentos_; }
    // The diet's lines whose feed was deleted (here or on another machine: the store holds
    // it marked deleted; or the shared catalogue answered that it withdrew it), in line
    // order, as of the last look at the feeds: they stay in the diet and in what is stored,
    // out of the calculation, until the user removes them.
    const std::vector<std::shared_ptr<IngredienteDieta>>& lineasFaltantes() const { return faltantes_; }
    // The diet's lines whose feed is not here and was not deleted: a shared feed not
    // downloaded, or an own one on its way from another machine (diets and feeds arrive
    // apart). Out of the calculation until it arrives or is downloaded (revisarAlimentos()),
    // or until the user removes them (the editor asks first: the feed may still come).
    const std::vector<std::shared_ptr<IngredienteDieta>>& lineasEnEspera() const { return enEspera_; }
    // Why a line of the diet is not counted (calculoDieta/AlimentoFaltante.h): deleted for
    // lineasFaltantes(); for lineasEnEspera(), not downloaded when the shared catalogue
    // answered that it holds the feed, else on its way, as of the last look at the feeds
    // (the state asks the catalogue about them, and an answer is heard as a change of the
    // feeds: revisarAlimentos()); none for a counted line or one not in the diet.
    std::optional<MotivoFaltante> motivoLinea(const std::shared_ptr<IngredienteDieta>& linea) const;
    // The feed's name as the store held it (a deletion mark keeps it); empty when unknown.
    std::string nombreLinea(const std::shared_ptr<IngredienteDieta>& linea) const;

    ModeloDieta& dietaActual() const { return *dieta_; }
    // Callers may replace it as a whole or change single restrictions; nothing stores it.
    ModeloRequerimiento& requerimiento() const { return *requerimiento_; }
    const ModeloRequerimiento& requerimientoOriginalCopia() const { return requerimientoOriginalCopia_; }

    // Sets the pending message and notifies.
    void mostrarMensaje(std::string texto);
    // Clears the pending message and notifies.
    void descartarMensaje();

    // ---- Edits (see the top: validate, change, recalculate once, queue one store, notify
    // once). A refusal raises ErrorEstadoDieta with the text for the user, changing nothing.
    // An entry must be one of `alimentos()`. ----
    // Numbers are checked by their rule (ModelosFirebase/ReglasNumero.h): finite, not
    // below 0, not above the ceiling; the refusal names the limit broken.
    // A line's amount in kg as fed (reglas::kCantidad).
    void fijarKgLinea(const std::shared_ptr<AlimentoCompuesto>& entrada, double kgBH);
    // A line's price per kg as fed (reglas::kPrecio).
    void fijarPrecioLinea(const std::shared_ptr<AlimentoCompuesto>& entrada, double precioKg);
    // The diet's name or description; an empty text is refused.
    void fijarNombreDieta(std::string nombre);
    void fijarDescripcionDieta(std::string descripcion);
    // One of the diet's number inputs (animals, weights, prices, milk, …): `valor`, checked
    // by `regla`, is what `cambio` writes.
    void cambiarDatosDieta(double valor, const ReglaNumero& regla, const std::function<void(ModeloDieta&)>& cambio);
    // Another requirement set for the diet (its stage): the diet names it and is stored.
    void elegirRequerimiento(ModeloRequerimiento requerimiento);
    // Every line rescaled, keeping its share, to `total` kg as fed or, `enBaseSeca`, of dry
    // matter (reglas::kCantidad). Does nothing without kg to scale from; refused as
    // ajustarBH()/ajustarBS().
    void escalarDieta(double total, bool enBaseSeca);

    // ---- Edits kept in memory (recalculate once and notify once; nothing is stored: the
    // requirement set and the restrictions travel with the optimisation request) ----
    // Bounds and penalties must keep their rules (rechazoRestriccion): a refused one raises
    // ErrorEstadoDieta with the rule's text and changes nothing.
    // The requirement set edited as a whole.
    void reemplazarRequerimiento(ModeloRequerimiento requerimiento);
    // One nutrient restriction of the requirement set; an index out of range is refused.
    void fijarRestriccion(std::size_t indice, RestriccionNutricional restriccion);
    // A line's restriction, or none.
    void fijarRestriccionIngrediente(const std::shared_ptr<AlimentoCompuesto>& entrada,
                                     std::optional<RestriccionIngrediente> restriccion);
    // The editor's amount basis (dry matter or as fed); notifies when it changes.
    void fijarAjusteBS(bool enBaseSeca);
    // The target and basis ("bh" or "ms") of the next optimisation; nothing to redraw. A
    // target that reglas::kObjetivoOptimizacion refuses, or another basis, is refused.
    void fijarObjetivoOptimizacion(double kg, std::string base);
    // Completes once every store queued so far has ended.
    QCoro::Task<> esperarGuardados();

    // ---- Another version of the diet, stored under the editor (another machine of the
    // account saved it; ProviderDietaNuevoVersiones.cpp) ----
    // The edit guard. Every operation of this state that waits holds one for its whole
    // duration, awaits included, and so do the nutrient tests while they run and the editor
    // while one of its dialogs is open on the diet: meanwhile another machine's version is
    // not taken but kept waiting, and the follower given to seguirVersiones() hears of it
    // once the last guard has ended. Move-only; it may outlive the state.
    class GuardiaEdicion {
    public:
        GuardiaEdicion(GuardiaEdicion&& otra) noexcept : estado_(std::move(otra.estado_)) {}
        GuardiaEdicion& operator=(GuardiaEdicion&&) = delete;
        GuardiaEdicion(const GuardiaEdicion&) = delete;
        ~GuardiaEdicion();

    private:
        friend class ProviderDietaNuevo;
        struct Estado {
            int abiertas = 0;
            bool versionEnEspera = false;
            bool alimentosEnEspera = false;  // a feed changed during the edit: looked at after it
            std::function<void()> revisarAlimentos;
            std::uint64_t ediciones = 0;  // guards opened and stores asked for so far
            std::function<void()> seguir;
        };
        explicit GuardiaEdicion(std::shared_ptr<Estado> estado);
        std::shared_ptr<Estado> estado_;
    };
    GuardiaEdicion guardiaEdicion();
    bool edicionEnCurso() const;
    // `seguir` is called (on the UI thread) when a version kept waiting by a guard may be
    // taken: the caller reads the stored diet again and offers it to tomarVersionGuardada.
    // None stops it (an editor that closes).
    void seguirVersiones(std::function<void()> seguir);
    // True while an edit made here is not in the store: a store queued or running, or the
    // last one failed.
    bool cambiosSinGuardar() const;
    // Whether a version stored now could be taken: false while an edit made here is unsaved,
    // and while a guard is held (the version then waits for it, see GuardiaEdicion).
    bool puedeTomarVersion();
    // Takes `guardada`, the diet as the store holds it now, when it may (puedeTomarVersion(),
    // asked again after every wait) and it is not the version already held: its lines are
    // loaded apart and then replace the shown ones, calculated (`requerimiento`, when given,
    // is its requirement set), with one redraw. What lives only here follows its line: each
    // line keeps its inclusion restriction when the version still has a line of that feed
    // at the same occurrence among the lines of that feed. Otherwise keeps the diet as it is
    // (the next store merges what the user typed with the other version). True when taken.
    QCoro::Task<bool> tomarVersionGuardada(ModeloDieta guardada, std::optional<ModeloRequerimiento> requerimiento);

    // ---- The diet deleted (here or on another machine) ----
    // From then on nothing of this state stores the diet: an operation that waits for its
    // store raises ErrorRegistroEliminado (base/ErrorRegistroEliminado.h), one
    // that does not wait drops it, and no failure message is set. The store's refusal of a
    // diet gone since it was loaded marks it too. `aviso` is called once, when it is marked
    // (the editor closes); none stops it.
    void marcarEliminada();
    bool eliminada() const { return eliminada_; }
    void alEliminarse(std::function<void()> aviso) { alEliminarse_ = std::move(aviso); }

    // ---- Calculation (synchronous) ----
    // Recomputes every result from the lines and feeds and notifies (twice: after the
    // economics and at the end).
    void calcularDieta();
    void calcularCms();
    // Economics and protein; notifies.
    void calcularAnalisisEconomico();

    static double obtenerValorNutriente(const ModeloAlimentoBase& alimento, std::int64_t id);
    static bool actualizarResumenConcentrado(AlimentoCompuesto& entrada);
    AporteValance obtenerAporteBalance(std::int64_t id) const;
    bool obtenerActivoRestriccion(std::int64_t id) const;

    // ---- Loading ----
    // Joins every diet line with its local feed and a concentrate with its recipe feeds,
    // normalises, calculates. Lines whose feed is missing stay in the diet (and in what is
    // stored) but out of the calculation: lineasFaltantes().
    QCoro::Task<> cargarValoresIniciales();
    // After a feed was stored or deleted (here or on another machine, the diet open): the
    // lines are joined with the feeds as the store holds them now. An entry whose feed is gone
    // leaves the calculation, its line shown as deleted (lineasFaltantes()) or waiting
    // (lineasEnEspera()); a waiting or deleted line whose feed is here now joins it, as a new
    // entry; an entry whose feed has another version stored (another machine changed it: a
    // concentrate's recipe and values) takes it, in place, keeping its restriction; the other
    // entries stay as they are, but for a concentrate's recipe feed gone, which leaves its
    // summary (the recipe line stays: ingredientesFaltantes). The diet's own lines change only
    // with the diet's version (tomarVersionGuardada). Recalculates and notifies when a line moved.
    // While an edit guard is held it waits, and runs once the last guard has ended. Stores
    // nothing.
    QCoro::Task<> revisarAlimentos();
    // Takes `entradas` as they are as the entries of the diet's lines, joined with their
    // feeds by the caller (a diet read from elsewhere than the local store, a fixture):
    // nothing is looked up, normalised or stored. Recalculates and notifies as
    // calcularDieta().
    void cargarEntradasUnidas(ListaAlimentosCompuestos entradas);

    // ---- Lines ----
    // Appends a line at 0 kg (a concentrate at its recipe price), stores, recalculates. A
    // failed lookup of the recipe feeds is raised, the diet unchanged.
    QCoro::Task<std::shared_ptr<AlimentoCompuesto>> agregarAlimento(ModeloAlimentoBase alimento);
    // Removes that entry and its line (not another line of the same feed), stores,
    // recalculates. Raises ErrorEstadoDieta, changing nothing, for an entry not in the diet.
    QCoro::Task<> eliminarAlimento(std::shared_ptr<AlimentoCompuesto> entrada);
    // Removes one of lineasFaltantes() or lineasEnEspera() from the diet, stores,
    // recalculates. Raises ErrorEstadoDieta, changing nothing, for a line that is not one of
    // them.
    QCoro::Task<> quitarLineaFaltante(std::shared_ptr<IngredienteDieta> linea);
    // Rescales every line to a total in kg as fed, recalculates, then starts one store per
    // line. Does nothing without a positive total to scale from; raises ErrorEstadoDieta,
    // changing nothing, when a line would get a quantity that cannot be stored.
    void ajustarBH(double total);
    // The same to a total in kg of dry matter. Raises ErrorEstadoDieta, changing nothing,
    // when the diet has kg but no dry matter.
    void ajustarBS(double total);
    // Stores the diet; a failure becomes the pending message. A line whose kg is not a
    // finite number of at least 0 stores nothing and is reported the same way.
    QCoro::Task<> guardarDieta();

    // ---- Concentrates (each raises ErrorEstadoDieta with the text for the user) ----
    QCoro::Task<std::shared_ptr<AlimentoCompuesto>> crearConcentradoEnDieta(std::string nombre);
    // The feed joins the recipe as the store holds it, not with values changed in memory.
    QCoro::Task<> moverAlimentoAConcentrado(std::shared_ptr<AlimentoCompuesto> alimento,
                                            std::shared_ptr<AlimentoCompuesto> concentrado);
    QCoro::Task<> sacarIngredienteDeConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado,
                                                std::string uidAlimento);
    // Takes the lines of deleted feeds (ingredientesFaltantes; `uidAlimento` must be one) out
    // of the concentrate, as one step over the concentrate and every diet of the account
    // that uses it, this one included (AlmacenDietaNuevo::quitarEliminadosDeConcentrado):
    // the others keep their kg and each diet's line keeps only the kg that stay, so no
    // ration changes (nothing left: the lines leave the diets). Gives what was done. A feed
    // only not here is refused.
    QCoro::Task<QuitaDeEliminados> quitarIngredienteEliminado(std::shared_ptr<AlimentoCompuesto> concentrado,
                                                              std::string uidAlimento);
    // The names of the diets of the account that use the concentrate, this one first when it
    // is not stored yet: those quitarIngredienteEliminado() changes.
    QCoro::Task<std::vector<std::string>> dietasConConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado);
    // `precio` is used only with `usarManual` (none counts as 0; reglas::kPrecio, a refusal
    // changing and storing nothing); the recipe price otherwise, the stored manual price
    // staying as it was.
    QCoro::Task<> establecerPrecioConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado, bool usarManual,
                                              std::optional<double> precio);
    // Keeps the concentrate among the user's own feeds; the diet is not stored.
    QCoro::Task<> guardarConcentradoEnAlimentos(std::shared_ptr<AlimentoCompuesto> concentrado);

    // ---- Nutrient tests (values of the feeds in memory, tried out and never stored) ----
    // Gives every entry's feed a value for each catalogue nutrient (the values a test can
    // change), recalculates and keeps a copy of every feed as it is now. Until
    // terminarPruebas() the feeds of `alimentos()` may hold tested values, which the
    // calculation shows; every store meanwhile writes the diet as the kept feeds give it
    // (each line's dry matter included), so that no tested value reaches the stored or
    // uploaded diet.
    void iniciarPruebas();
    // Holds the edit guard until terminarPruebas(): another machine's version waits for the
    // tests to end, so that the lines tested are still the diet's.
    // Gives every entry its kept feed back, recalculates and notifies; nothing outside tests.
    void terminarPruebas();
    bool enPruebas() const { return alimentosSinPruebas_.has_value(); }

    // ---- Optimisation ----
    // The optimisation service to use; until it is given, optimising reports that the
    // service is not configured.
    void usarServicioSolver(ServicioSolver servicio) { servicioSolver_ = std::move(servicio); }
    // Refreshes the concentrate summaries, sends the diet with the target `kgObjetivo`
    // (basis `baseKgTotales`) and, on a solution, sets every line sent to its amount (0
    // when the answer does not name it), recalculates and queues a store of the diet. Any
    // other outcome becomes the pending message and changes no line: a target that
    // reglas::kObjetivoOptimizacion refuses, or a diet with a feed that
    // rechazoAlimentoParaOptimizar refuses, is not sent, and a solution with an amount that
    // reglas::kCantidad refuses is not applied. `ocupado` is set while the exchange runs; a
    // call meanwhile does nothing. Completes in every case; nothing is raised.
    QCoro::Task<> enviarDietaSolver(double kgObjetivo);

protected:
    AlmacenDietaNuevo& almacen() const { return *almacen_; }

private:
    // The end of every stored edit: recalculation without notifying, one store queued,
    // one notification.
    void trasEdicion();
    // The same for an edit whose caller waits for its store (a line added or removed):
    // recalculated before the store, so that the stored lines carry their dry matter, and
    // one notification once the store has ended, with its failure as the pending message.
    QCoro::Task<> trasEdicionGuardada();
    void recalcularSinAvisar();
    // Queues one store of the diet as it will be when its turn comes; a failure becomes the
    // pending message.
    void encolarGuardado();
    // Raises ErrorEstadoDieta with the rule's refusal unless `valor` keeps `regla`.
    static void exigirNumero(double valor, const ReglaNumero& regla);
    // Raises ErrorEstadoDieta unless `entrada` is one of `alimentos()`.
    void exigirEntradaPropia(const std::shared_ptr<AlimentoCompuesto>& entrada) const;
    // The recipe feeds of a concentrate found locally and not marked deleted, in recipe order
    // (all looked up at once), and why each other one is not counted; empty for a plain feed.
    struct RecetaCargada {
        std::vector<ModeloAlimentoBase> encontrados;
        std::vector<IngredienteAusente> ausentes;  // the others, with why
    };
    QCoro::Task<RecetaCargada> _cargarIngredientesConcentrado(ModeloAlimentoBase alimento);
    // Joins a loaded concentrate's recipe with its feeds as `guardados` (the store's
    // records, marks included) hold them: a deleted feed leaves the summary, an arrived one
    // joins it. True when something changed.
    bool revisarReceta(AlimentoCompuesto& concentrado, const std::vector<ModeloAlimentoBase>& guardados) const;
    // The entries of `lineas` joined with their local feeds and recipes, built apart from the
    // shown ones; the uids of the lines whose feed is missing.
    struct EntradasCargadas {
        ListaAlimentosCompuestos entradas;
        std::vector<std::shared_ptr<IngredienteDieta>> faltantes;  // feed deleted
        std::vector<std::shared_ptr<IngredienteDieta>> enEspera;   // feed not here
        std::unordered_map<std::string, std::string> nombres;     // of the deleted feeds, by uid
    };
    QCoro::Task<EntradasCargadas> cargarEntradas(std::vector<std::shared_ptr<IngredienteDieta>> lineas);
    // Makes `cargadas` the shown entries, normalised, and its lines without a feed
    // lineasFaltantes() and lineasEnEspera().
    void mostrarEntradas(EntradasCargadas cargadas);
    // What this machine knows of the feed `uid`, stored as `guardado` (none: not here).
    ConocimientoAlimento conocimientoDe(const std::string& uid, const ModeloAlimentoBase* guardado) const;
    // The uids of `enEspera` whose feed the shared catalogue holds, as the store knows now.
    std::set<std::string> enCatalogoDe(const std::vector<std::shared_ptr<IngredienteDieta>>& enEspera) const;
    // Asks the shared catalogue about the feeds of the lines and recipe lines not here (not
    // deleted); what it already answered is not asked again.
    void preguntarPorLosQueNoEstan();
    // Counts an edit that a version loaded meanwhile must not overwrite (a store asked for).
    void contarEdicion();
    // True while an edit guard is held: revisarAlimentos() then runs once the last one ends.
    bool aplazarRevision();
    // A failed store's text as the pending message, unless the diet was deleted (then
    // nothing is said: the editor closes with its own message).
    void avisarFalloGuardado(std::string error);
    // Raises ErrorRegistroEliminado once the diet is marked deleted.
    void exigirNoEliminada() const;
    // Stores the diet in its turn on the queue, unless a line's kg cannot be stored; the
    // failure text, or none.
    QCoro::Task<std::optional<std::string>> almacenarDieta();
    // The diet as stored: during tests, a copy calculated with the kept feeds.
    ModeloDieta dietaSinPruebas() const;
    // The same at once, outside the queue (a queued job itself, or ajustarBH()'s stores).
    QCoro::Task<std::optional<std::string>> almacenarAhora();
    QCoro::Task<> guardarSinTurno();
    // Stores the diet; raises ErrorEstadoDieta with the failure text.
    QCoro::Task<> _guardarDietaActual();
    // Stores a concentrate's feed: whether it was stored, none when it was deleted since it
    // was loaded (the store refused it).
    QCoro::Task<std::optional<bool>> guardarConcentrado(ModeloAlimentoBase& concentrado);
    // Recalculates, stores the concentrate's feed, then the diet, and notifies once.
    QCoro::Task<> _guardarCambiosConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado);
    // The stores after an ingredient left the concentrate: the concentrate and the diet, or
    // the diet alone when the concentrate left it.
    QCoro::Task<> guardarTrasSacar(std::shared_ptr<AlimentoCompuesto> concentrado,
                                   ResultadoSacarIngrediente resultado);
    void aplicarKg(const std::vector<double>& kg);
    // The request for the diet as it is now: one entry per entry of `alimentos()`.
    SolicitudSolver _solicitudSolver(double kgObjetivo) const;

    std::shared_ptr<ModeloDieta> dieta_;
    std::shared_ptr<ModeloRequerimiento> requerimiento_;
    ModeloRequerimiento requerimientoOriginalCopia_;
    std::shared_ptr<AlmacenDietaNuevo> almacen_;
    ListaAlimentosCompuestos alimentos_;
    std::vector<std::shared_ptr<IngredienteDieta>> faltantes_;
    std::vector<std::shared_ptr<IngredienteDieta>> enEspera_;
    std::set<std::string> enCatalogo_;  // of enEspera_'s feeds, those the shared catalogue holds
    std::unordered_map<std::string, std::string> nombresFaltantes_;
    GeneradorUidConcentrado generadorUid_;
    ServicioSolver servicioSolver_;
    ColaEscrituras guardados_;
    // During tests, each entry's feed as it was when they began.
    std::optional<std::vector<std::pair<std::shared_ptr<AlimentoCompuesto>, ModeloAlimentoBase>>>
        alimentosSinPruebas_;
    bool ultimoGuardadoFallido_ = false;
    bool eliminada_ = false;
    std::function<void()> alEliminarse_;
    std::shared_ptr<GuardiaEdicion::Estado> guardias_;
    std::optional<GuardiaEdicion> guardiaPruebas_;
};

}  // namespace ralvenix
