#include "pantallas/screenCopiasDeSeguridad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcoro/qcorofuture.h>

#include "Extras/PantallaCargando.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "SystemaAlerta/MostraraDialogo.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Teclado/NavegacionTarjetas.h"
#include "UI/Textos/TextoUtf8.h"
#include "UI/Botones/ZilQ_BotonTexto.h"
#include "UI/Colores/Colores.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/ZilQ_DialogCancel.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/PaginaDesplazable.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/copias/CopiasDeSeguridad.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

using Antes = CopiasDeSeguridadLocales::Antes;

QLabel* textoDialogo(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colorTextoTema(temaOscuroActual()).name()));
    return l;
}

QToolButton* botonIcono(const QString& icono, const QColor& color, const QString& ayuda, std::function<void()> f) {
    auto* b = new QToolButton;
    b->setIcon(iconoDe(icono, 26, color));
    b->setIconSize(QSize(26, 26));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    QObject::connect(b, &QToolButton::clicked, b, std::move(f));
    return b;
}

// Opens a confirmation whose "Cancelar" closes only it; `alAceptar` gets the dialog.
std::shared_ptr<QPointer<DialogoEnVentana>> confirmar(QWidget* contexto, const QString& titulo, const QString& mensaje,
                                                      EfectoPrincipal efecto,
                                                      std::function<void(std::shared_ptr<QPointer<DialogoEnVentana>>)>
                                                          alAceptar) {
    auto propio = std::make_shared<QPointer<DialogoEnVentana>>();
    auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
        [propio, f = std::move(alAceptar)] { f(propio); },
        [propio] {
            if (*propio) (*propio)->cerrarSinValor();
        },
        titulo, mensaje, efecto);
    *propio = dialogo.get();
    mostrarEnVentana(contexto, std::move(dialogo));
    return propio;
}

// The restore operation the table names, on a copy of the document made off the UI thread
// (the store reads it there too).
QCoro::Task<bool> ejecutar(copias::Restauracion r, std::shared_ptr<const Mapa> documento) {
    auto copiar = [documento] { return *documento; };
    Mapa copia = co_await fueraDelHilo(std::move(copiar));
    IsarService isar = puertosPantallas().isar();
    using F = CopiasDeSeguridadLocales::Formato;
    bool hecho = false;
    if (r.formato == F::actual && r.antes == Antes::vaciar)
        hecho = co_await isar.restaurarCopiasDeSeguridadDeleteAll(std::move(copia));
    else if (r.formato == F::actual)
        hecho = co_await isar.restaurarCopiasDeSeguridadNotDeleteAll(std::move(copia));
    else if (r.antes == Antes::vaciar)
        hecho = co_await isar.restaurarCopiaDeSeguridadv1DeleteAll(std::move(copia));
    else
        hecho = co_await isar.restaurarCopiaDeSeguridadv1NotDeleteAll(std::move(copia));
    co_return hecho;
}

}  // namespace

screenCopiasDeSeguridad::screenCopiasDeSeguridad(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    barra_ = new BarraSuperior(this);
    QAbstractButton* crearBoton = botonTexto(QStringLiteral("Crear Copia de Seguridad."),
                                             [this] { iniciarSinEsperar(crear()); }, nullptr);
    crearBoton->setIcon(iconoDe(QStringLiteral("add_circle"), 22, colorArgb(kVerdeMarca)));
    barra_->agregarAccion(crearBoton);

    const PaginaDesplazable pagina = crearPaginaDesplazable(this, QMargins(16, 8, 16, 24), 10);
    desplazable_ = pagina.area;
    lista_ = pagina.contenido;
    filas_ = pagina.columna;
    aviso_ = new QLabel(lista_);
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->hide();
    filas_->addWidget(aviso_);
    filas_->addStretch(1);
    esperandoLista_ = new PantallaCargando(desplazable_, 0);
    esperandoLista_->fijarVisible(true);
    cargando_ = new PantallaCargando(this, 50);
    primeraLista_.start();

    const ProviderSystem* s = puertosPantallas().sistema;
    uid_ = s ? s->userConfig.idFirebase.value_or("") : std::string();
    if (uid_.empty()) {
        estado_ = Estado::sinConexion;
        terminarEspera();
    } else {
        suscripcion_ = puertosPantallas()
                           .nube()
                           .coleccion("user/" + uid_ + "/CopiaSeguridad")
                           .escuchar([this](const plugins::InstantaneaConsulta& i) { alCambiar(i); },
                                     [this](const plugins::ErrorNube&) { alFallar(); });
    }
    dibujar();
}

screenCopiasDeSeguridad::~screenCopiasDeSeguridad() {
    suscripcion_.cancelar();
    terminarEspera();
}

void screenCopiasDeSeguridad::terminarEspera() {
    if (primeraListaTerminada_) return;
    primeraListaTerminada_ = true;
    primeraLista_.finish();
}

void screenCopiasDeSeguridad::alCambiar(const plugins::InstantaneaConsulta& instantanea) {
    listado_ = std::make_shared<const std::vector<plugins::InstantaneaDocumento>>(instantanea.documentos);
    estado_ = Estado::lista;
    terminarEspera();
    dibujar();
}

