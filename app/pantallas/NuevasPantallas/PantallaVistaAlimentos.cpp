#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/SeguidorRegistros.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Teclado/NavegacionTarjetas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"
#include "base/Consola.h"
#include "pantallas/CompartirCodigo/HojaCompartir.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/catalogos/DelegadoTarjetaAlimento.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/EncabezadoCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/ListaConHolguraFinal.h"
#include "pantallas/NuevasPantallas/catalogos/ListaTarjetas.h"
#include "pantallas/NuevasPantallas/catalogos/PiezasFormulario.h"
#include "pantallas/NuevasPantallas/catalogos/PreguntaEliminarAlimento.h"
#include "pantallas/NuevasPantallas/catalogos/ModeloListaAlimentos.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

// The floating button's distance from the page's lower edge.
constexpr int kMargenInferior = 20;

}  // namespace

PantallaVistaAlimentos::PantallaVistaAlimentos(QWidget* padre)
    : QWidget(padre), modelo_(std::make_unique<ModeloListaAlimentos>()) {
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("fondoAlimentos"));
    auto* columna = crearColumnaPagina(this);
    QWidget* columnaWidget = columna->parentWidget();

    encabezado_ = new EncabezadoCatalogo(
        {QStringLiteral("Alimentos"), QStringLiteral(" alimentos registrados"), QStringLiteral("Actualizar Alimentos"),
         QStringLiteral("Buscar alimento...")},
        [this](const QString& t) {
            busqueda_ = t;
            modelo_->filtrar(t);
            mostrarEstado();
        },
        [this] { iniciarSinEsperar(actualizar()); }, columnaWidget);
    columna->addWidget(encabezado_);

    auto* pila = new QWidget(columnaWidget);
    estados_ = new QStackedLayout(pila);
    indicador_ = new QWidget;
    (new PantallaCargando(indicador_, 0))->fijarVisible(true);
    estados_->addWidget(indicador_);
    sinResultados_ = crearAvisoListaVacia(QStringLiteral("avisoSinAlimentos"), QStringLiteral("search_off"),
                                          QStringLiteral("No se encontraron alimentos"));
    estados_->addWidget(sinResultados_);

    lista_ = new ListaConHolguraFinal;
    configurarListaTarjetas(lista_, 10);  // 20 between neighbouring cards
    lista_->setModel(modelo_.get());
    delegado_ = new DelegadoTarjetaAlimento(*modelo_, [this](int fila, QPoint p) { abrirMenu(fila, p); }, lista_);
    lista_->setItemDelegate(delegado_);
    // A feed card's only action is its menu: Enter opens it under the card's menu button.
    navegarConTeclado(lista_, [this](int fila) {
        const QRect boton = DelegadoTarjetaAlimento::rectBotonMenu(lista_->visualRect(modelo_->index(fila, 0)));
        abrirMenu(fila, lista_->viewport()->mapToGlobal(boton.bottomLeft()));
    });
    estados_->addWidget(lista_);
    columna->addWidget(pila, 1);

    nuevo_ = new BotonSimple([this] { nuevoAlimento(); }, QStringLiteral("Nuevo alimento"), opcionesBotonFlotante(), this);
    nuevo_->raise();

    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    fijarOcupado(true);
    seguidor_ = std::make_unique<SeguidorRegistros>(std::vector<std::string>{"alimentos"},
                                                    [this] { iniciarSinEsperar(cargar()); }, this);
    iniciarSinEsperar(cargar());
}

PantallaVistaAlimentos::~PantallaVistaAlimentos() {
    lista_->setModel(nullptr);
}

const std::vector<ModeloAlimentoBase>& PantallaVistaAlimentos::cargados() const { return modelo_->cargados(); }

QListView* PantallaVistaAlimentos::lista() const { return lista_; }

CampoTexto* PantallaVistaAlimentos::campoBusqueda() const { return encabezado_->campoBusqueda(); }

QStringList PantallaVistaAlimentos::nombresMostrados() const {
    QStringList nombres;
    for (int i = 0; i < modelo_->rowCount(); ++i) nombres << QString::fromStdString(modelo_->alimento(i).nombre);
    return nombres;
}

QMenu* PantallaVistaAlimentos::menuTarjeta() const { return menu_; }

