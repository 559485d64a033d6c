#pragma once
// The diet editor: one diet of the current system against one requirement set, over the
// calculation state it is given (shared, so that an operation still waiting keeps it
// alive after the screen has gone). Three arrangements by width, a header bar with its
// menu, the summary column (data, ration information, balance, economics) and the feed
// column, the busy layer and the pending-message layer, and key P for the console dump.
//
// Redrawing: the state's notifications are gathered and handled once per turn of the event
// loop; widgets are built again only when the structure changes (lines, arrangement, page,
// row form, theme), otherwise their texts are refreshed. UI thread only.
//
// The class is spread by job: NuevaPantallaDieta.cpp (life cycle, redrawing, guards),
// ConstruccionPantallaDieta.cpp (arrangements and panels), AccionesEditorDieta.cpp (one
// action per user command; each edit goes through one operation of the state),
// MenuPantallaDieta.cpp (the header menu, by entry kind) and VersionesRemotasDieta.cpp
// (the diet saved or deleted on another machine of the account while it is open).

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "UI/Entradas/ControladorTexto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DisposicionDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditoresDatoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasDatosDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/MenuEditorDieta.h"
#include "UI/Tema/SeguidorTema.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ralvenix {

class BarraSuperior;
class PantallaCargando;
class SeguidorRegistros;

namespace editorDieta {
class CapaMensajeDieta;
class ControlAjusteDieta;
class FilaAlimentoDieta;
class FilaLineaFaltante;
class PanelBalance;
class TarjetaFilasDato;
}  // namespace editorDieta

class NuevaPantallaDieta : public QWidget {
public:
    using Proveedor = std::shared_ptr<ProviderDietaNuevo>;

    // Starts the initial load at once (the busy layer shows until it ends).
    explicit NuevaPantallaDieta(Proveedor proveedor, QWidget* padre = nullptr);
    ~NuevaPantallaDieta() override;

    const Proveedor& proveedor() const { return proveedor_; }
    // The dialogs and screens this editor opens (the program's own; tests swap an entry).
    EnlacesEditorDieta& enlaces() { return enlaces_; }

    // ---- Screen state ----
    int currentPage() const { return currentPage_; }
    int panelAlimentos() const { return panelAlimentos_; }
    bool cargando() const { return cargando_; }
    bool vistaCompacta() const { return vistaCompacta_; }
    editorDieta::MedidasDieta medidas() const { return medidas_; }
    void fijarPagina(int pagina);
    void fijarPanelAlimentos(int panel);
    void alternarVistaCompacta();
    void fijarAjusteBS(bool si);
    // The texts and widgets follow the state now instead of at the next turn.
    void redibujarAhora();
    bool cargaTerminada() const { return cargaTerminada_; }

