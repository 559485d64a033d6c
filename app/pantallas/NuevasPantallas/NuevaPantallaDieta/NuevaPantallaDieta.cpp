// The diet editor's shell: life cycle, redrawing on the state's notifications, the busy and
// message layers, the initial load and key P.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonMenuPuntos.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/SeguidorRegistros.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AportesNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextosConcentrado.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

using namespace editorDieta;

NuevaPantallaDieta::NuevaPantallaDieta(Proveedor proveedor, QWidget* padre)
    : QWidget(padre), proveedor_(std::move(proveedor)) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    barra_ = new BarraSuperior(this, 0xFF1B3A2C);
    barra_->fijarImagenDeFondo({QColor(0, 0, 0, 40), QColor(0, 0, 0, 150)});
    auto* titulo = etiquetaPlana(QStringLiteral(" Dieta"), 22, 700, barra_);
    colorearTexto(titulo, Qt::white);
    barra_->agregarTitulo(titulo);
    menu_ = new BotonMenuPuntos(BotonMenuPuntos::Color::blanco, BotonMenuPuntos::Fondo::ninguno, barra_);
    connect(menu_, &QToolButton::clicked, this, [this] { abrirMenu(); });
    barra_->agregarAccion(menu_);
    columna->addWidget(barra_);
    cuerpo_ = new QWidget(this);
    deposito_ = new QWidget(this);
    deposito_->hide();
    // No layout: the body's content follows its size by hand (eventFilter), so that a width
    // crossing a breakpoint builds the new arrangement before anything lays the old one out.
    cuerpo_->installEventFilter(this);
    columna->addWidget(cuerpo_, 1);
    capaCargando_ = new PantallaCargando(cuerpo_);
    mensaje_ = new CapaMensajeDieta(cuerpo_, [this] { cerrarMensaje(); });

    oyente_ = proveedor_->agregarOyente([this] { programarRedibujo(); });
    // A feed deleted while the diet is open (on another machine, most likely) takes its lines
    // out of the calculation, shown as deleted; one that arrives brings its waiting lines in.
    // During an edit the state looks once the edit has ended.
    seguidor_ = std::make_unique<SeguidorRegistros>(
        std::vector<std::string>{"alimentos"}, [this] { iniciarSinEsperar(proveedor_->revisarAlimentos()); }, this);
    if (const std::string& uid = proveedor_->dietaActual().uid; !uid.empty())
        seguidor_->seguirRegistro(
            "dietas", uid, [this] { iniciarSinEsperar(seguirDietaGuardada()); }, [this] { dietaEliminada(); });
    // A version kept waiting by an edit guard is read again once the last guard has ended.
    proveedor_->seguirVersiones([pantalla = QPointer<NuevaPantallaDieta>(this)] {
        if (pantalla) iniciarSinEsperar(pantalla->seguirDietaGuardada());
    });
    proveedor_->alEliminarse([pantalla = QPointer<NuevaPantallaDieta>(this)] {
        if (pantalla) pantalla->cerrarPorDietaEliminada();
    });
    medidas_ = medidasPara(width());
    construir();
    refrescarTextos();
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        if (estructura_ && estructura_->oscuro != oscuro) programarRedibujo();
    });
    setFocus();
    iniciarSinEsperar(cargarValoresIniciales());
}

NuevaPantallaDieta::~NuevaPantallaDieta() {
    proveedor_->quitarOyente(oyente_);
    proveedor_->seguirVersiones(nullptr);
    proveedor_->alEliminarse(nullptr);
}

// ---------------------------------------------------------------- state and redrawing

void NuevaPantallaDieta::fijarPagina(int pagina) {
    currentPage_ = pagina;
    redibujarAhora();
}

void NuevaPantallaDieta::fijarPanelAlimentos(int panel) {
    panelAlimentos_ = panel;
    redibujarAhora();
}

void NuevaPantallaDieta::alternarVistaCompacta() {
    vistaCompacta_ = !vistaCompacta_;
    redibujarAhora();
}

void NuevaPantallaDieta::fijarAjusteBS(bool si) {
    if (proveedor_->ajusteBS == si) return;
    proveedor_->fijarAjusteBS(si);
    redibujarAhora();
}

void NuevaPantallaDieta::programarRedibujo() {
    if (redibujoPendiente_) return;
    redibujoPendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        if (redibujoPendiente_) redibujarAhora();
    });
}