bool PantallaVistaAlimentos::muestraSinResultados() const { return estados_->currentWidget() == sinResultados_; }

void PantallaVistaAlimentos::aplicarTema(bool oscuro) {
    setStyleSheet(QStringLiteral("#fondoAlimentos { background: %1; }").arg(fondoCatalogo(oscuro).name()));
    QPalette paleta = lista_->palette();
    paleta.setColor(QPalette::Base, fondoCatalogo(oscuro));
    lista_->setPalette(paleta);
    sinResultados_->findChild<QWidget*>(QStringLiteral("avisoSinAlimentos"))
        ->setStyleSheet(QStringLiteral("#avisoSinAlimentos { background: %1; border-radius: 16px; }")
                            .arg(cajaCatalogo(oscuro).name()));
    delegado_->fijarOscuro(oscuro);
    lista_->viewport()->update();
}

void PantallaVistaAlimentos::fijarOcupado(bool ocupado) {
    ocupado_ = ocupado;
    encabezado_->fijarOcupado(ocupado);
    mostrarEstado();
}

void PantallaVistaAlimentos::mostrarEstado() {
    encabezado_->fijarCuenta(modelo_->cargados().size());
    if (ocupado_)
        estados_->setCurrentWidget(indicador_);
    else if (modelo_->rowCount() == 0)
        estados_->setCurrentWidget(sinResultados_);
    else
        estados_->setCurrentWidget(lista_);
}

QCoro::Task<> PantallaVistaAlimentos::cargar() {
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    // The user's own feeds and concentrates are the account's: read once the store is its.
    co_await esperarCuentaDeLaSesion();
    if (!viva) co_return;
    IsarService isar = puertosPantallas().isar();
    std::vector<ModeloAlimentoBase> leidos = co_await isar.cargarAlimentosBase();
    if (!viva) co_return;
    mostrarCargados(std::move(leidos));
}

void PantallaVistaAlimentos::mostrarCargados(std::vector<ModeloAlimentoBase> alimentos) {
    modelo_->fijarCargados(std::move(alimentos));
    fijarOcupado(false);
}

QCoro::Task<> PantallaVistaAlimentos::actualizar() {
    if (ocupado_) co_return;
    GuardiaPantalla viva(this);
    QPointer<PantallaVistaAlimentos> pagina(this);
    std::function<void(bool)> ocupado = [pagina](bool si) {
        if (pagina) pagina->fijarOcupado(si);
    };
    const bool hecho = co_await catalogos::actualizarAlimentosCompartidos(this, std::move(ocupado));
    // The new shared feeds and the count show at once.
    if (viva && hecho) co_await cargar();
}

void PantallaVistaAlimentos::nuevoAlimento() {
    QPointer<PantallaVistaAlimentos> pagina(this);
    abrirEncima(this, std::make_unique<AgregarEditarAlimentoUser>(
                          enumTipoEdicionAlimento::agregar, std::nullopt,
                          [pagina](std::optional<ModeloAlimentoBase> guardado) {
                              if (!pagina || !guardado) return;
                              pagina->modelo_->agregar(std::move(*guardado));
                              pagina->mostrarEstado();
                              MostrarAlerta::barra(pagina, QStringLiteral("Alimento agregado correctamente"));
                          }));
}

void PantallaVistaAlimentos::abrirEditor(const ModeloAlimentoBase& alimento) {
    QPointer<PantallaVistaAlimentos> pagina(this);
    auto recargar = [pagina](std::optional<ModeloAlimentoBase>) {
        if (pagina) iniciarSinEsperar(pagina->cargar());
    };
    if (alimento.esConcentrado())
        abrirEncima(this, std::make_unique<EditarConcentradoUser>(alimento, recargar));
    else
        abrirEncima(this, std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::editar, alimento, recargar));
}

