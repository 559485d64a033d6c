#include "pantallas/NuevasPantallas/PantallaProductores.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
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
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/DialogoAddProductor.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/ListaConHolguraFinal.h"
#include "pantallas/NuevasPantallas/catalogos/ListaTarjetas.h"
#include "pantallas/NuevasPantallas/catalogos/PiezasFormulario.h"
#include "pantallas/NuevasPantallas/productores/DelegadoTarjetaProductor.h"
#include "pantallas/NuevasPantallas/productores/DestinoDietasClasicas.h"
#include "pantallas/NuevasPantallas/productores/EncabezadoProductores.h"
#include "pantallas/NuevasPantallas/productores/ModeloListaProductores.h"
#include "pantallas/Productores/ReglasListaProductores.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

constexpr int kMargenBotonNuevoProductor = 20;

QString textoError(const std::exception& e) { return QString::fromStdString(e.what()); }

}  // namespace

PantallaProductores::PantallaProductores(QWidget* padre)
    : QWidget(padre), modelo_(std::make_unique<ModeloListaProductores>()) {
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("fondoProductores"));
    auto* columna = crearColumnaPagina(this);
    QWidget* columnaWidget = columna->parentWidget();

    encabezado_ = new EncabezadoProductores([this] { iniciarSinEsperar(abrirDietasClasicas()); },
                                            [] { iniciarSinEsperar(puertosPantallas().isar().comprobarDatosProductor()); },
                                            columnaWidget);
    columna->addWidget(encabezado_);

    auto* pila = new QWidget(columnaWidget);
    estados_ = new QStackedLayout(pila);
    indicador_ = new QWidget;
    (new PantallaCargando(indicador_, 0))->fijarVisible(true);
    estados_->addWidget(indicador_);
    vacio_ = crearAvisoListaVacia(QStringLiteral("avisoSinProductores"), QStringLiteral("groups"),
                                  QStringLiteral("No hay productores registrados"));
    estados_->addWidget(vacio_);

    lista_ = new ListaConHolguraFinal;
    configurarListaTarjetas(lista_, 20);
    lista_->setModel(modelo_.get());
    const auto alAbrir = [this](int fila) { iniciarSinEsperar(abrirProductor(fila)); };
    delegado_ = new DelegadoTarjetaProductor(*modelo_, alAbrir, [this](int fila, QPoint p) { abrirMenu(fila, p); }, lista_);
    lista_->setItemDelegate(delegado_);
    navegarConTeclado(lista_, alAbrir);
    estados_->addWidget(lista_);
    columna->addWidget(pila, 1);

    OpcionesBotonSimple o = opcionesBotonFlotante();
    o.ancho = 220;  // one line
    nuevo_ = new BotonSimple([this] { iniciarSinEsperar(nuevoProductor()); }, QStringLiteral("Nuevo productor"), o, this);
    nuevo_->raise();

    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    mostrarEstado();
    seguidor_ = std::make_unique<SeguidorRegistros>(std::vector<std::string>{"productores"},
                                                    [this] { iniciarSinEsperar(recargar()); }, this);
    iniciarSinEsperar(cargar());
}

PantallaProductores::~PantallaProductores() { lista_->setModel(nullptr); }

const std::vector<Productor>& PantallaProductores::mostrados() const { return modelo_->productores(); }

QListView* PantallaProductores::lista() const { return lista_; }

QMenu* PantallaProductores::menuTarjeta() const { return menu_; }

bool PantallaProductores::muestraVacio() const { return estados_->currentWidget() == vacio_; }

void PantallaProductores::aplicarTema(bool oscuro) {
    // The list's background by the style sheet too: a screen's style sheet hands the list's
    // viewport back the palette it had before, so a palette alone stays in the old theme.
    setStyleSheet(QStringLiteral("#fondoProductores, QListView { background: %1; border: none; }")
                      .arg(fondoCatalogo(oscuro).name()));
    QPalette paleta = lista_->palette();
    paleta.setColor(QPalette::Base, fondoCatalogo(oscuro));
    lista_->setPalette(paleta);
    vacio_->findChild<QWidget*>(QStringLiteral("avisoSinProductores"))
        ->setStyleSheet(QStringLiteral("#avisoSinProductores { background: %1; border-radius: 16px; }")
                            .arg(cajaCatalogo(oscuro).name()));
    delegado_->fijarOscuro(oscuro);
    lista_->viewport()->update();
}

void PantallaProductores::mostrarEstado() {
    encabezado_->fijarCuenta(modelo_->productores().size());
    if (cargando_)
        estados_->setCurrentWidget(indicador_);
    else if (modelo_->rowCount() == 0)
        estados_->setCurrentWidget(vacio_);
    else
        estados_->setCurrentWidget(lista_);
}