    // ---- Operations of the controls (tests drive them; each opens what its control opens) ----
    QCoro::Task<> cambiarKgAlimento(std::shared_ptr<AlimentoCompuesto> entrada);
    QCoro::Task<> cambiarPrecioAlimento(std::shared_ptr<AlimentoCompuesto> entrada);
    QCoro::Task<> eliminarAlimento(std::shared_ptr<AlimentoCompuesto> entrada);
    // "Quitar de la dieta" of a line whose feed is not counted; asked first when the feed
    // may still come (on its way, or not downloaded).
    QCoro::Task<> quitarLineaFaltante(std::shared_ptr<IngredienteDieta> linea);
    // "Actualizar Alimentos" from a line or recipe line whose shared feed is not downloaded:
    // the shared catalogue's changes, then the lines joined with what arrived.
    QCoro::Task<> descargarAlimentosCompartidos();
    QCoro::Task<> moverAConcentrado(std::shared_ptr<AlimentoCompuesto> entrada,
                                    std::shared_ptr<AlimentoCompuesto> concentrado);
    QCoro::Task<> compartirAlimento(std::shared_ptr<AlimentoCompuesto> entrada);
    QCoro::Task<> editarRestriccionIngrediente(std::shared_ptr<AlimentoCompuesto> entrada);
    QCoro::Task<> sacarIngrediente(std::shared_ptr<AlimentoCompuesto> concentrado, std::string uid, std::string nombre);
    QCoro::Task<> quitarIngredienteEliminado(std::shared_ptr<AlimentoCompuesto> concentrado, std::string uid);
    QCoro::Task<> guardarEnAlimentos(std::shared_ptr<AlimentoCompuesto> concentrado);
    QCoro::Task<> cambiarPrecioConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado);
    QCoro::Task<> crearConcentradoEnLista();
    QCoro::Task<> cambiarTitulo();
    QCoro::Task<> cambiarDescripcion();
    QCoro::Task<> cambiarEtapa();
    QCoro::Task<> editarDato(editorDieta::DatoDieta dato);
    void ajustar(bool comoBH);
    QCoro::Task<> editarRequerimiento();
    QCoro::Task<> editarRestriccion(std::int64_t idNutriente);
    QCoro::Task<> editarRestriccionEn(std::size_t indice);
    // "Optimizar": while lines wait for their feed it offers their ways forward instead of
    // asking for the target (ofrecerLineasEnEspera).
    QCoro::Task<> optimizar();
    QCoro::Task<> ofrecerLineasEnEspera();
    QCoro::Task<> compartirDietaEditable();
    QCoro::Task<> abrirCargaPorVaca();
    void abrirReporte();
    void imprimirAportesNutrientes();
    void cerrarMensaje();
    // The header menu's entries, as built now.
    QStringList entradasMenu() const;
    void elegirMenu(editorDieta::EntradaMenuDieta entrada);

    // ---- What is shown (tests and pictures) ----
    ControladorTexto& objetivoAjuste() { return objetivoAjuste_; }
    const std::vector<editorDieta::FilaAlimentoDieta*>& filas() const { return filas_; }
    // The rows of the lines whose feed is gone, above the others.
    const std::vector<editorDieta::FilaLineaFaltante*>& filasFaltantes() const { return filasFaltantes_; }
    // The rows of the lines whose feed has not arrived yet, below those.
    const std::vector<editorDieta::FilaLineaFaltante*>& filasEnEspera() const { return filasEnEspera_; }
    editorDieta::PanelBalance* panelBalance() const { return balance_; }
    editorDieta::PanelBalance* panelRestricciones() const { return restricciones_; }
    editorDieta::TarjetaFilasDato* tarjetaEconomica() const { return economia_; }
    editorDieta::TarjetaFilasDato* tarjetaDatos() const { return datosAnimal_; }
    editorDieta::TarjetaFilasDato* tarjetaRacion() const { return racion_; }
    editorDieta::ControlAjusteDieta* controlAjuste() const { return ajuste_; }
    editorDieta::CapaMensajeDieta* capaMensaje() const { return mensaje_; }
    QLabel* avisoSinAlimentos() const { return sinAlimentos_; }
    // Every visible text of the body (labels and buttons).
    QStringList textosVisibles() const;
    // How many times the body was built (structure changes only).
    int construcciones() const { return construcciones_; }