void PantallaVistaAlimentos::abrirMenu(int fila, QPoint global) {
    if (menu_) menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QColor icono = palette().color(QPalette::WindowText);
    menu->addAction(iconoDe(QStringLiteral("share"), 20, icono), QStringLiteral("Compartir"), this,
                    [this, fila] { iniciarSinEsperar(elegirEnMenu(fila, QStringLiteral("compartir"))); });
    menu->addAction(iconoDe(QStringLiteral("edit"), 20, icono), QStringLiteral("Editar"), this,
                    [this, fila] { iniciarSinEsperar(elegirEnMenu(fila, QStringLiteral("editar"))); });
    menu->addAction(iconoDe(QStringLiteral("delete"), 20, QColor(0xD3, 0x2F, 0x2F)), QStringLiteral("Eliminar"), this,
                    [this, fila] { iniciarSinEsperar(elegirEnMenu(fila, QStringLiteral("eliminar"))); });
    menu_ = menu;
    menu->popup(global);
}

QCoro::Task<> PantallaVistaAlimentos::elegirEnMenu(int fila, QString accion) {
    if (fila < 0 || fila >= modelo_->rowCount()) co_return;
    const ModeloAlimentoBase alimento = modelo_->alimento(fila);
    if (!alimento.creacionUsuario) co_return;
    if (accion == QStringLiteral("compartir")) {
        co_await compartir(alimento);
    } else if (accion == QStringLiteral("editar")) {
        abrirEditor(alimento);
    } else if (accion == QStringLiteral("eliminar")) {
        co_await eliminar(alimento);
    }
}

QCoro::Task<> PantallaVistaAlimentos::compartir(ModeloAlimentoBase alimento) {
    GuardiaPantalla viva(this);
    std::optional<std::string> error;
    try {
        // The service lives in this frame for the whole publication and its share sheet.
        ServicioContenidoCompartido servicio = servicioContenidoCompartido(this);
        co_await servicio.compartirAlimento(std::move(alimento));
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!viva || !error) co_return;
    MostrarAlerta::error(this, QStringLiteral("No se pudo compartir el alimento: ") + QString::fromStdString(*error));
}

QCoro::Task<> PantallaVistaAlimentos::eliminar(ModeloAlimentoBase alimento) {
    GuardiaPantalla viva(this);
    // The diets that use it, and the concentrates that hold it with their diets, are named
    // before anything is deleted: their lines and recipe lines will show it as deleted.
    std::vector<std::string> dietas;
    std::vector<catalogos::ConcentradoConDietas> concentrados;
    try {
        IsarService isar = puertosPantallas().isar();
        const std::vector<ModeloDieta> usan = co_await isar.dietasConAlimento(alimento.uid);
        for (const ModeloDieta& d : usan) dietas.push_back(d.nombre);
        const std::vector<ModeloAlimentoBase> recetas = co_await isar.concentradosConAlimento(alimento.uid);
        for (const ModeloAlimentoBase& c : recetas) {
            catalogos::ConcentradoConDietas con{c.nombre, {}};
            const std::vector<ModeloDieta> usanConcentrado = co_await isar.dietasConAlimento(c.uid);
            for (const ModeloDieta& d : usanConcentrado) con.dietas.push_back(d.nombre);
            concentrados.push_back(std::move(con));
        }
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al buscar las dietas del alimento: ") + e.what());
    }
    if (!viva) co_return;
    FormaDialogoMensaje forma;
    forma.titulo = QStringLiteral("Eliminar");
    forma.mensaje = QString::fromStdString(catalogos::preguntaEliminarAlimento(alimento.nombre, dietas, concentrados));
    forma.botones = {{QStringLiteral("Cancelar"), true, false}, {QStringLiteral("Eliminar"), false, true}};
    forma.efecto = EfectoPrincipal::destructivo;
    std::optional<bool> si = co_await abrirDialogo<bool>(this, std::make_unique<DialogoMensaje>(std::move(forma)));
    if (!viva || !si || !*si) co_return;
    alimento.eliminado = true;
    co_await puertosPantallas().isar().eliminarAlimentoBase(alimento);
    if (!viva) co_return;
    co_await cargar();
}

void PantallaVistaAlimentos::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    encabezado_->colocar(window()->width());
    const QSize s = nuevo_->sizeHint();
    nuevo_->setGeometry(width() - s.width() - 28, height() - s.height() - kMargenInferior, s.width(), s.height());
    nuevo_->raise();
    // The list reaches the page's lower edge: scrolled to the end, its last cards stand
    // above the button.
    lista_->fijarHolguraFinal(s.height() + kMargenInferior);
}

}  // namespace ralvenix