void screenCopiasDeSeguridad::alFallar() {
    estado_ = Estado::errorCarga;
    terminarEspera();
    dibujar();
}

QStringList screenCopiasDeSeguridad::titulos() const {
    QStringList t;
    if (estado_ != Estado::lista) return t;
    for (const auto& d : documentos()) t << textoUtf8(copias::tituloCopia(d.datos));
    return t;
}

void screenCopiasDeSeguridad::dibujar() {
    // Everything but the notice and the final stretch is a card of the previous listing.
    while (filas_->count() > 2) {
        QLayoutItem* item = filas_->takeAt(1);
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    esperandoLista_->fijarVisible(estado_ == Estado::esperando);
    const bool oscuro = temaOscuroActual();
    aviso_->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; padding: 24px;").arg(colorTextoTema(oscuro).name()));
    aviso_->setVisible(estado_ == Estado::sinConexion || estado_ == Estado::errorCarga);
    aviso_->setText(estado_ == Estado::sinConexion ? QStringLiteral("Error de conexión")
                                                   : QStringLiteral("Error al cargar los datos"));
    if (estado_ != Estado::lista) return;
    int posicion = 1;
    for (const plugins::InstantaneaDocumento& d : documentos()) {
        auto* tarjeta = new QWidget;
        tarjeta->setObjectName(QStringLiteral("tarjetaCopia"));
        tarjeta->setAccessibleName(textoUtf8(copias::tituloCopia(d.datos)));
        // Enter and Space open the restore choice, as the card's restore icon does; Tab
        // also reaches both icons.
        tarjetaConTeclado(tarjeta, [this, listado = listado_, &d] { pedirRestaurar(d); });
        tarjeta->setAttribute(Qt::WA_StyledBackground);
        tarjeta->setStyleSheet(QStringLiteral("#tarjetaCopia { background: %1; border-radius: 12px; }")
                                   .arg(colorArgb(colores::cajaDelTema(oscuro)).name()));
        auto* fila = new QHBoxLayout(tarjeta);
        fila->setContentsMargins(8, 8, 8, 8);
        fila->addWidget(botonIcono(QStringLiteral("delete"), QColor(0xD3, 0x2F, 0x2F), QStringLiteral("Eliminar"),
                                   [this, id = d.id] { pedirEliminar(id); }));
        auto* textos = new QVBoxLayout;
        auto* titulo = new QLabel(textoUtf8(copias::tituloCopia(d.datos)));
        titulo->setTextFormat(Qt::PlainText);
        titulo->setStyleSheet(
            QStringLiteral("color: %1; font-size: 16px; font-weight: 600;").arg(colorTextoTema(oscuro).name()));
        textos->addWidget(titulo);
        if (!copias::esFormatoActual(d.datos)) {
            auto* etiqueta = new QLabel(QStringLiteral("Version Antigua: v1"));
            etiqueta->setStyleSheet(QStringLiteral("background: %1; color: black; border-radius: 6px; padding: 2px 8px;")
                                        .arg(colorArgb(colores::amarilloPausa).name()));
            textos->addWidget(etiqueta, 0, Qt::AlignLeft);
        }
        fila->addLayout(textos, 1);
        // The card names its document; it is the listing's, which every change redraws.
        fila->addWidget(botonIcono(QStringLiteral("cloud_download"), colorArgb(kVerdeMarca), QStringLiteral("Restaurar"),
                                   [this, listado = listado_, &d] { pedirRestaurar(d); }));
        filas_->insertWidget(posicion++, tarjeta);
    }
}

void screenCopiasDeSeguridad::fijarOcupado(bool ocupado) {
    ocupado_ = ocupado;
    cargando_->fijarVisible(ocupado);
}

QCoro::Task<> screenCopiasDeSeguridad::crear() {
    if (ocupado_) co_return;
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    // Before the first listing the count is unknown: wait for it, so the limit holds.
    if (!primeraListaTerminada_) co_await primeraLista_.future();
    if (!viva) co_return;
    if (estado_ == Estado::lista && !copias::cabeOtra(documentos().size())) {
        fijarOcupado(false);
        iniciarSinEsperar(showMyDialog(QStringLiteral("No se pueden crear más de 7 copias de seguridad por usuario."), this,
                                       QStringLiteral("Copias de seguridad ")));
        co_return;
    }
    bool creada = false;
    try {
        creada = co_await puertosPantallas().isar().crearCopiaDeSeguridad(sistemaPantallas());
    } catch (const std::exception&) {
        creada = false;
    }
    if (!viva) co_return;
    fijarOcupado(false);
    if (!creada) MostrarAlerta::error(this, QStringLiteral("No se pudo crear la copia de seguridad."));
}

void screenCopiasDeSeguridad::pedirEliminar(const std::string& idDocumento) {
    const std::string ruta = "user/" + uid_ + "/CopiaSeguridad/" + idDocumento;
    QPointer<screenCopiasDeSeguridad> viva(this);
    confirmar(this, QStringLiteral("Eliminar"),
              QStringLiteral("Estás a punto de eliminar esta copia de seguridad al dar clic en aceptar no habrá forma "
                             "de recuperarla."),
              EfectoPrincipal::destructivo, [viva, ruta](std::shared_ptr<QPointer<DialogoEnVentana>> dialogo) {
                  if (!viva || viva->ocupado_) return;
                  // Not waited for: the card goes through the live listing.
                  iniciarSinEsperar(viva->eliminarDocumento(ruta));
                  if (*dialogo) (*dialogo)->cerrarSinValor();
              });
}

QCoro::Task<> screenCopiasDeSeguridad::eliminarDocumento(std::string ruta) {
    QPointer<QWidget> viva(this);
    bool eliminado = true;
    try {
        co_await puertosPantallas().nube().documento(ruta).eliminar();
    } catch (const std::exception&) {
        eliminado = false;
    }
    if (!eliminado) MostrarAlerta::error(viva, QStringLiteral("No se pudo eliminar la copia de seguridad."));
}

void screenCopiasDeSeguridad::pedirRestaurar(const plugins::InstantaneaDocumento& documento) {
    // The document as the list held it when its card was drawn: the listing's own when it
    // is one of them (the listing stays alive with it), else a copy.
    DocumentoCompartido datos;
    for (const plugins::InstantaneaDocumento& d : *listado_)
        if (&d == &documento) datos = DocumentoCompartido(listado_, &d.datos);
    if (!datos) datos = std::make_shared<const Mapa>(documento.datos);
    std::vector<std::unique_ptr<QWidget>> controles;
    controles.emplace_back(textoDialogo(QStringLiteral("Restaurar Copia de seguridad y ELIMINAR datos del dispositivo.")));
    controles.emplace_back(new ZilQ_BotonTexto([this, datos] { confirmarRestauracion(datos, Antes::vaciar); },
                                               QStringLiteral("Copia + (Eliminar)"), Margenes{0, 10, 0, 0}));
    controles.emplace_back(textoDialogo(QStringLiteral("Restaurar Copia de seguridad y CONSERVAR datos del dispositivo.")));
    controles.emplace_back(new ZilQ_BotonTexto([this, datos] { confirmarRestauracion(datos, Antes::conservar); },
                                               QStringLiteral("Copia + (Conservar)"), Margenes{}));
    auto eleccion = std::make_unique<ZilQ_DialogCancel>(std::move(controles));
    eleccion_ = eleccion.get();
    mostrarEnVentana(this, std::move(eleccion));
}

void screenCopiasDeSeguridad::confirmarRestauracion(DocumentoCompartido documento, Antes antes) {
    const bool vaciar = antes == Antes::vaciar;
    const QString titulo = vaciar ? QStringLiteral("Copia + (Eliminar)") : QStringLiteral("Copia + (Conservar)");
    const QString mensaje =
        vaciar ? textoUtf8(copias::restauracionPara(*documento, antes).avisoVaciado)
               : QStringLiteral("Al dar clic en aceptar los datos guardados en este dispositivo se conservaran y se "
                                "agregaran los de la copia en la nube.");
    QPointer<screenCopiasDeSeguridad> viva(this);
    confirmar(this, titulo, mensaje, vaciar ? EfectoPrincipal::destructivo : EfectoPrincipal::reversible,
              [viva, documento, antes](std::shared_ptr<QPointer<DialogoEnVentana>> dialogo) {
                  if (!viva || viva->ocupado_) return;
                  iniciarSinEsperar(viva->restaurar(documento, antes, dialogo));
              });
}

QCoro::Task<> screenCopiasDeSeguridad::restaurar(DocumentoCompartido documento, Antes antes,
                                                 std::shared_ptr<QPointer<DialogoEnVentana>> confirmacion) {
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    const copias::Restauracion r = copias::restauracionPara(*documento, antes);
    const bool hecho = co_await ejecutar(r, documento);
    if (!viva) co_return;
    fijarOcupado(false);
    if (!hecho) {
        // Above the confirmation, which stays open with the choice under it.
        iniciarSinEsperar(MostrarDialogo::error(this, QStringLiteral("Error al restaurar copia de seguridad")));
        co_return;
    }
    if (*confirmacion) (*confirmacion)->cerrarSinValor();
    if (eleccion_) eleccion_->cerrarSinValor();
    // The bar belongs to the window: it shows over the shell this screen returns to.
    if (r.mensajeExito) MostrarAlerta::exito(this, textoUtf8(*r.mensajeExito));
    cerrarPantalla(this);
}

void screenCopiasDeSeguridad::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    barra_->setGeometry(0, 0, width(), BarraSuperior::kAlto);
    desplazable_->setGeometry(0, BarraSuperior::kAlto, width(), height() - BarraSuperior::kAlto);
    // The cards stay at most 720 wide, centred.
    const int margen = qMax(16, (width() - 720) / 2);
    filas_->setContentsMargins(margen, 8, margen, 24);
}

}  // namespace ralvenix