QCoro::Task<> PantallaProductores::cargar() { return leer(true); }

QCoro::Task<> PantallaProductores::recargar() { return leer(false); }

QCoro::Task<> PantallaProductores::leer(bool conIndicador) {
    GuardiaPantalla viva(this);
    const int esta = ++cargasIniciadas_;
    if (conIndicador) {
        cargando_ = true;
        mostrarEstado();
    }
    std::optional<std::vector<Productor>> leidos;
    try {
        co_await esperarCuentaDeLaSesion();
        std::vector<Productor> lista = co_await puertosPantallas().isar().getAllProductores();
        ordenarProductoresPorNombre(lista);
        leidos = std::move(lista);
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error productores: ") + e.what());
    }
    // An older load that ends late leaves what the latest one shows.
    if (!viva || esta != cargasIniciadas_) co_return;
    if (leidos) modelo_->fijar(std::move(*leidos));
    cargasTerminadas_ = esta;
    cargando_ = false;
    mostrarEstado();
}

QCoro::Task<> PantallaProductores::abrirProductor(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) co_return;
    GuardiaPantalla viva(this);
    Productor productor = modelo_->productor(fila);
    std::optional<QString> fallo;
    if (!lineaContactoVisible(productor.uid)) {
        productor.uid = nuevoIdDocumentoNube();
        try {
            co_await puertosPantallas().isar().editProductor(productor);
        } catch (const std::exception& e) {
            fallo = textoError(e);
        }
        if (!viva) co_return;
        if (fallo) {
            MostrarAlerta::error(this, QStringLiteral("No se pudo abrir el productor: ") + *fallo);
            co_return;
        }
        if (fila < modelo_->rowCount() && modelo_->productor(fila).id == productor.id) modelo_->reemplazar(fila, productor);
    }
    sistemaPantallas().updateProductor(productor);
    abrirEncima(this, std::make_unique<pantalla_productores>());
}

QCoro::Task<> PantallaProductores::eliminarProductor(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) co_return;
    GuardiaPantalla viva(this);
    const Productor productor = modelo_->productor(fila);
    FormaDialogoMensaje forma;
    forma.titulo = QStringLiteral("Eliminar productor");
    forma.mensaje = QStringLiteral("¿Deseas eliminar a ") + QString::fromStdString(productor.nombre.value_or("")) +
                    QStringLiteral("?");
    forma.botones = {{QStringLiteral("Cancelar"), true, false}, {QStringLiteral("Eliminar"), false, true, 0xFFD32F2F}};
    forma.efecto = EfectoPrincipal::destructivo;
    std::optional<bool> si = co_await abrirDialogo<bool>(this, std::make_unique<DialogoMensaje>(std::move(forma)));
    if (!viva || !si || !*si) co_return;
    std::optional<QString> fallo;
    try {
        co_await puertosPantallas().isar().deleteProductor(productor.id);
    } catch (const std::exception& e) {
        fallo = textoError(e);
    }
    if (!viva) co_return;
    if (fallo) MostrarAlerta::error(this, QStringLiteral("No se pudo eliminar el productor: ") + *fallo);
    co_await cargar();
}

QCoro::Task<> PantallaProductores::nuevoProductor() {
    GuardiaPantalla viva(this);
    co_await abrirDialogo<bool>(this, std::make_unique<DialogoAddProductor>());
    if (!viva) co_return;
    co_await cargar();
}

QCoro::Task<> PantallaProductores::abrirDietasClasicas() {
    auto pantalla = crearPantallaDietasClasicas();
    QPointer<PantallaProductores> pagina(this);
    connect(pantalla.get(), &QObject::destroyed, this, [pagina] {
        if (pagina) iniciarSinEsperar(pagina->cargar());
    });
    abrirEncima(this, std::move(pantalla));
    co_return;
}

void PantallaProductores::abrirMenu(int fila, QPoint global) {
    if (menu_) menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(iconoDe(QStringLiteral("delete"), 20, QColor(0xD3, 0x2F, 0x2F)), QStringLiteral("Eliminar"), this,
                    [this, fila] { iniciarSinEsperar(eliminarProductor(fila)); })
        ->setData(QStringLiteral("eliminar"));
    menu_ = menu;
    menu->popup(global);
}

void PantallaProductores::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    encabezado_->colocar(window()->width());
    const QSize s = nuevo_->sizeHint();
    nuevo_->setGeometry(width() - s.width() - 28, height() - s.height() - kMargenBotonNuevoProductor, s.width(),
                        s.height());
    lista_->fijarHolguraFinal(s.height() + kMargenBotonNuevoProductor);
    nuevo_->raise();
}

}  // namespace ralvenix