NuevaPantallaDieta::Estructura NuevaPantallaDieta::estructuraActual() const {
    Estructura e;
    e.medidas = medidas_;
    // Only the compact feed page changes what is built; the other pages and the compact
    // balance sub-view only show one of the two views already there.
    e.paginaAlimentos = medidas_.disposicion == Disposicion::compacta && currentPage_ == kPaginaAlimentos;
    e.oscuro = temaOscuroActual();
    e.tipo = proveedor_->dietaActual().tipoGanado;
    for (const auto& a : proveedor_->alimentos()) e.lineas.push_back(a.get());
    for (const auto& l : proveedor_->lineasFaltantes()) e.faltantes.push_back(l.get());
    for (const auto& l : proveedor_->lineasEnEspera()) {
        e.enEspera.push_back(l.get());
        e.motivosEnEspera.push_back(proveedor_->motivoLinea(l));
    }
    e.restricciones = proveedor_->requerimiento().restricciones.size();
    return e;
}

void NuevaPantallaDieta::redibujarAhora() {
    redibujoPendiente_ = false;
    medidas_ = medidasPara(width());
    currentPage_ = paginaParaAncho(currentPage_, width());
    if (!estructura_ || !(*estructura_ == estructuraActual()))
        construir();
    else if (grupoFilas_ && filasCompactas_ != vistaCompacta_)
        cambiarFormaFilas();
    refrescarTextos();
    if (cargaTerminada_) avisarLineasFaltantes();
}

void NuevaPantallaDieta::avisarLineasFaltantes() {
    if (auto aviso = avisoIngredientesEliminados(proveedor_->alimentos(), ingredientesAvisados_))
        MostrarAlerta::info(this, QString::fromStdString(*aviso));
    std::size_t nuevas = 0;
    for (const auto& linea : proveedor_->lineasFaltantes())
        if (faltantesAvisados_.insert(linea->uidAlimento).second) ++nuevas;
    if (nuevas == 0) return;
    const std::size_t n = proveedor_->lineasFaltantes().size();
    MostrarAlerta::info(this, n == 1 ? QStringLiteral("Un alimento de esta dieta se eliminó: no cuenta en los cálculos "
                                                      "hasta que lo quites de la dieta.")
                                     : QStringLiteral("%1 alimentos de esta dieta se eliminaron: no cuentan en los "
                                                      "cálculos hasta que los quites de la dieta.")
                                           .arg(n));
}

bool NuevaPantallaDieta::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cuerpo_ && evento->type() == QEvent::Resize) {
        const MedidasDieta m = medidasPara(width());
        if (m != medidas_) redibujarAhora();
        if (contenido_) contenido_->setGeometry(cuerpo_->rect());
    }
    return QWidget::eventFilter(objeto, evento);
}

void NuevaPantallaDieta::fijarCargando(bool si) {
    cargando_ = si;
    capaCargando_->fijarVisible(si);
    if (mensaje_->isVisible()) mensaje_->raise();
}

QCoro::Task<> NuevaPantallaDieta::cargarValoresIniciales() {
    GuardiaPantalla viva(this);
    fijarCargando(true);
    auto proveedor = proveedor_;
    std::optional<std::string> fallo;
    try {
        co_await proveedor->cargarValoresIniciales();
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    // A failed load without a message of its own is told in the message layer.
    if (fallo && !proveedor->mensajeError) proveedor->mostrarMensaje("No se pudo cargar la dieta: " + *fallo);
    if (!viva) co_return;
    fijarCargando(false);
    cargaTerminada_ = true;
    redibujarAhora();
}

// ---------------------------------------------------------------- messages

void NuevaPantallaDieta::mostrarRechazo(const std::string& texto) { MostrarAlerta::error(this, qPantallaDieta(texto)); }

void NuevaPantallaDieta::mostrarBarra(const std::string& texto) { MostrarAlerta::simple(this, qPantallaDieta(texto)); }

bool NuevaPantallaDieta::aplicarEdicion(const std::function<void()>& edicion) {
    try {
        edicion();
        return true;
    } catch (const ErrorEstadoDieta& e) {
        mostrarRechazo(e.what());
        return false;
    }
}

void NuevaPantallaDieta::cerrarMensaje() {
    proveedor_->descartarMensaje();
    redibujarAhora();
}

// ---------------------------------------------------------------- key P

void NuevaPantallaDieta::imprimirAportesNutrientes() {
    proveedor_->calcularDieta();
    for (const std::string& linea : lineasAportesNutrientes(*proveedor_)) escribirEnConsola(linea);
}

void NuevaPantallaDieta::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_P && evento->modifiers() == Qt::NoModifier) {
        imprimirAportesNutrientes();
        return;
    }
    QWidget::keyPressEvent(evento);
}

}  // namespace ralvenix