protected:
    // The body's size: a new arrangement first when the width crosses a breakpoint.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    struct Estructura {
        editorDieta::MedidasDieta medidas;
        bool paginaAlimentos = false;
        bool oscuro = false;
        EnumTipoGanado tipo = EnumTipoGanado::GanadoLechero;
        std::vector<const AlimentoCompuesto*> lineas;
        std::vector<const IngredienteDieta*> faltantes;
        std::vector<const IngredienteDieta*> enEspera;
        // Each waiting line's state: the shared catalogue's answer turns one from on its
        // way to not downloaded, with its download button.
        std::vector<std::optional<MotivoFaltante>> motivosEnEspera;
        std::size_t restricciones = 0;
        bool operator==(const Estructura&) const = default;
    };
    Estructura estructuraActual() const;
    void programarRedibujo();
    void construir();
    // The costly panels (data, ration, balance, economics, rows) that an arrangement change
    // moves instead of building again; see construir().
    std::vector<QWidget**> panelesConservables();
    void olvidarPanel(QWidget*& panel);
    void refrescarTextos();
    QWidget* construirResumen(const editorDieta::BloquesResumen& bloques, bool tarjeta);
    QWidget* construirColumnaAlimentos();
    QWidget* construirCabeceraAlimentos();
    void ajustarCabeceraAlimentos();
    void reacomodarEntreAnchas();
    void vaciarContenido();
    // The rows of every line in one form, in a box of their own.
    QWidget* construirFilas(bool compactas, std::vector<editorDieta::FilaAlimentoDieta*>& filas);
    editorDieta::AccionesFilaAlimento accionesFilas();
    void cambiarFormaFilas();
    QWidget* construirBarraCompacta();
    QWidget* construirDatos();
    QWidget* construirRacion();
    QWidget* construirHerramientas(bool cabeceraCompacta);
    QWidget* construirSelector(bool pestanas, bool panelCompacto);
    // `_resumenMateria` twice: dry matter and as fed; their values follow the totals.
    QHBoxLayout* cajasTotales(const char* seca, const char* humeda, std::vector<std::pair<QLabel*, bool>>& destino);
    QWidget* botonesBase(std::vector<std::pair<QAbstractButton*, bool>>& destino);
    QAbstractButton* botonFormaFilas(std::vector<QAbstractButton*>& destino);
    void fijarCargando(bool si);
    void abrirMenu();
    void tocarFilaDato(const editorDieta::FilaDato& fila);
    void ofrecerConcentrados(std::shared_ptr<AlimentoCompuesto> entrada, QToolButton* boton);
    QCoro::Task<> cargarValoresIniciales();
    // The diet as the store holds it after another machine's save: shown when nothing typed
    // here is unsaved and no edit is open.
    QCoro::Task<> seguirDietaGuardada();
    // Held by an action from before its dialog opens until its edit has reached the state:
    // the state's edit guard (ProviderDietaNuevo::GuardiaEdicion). Meanwhile another
    // machine's version waits: the value being typed is not replaced (its store merges the
    // rest) and the lines the dialog edits stay the state's. A version that came meanwhile
    // is followed when the last guard ends.
    class EdicionAbierta {
    public:
        explicit EdicionAbierta(NuevaPantallaDieta* pantalla);

    private:
        ProviderDietaNuevo::GuardiaEdicion guardia_;
    };
    // The feeds of lines found gone are told once, in a message bar, the first time this
    // editor finds each (at its load or in another machine's version); the rows say it
    // for as long as the lines stay.
    void avisarLineasFaltantes();
    std::set<std::string> faltantesAvisados_;
    // The recipe feeds gone from its concentrates already told (concentrate and feed uid).
    std::set<std::string> ingredientesAvisados_;
    // Deleted on another machine: the state is marked, and so stores nothing more.
    void dietaEliminada();
    // The state was marked deleted (heard here, or a store refused): the editor, the screens
    // above it and the dialogs over them close, the top first, with one message.
    void cerrarPorDietaEliminada();
    QCoro::Task<> editarCampoTexto(bool titulo);
    void mostrarRechazo(const std::string& texto);
    void mostrarBarra(const std::string& texto);
    // Runs one edit of the state; its refusal gets the red alert (and false).
    bool aplicarEdicion(const std::function<void()>& edicion);

    Proveedor proveedor_;
    EnlacesEditorDieta enlaces_ = EnlacesEditorDieta::delPrograma();
    std::uint64_t oyente_ = 0;
    // A theme switch builds the panels again in the new theme.
    std::unique_ptr<SeguidorTema> tema_;
    std::unique_ptr<SeguidorRegistros> seguidor_;
    int currentPage_ = editorDieta::kPaginaInformacion;
    int panelAlimentos_ = 0;
    bool cargando_ = false;
    bool vistaCompacta_ = false;
    bool redibujoPendiente_ = false;
    bool cargaTerminada_ = false;
    int construcciones_ = 0;
    editorDieta::MedidasDieta medidas_;
    std::optional<Estructura> estructura_;
    ControladorTexto objetivoAjuste_;

    BarraSuperior* barra_;
    QToolButton* menu_;
    QWidget* cuerpo_;
    QWidget* contenido_ = nullptr;
    QWidget* deposito_;  // hidden: holds the kept panels while the body is built again
    PantallaCargando* capaCargando_;
    editorDieta::CapaMensajeDieta* mensaje_;

    // Built with the body; null when the arrangement has none. Both row forms are built with
    // the lines, so that switching the form only shows the other box.
    std::vector<editorDieta::FilaAlimentoDieta*> filas_;           // shown: the current form
    std::vector<editorDieta::FilaAlimentoDieta*> filasOtraForma_;  // hidden: the other form
    std::vector<editorDieta::FilaLineaFaltante*> filasFaltantes_;
    std::vector<editorDieta::FilaLineaFaltante*> filasEnEspera_;
    QWidget* grupoFilas_ = nullptr;
    QWidget* grupoOtraForma_ = nullptr;
    // The feed column stays a child of the body while only the arrangement changes: moving its
    // row trees to another parent would hide and show every widget of every row again.
    // Its title line (cabeceraAlimentos_) follows the width and is built again each time.
    QWidget* columnaAlimentos_ = nullptr;  // holds cabeceraAlimentos_, sinAlimentos_ or the rows
    QWidget* cabeceraAlimentos_ = nullptr;
    QWidget* cabeceraCompleta_ = nullptr;  // the basis controls and row-form switch of the title line
    QWidget* cabeceraCorta_ = nullptr;     // the row-form switch alone
    QWidget* accionesCabecera_ = nullptr;  // add a feed and search by nutrient
    QWidget* divisorCabecera_ = nullptr;
    std::vector<std::pair<QAbstractButton*, bool>> basesCabecera_;
    std::vector<QAbstractButton*> formasCabecera_;
    bool filasCompactas_ = false;
    QWidget* bloqueDatos_ = nullptr;   // holds titulo_, descripcion_, etapa_, datosAnimal_
    QWidget* bloqueRacion_ = nullptr;  // holds totalesRacion_, racion_
    QWidget* grupoBalance_ = nullptr;  // holds balance_, restricciones_
    QWidget* bloqueEconomia_ = nullptr;  // economia_
    editorDieta::PanelBalance* balance_ = nullptr;
    editorDieta::PanelBalance* restricciones_ = nullptr;
    editorDieta::TarjetaFilasDato* datosAnimal_ = nullptr;
    editorDieta::TarjetaFilasDato* racion_ = nullptr;
    editorDieta::TarjetaFilasDato* economia_ = nullptr;
    editorDieta::ControlAjusteDieta* ajuste_ = nullptr;
    QLabel* sinAlimentos_ = nullptr;
    std::vector<std::pair<QLabel*, bool>> totales_;  // (label, dry matter)
    std::vector<std::pair<QLabel*, bool>> totalesRacion_;
    std::vector<std::pair<QAbstractButton*, bool>> bases_;  // (box or chip, dry matter)
    std::vector<QAbstractButton*> formasFilas_;
    // The summary's controls of one arrangement beside a feed column, each with its block.
    std::vector<std::pair<QWidget*, bool editorDieta::BloquesResumen::*>> bloquesOpcionales_;
    struct Selector {
        QAbstractButton* boton;
        int valor;
        bool panel;    // the compact feed page's sub-view selector
        bool pestana;  // the wide arrangement's tabs
    };
    std::vector<Selector> selectores_;
    QLabel* titulo_ = nullptr;
    QLabel* descripcion_ = nullptr;
    QLabel* etapa_ = nullptr;
};

}  // namespace ralvenix
