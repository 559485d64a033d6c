#include "pantallas/pdf/VisorPdf.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>

#include "Extras/PantallaCargando.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/OyenteSesion.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "compartir/ICompartir.h"
#include "impresion/IImpresion.h"
#include "pantallas/pdf/DialogosVisorPdf.h"
#include "pantallas/pdf/EscrituraArchivo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

QColor colorTextoVisor() { return temaOscuroActual() ? QColor(Qt::white) : QColor(0x21, 0x21, 0x21); }

QLabel* etiquetaVisor(const QString& texto, int tamano, bool negrita) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: %3;")
                         .arg(colorTextoVisor().name())
                         .arg(tamano)
                         .arg(negrita ? 700 : 400));
    return l;
}

// The file written whole off the UI thread: none, or the reason it failed.
QCoro::Task<std::optional<QString>> escribirFueraDelHilo(QString ruta, QByteArray bytes) {
    auto trabajo = [ruta, bytes] { return escribirArchivoEntero(ruta, bytes); };
    auto fallo = co_await fueraDelHilo(trabajo);
    co_return fallo;
}

}  // namespace

VisorPdf::VisorPdf(ModeloVisorPdf modelo, ConstructorPdf constructor, QWidget* padre)
    : QWidget(padre), modelo_(std::move(modelo)), construir_(std::move(constructor)) {
    setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    // The title bar and its back control from the start, so no state traps the user.
    auto* barra = new BarraSuperior(this);
    barra->agregarTitulo(etiquetaVisor(modelo_.titulo, 19, true));
    if (modelo_.imprimirEnTitulo) {
        auto* boton = new QToolButton;
        boton->setIcon(iconoDe(QStringLiteral("print"), 24, colorTextoVisor()));
        boton->setIconSize({24, 24});
        boton->setAutoRaise(true);
        boton->setToolTip(QStringLiteral("Imprimir"));
        boton->setVisible(false);
        connect(boton, &QToolButton::clicked, this, [this] { imprimir(); });
        barra->agregarAccion(boton);
        imprimirTitulo_ = boton;
    }
    columna->addWidget(barra);

    auto* area = new QWidget;
    auto* capas = new QGridLayout(area);
    capas->setContentsMargins(0, 0, 0, 0);
    documento_ = new QPdfDocument(this);
    vista_ = new QPdfView(area);
    vista_->setDocument(documento_);
    vista_->setPageMode(QPdfView::PageMode::MultiPage);
    vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    vista_->setVisible(false);
    capas->addWidget(vista_, 0, 0);

    fallo_ = new QWidget;
    auto* columnaFallo = new QVBoxLayout(fallo_);
    columnaFallo->addStretch(1);
    textoFallo_ = etiquetaVisor(modelo_.textoFallo, 18, true);
    columnaFallo->addWidget(textoFallo_);
    motivoFallo_ = etiquetaVisor(QString(), 14, false);
    motivoFallo_->setVisible(false);
    columnaFallo->addWidget(motivoFallo_);
    columnaFallo->addStretch(1);
    fallo_->setVisible(false);
    capas->addWidget(fallo_, 0, 0);
    columna->addWidget(area, 1);
    progreso_ = new PantallaCargando(area, 0);

    botones_ = new QWidget;
    auto* fila = new QHBoxLayout(botones_);
    fila->setContentsMargins(10, 10, 10, 10);
    fila->setSpacing(10);
    if (modelo_.barraInferior) fila->addStretch(1);
    for (const auto& b : modelo_.botones) {
        OpcionesBotonSimple o;
        o.iconoIzquierdo = true;
        o.widgetIconoIzquierdo = b.icono;
        o.altura = 44;
        auto* boton = new BotonSimple([this, a = b.accion] { accion(a); }, b.texto, o);
        boton->setProperty("accionVisor", static_cast<int>(b.accion));
        fila->addWidget(boton);
    }
    fila->addStretch(1);
    botones_->setVisible(false);
    columna->addWidget(botones_);

    if (modelo_.reconstruirConSesion) oyenteSesion_ = std::make_unique<OyenteSesion>([this] { construir(); });
    construir();
}

VisorPdf::~VisorPdf() {
    // The view renders on a thread of its own from the document, which reads the buffer:
    // both go before the buffer does.
    delete vista_;
    delete documento_;
}

QString VisorPdf::textoFallo() const {
    return motivoFallo_->isVisibleTo(fallo_) ? textoFallo_->text() + "\n" + motivoFallo_->text() : textoFallo_->text();
}

QAbstractButton* VisorPdf::boton(AccionVisorPdf a) const {
    if (estado_ != Estado::documento) return nullptr;
    for (auto* b : botones_->findChildren<QAbstractButton*>())
        if (b->property("accionVisor").toInt() == static_cast<int>(a)) return b;
    return nullptr;
}

void VisorPdf::construir() { iniciarSinEsperar(construirDocumento(++generacion_)); }

QCoro::Task<> VisorPdf::construirDocumento(int generacion) {
    GuardiaPantalla viva(this);
    if (estado_ != Estado::documento) progreso_->fijarVisible(true);
    std::optional<QByteArray> bytes;
    QString motivo;
    try {
        bytes = co_await construir_();
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    // Only the newest build shows, whatever order they end in.
    if (!viva || generacion != generacion_) co_return;
    ++construcciones_;
    progreso_->fijarVisible(false);
    if (bytes)
        mostrarDocumento(std::move(*bytes));
    else
        mostrarFallo(motivo);
}

void VisorPdf::mostrarDocumento(QByteArray bytes) {
    bytes_ = std::move(bytes);
    documento_->close();
    buffer_.close();
    buffer_.setData(bytes_);
    buffer_.open(QIODevice::ReadOnly);
    documento_->load(&buffer_);
    estado_ = Estado::documento;
    fallo_->setVisible(false);
    vista_->setVisible(true);
    botones_->setVisible(true);
    if (imprimirTitulo_) imprimirTitulo_->setVisible(true);
}

void VisorPdf::mostrarFallo(const QString& motivo) {
    if (estado_ == Estado::documento) {
        // A rebuild that failed leaves the document shown; the reason goes to a bar.
        MostrarAlerta::error(this, motivo);
        return;
    }
    estado_ = Estado::fallido;
    motivoFallo_->setText(motivo);
    motivoFallo_->setVisible(modelo_.mostrarMotivoFallo && !motivo.isEmpty());
    fallo_->setVisible(true);
}

void VisorPdf::accion(AccionVisorPdf a) {
    switch (a) {
        case AccionVisorPdf::exportar: iniciarSinEsperar(exportar()); break;
        case AccionVisorPdf::guardar: iniciarSinEsperar(guardar()); break;
        case AccionVisorPdf::compartir: iniciarSinEsperar(compartir()); break;
        case AccionVisorPdf::imprimir: imprimir(); break;
    }
}

QCoro::Task<> VisorPdf::guardar() {
    GuardiaPantalla viva(this);
    // Never over another file: a second diet's report must not replace the first one's.
    auto trabajo = [carpeta = dialogosVisorPdf().carpetaDocumentos(), nombre = modelo_.nombreArchivo,
                    bytes = bytes_] { return escribirArchivoNuevo(carpeta, nombre, bytes); };
    const ArchivoNuevo escrito = co_await fueraDelHilo(trabajo);
    if (!viva) co_return;
    if (escrito.fallo)
        MostrarAlerta::error(this, *escrito.fallo);
    else
        MostrarAlerta::barra(this, QStringLiteral("Guardado en: ") + escrito.ruta);
}

QCoro::Task<> VisorPdf::exportar() {
    GuardiaPantalla viva(this);
    QString ruta = dialogosVisorPdf().elegirRutaGuardar(this, QStringLiteral("Guardar reporte de Ralvenix"),
                                                        QStringLiteral("reporte_ralvenix.pdf"));
    if (ruta.isEmpty() || !viva) co_return;
    if (!ruta.toLower().endsWith(QStringLiteral(".pdf"))) ruta += QStringLiteral(".pdf");
    const auto fallo = co_await escribirFueraDelHilo(ruta, bytes_);
    if (!viva) co_return;
    if (fallo) {
        MostrarAlerta::error(this, *fallo);
        co_return;
    }
    const auto& lanzador = puertosPantallas().lanzador;
    if (!lanzador || !lanzador->abrir(QUrl::fromLocalFile(ruta).toString())) {
        MostrarAlerta::error(this, QStringLiteral("No se pudo abrir el PDF exportado: ") + ruta);
        co_return;
    }
    MostrarAlerta::barra(this, QStringLiteral("PDF exportado en: ") + ruta);
}

QCoro::Task<> VisorPdf::compartir() {
    GuardiaPantalla viva(this);
    const auto servicio = puertosPantallas().compartir;
    if (!servicio) {
        MostrarAlerta::error(this, QStringLiteral("No se puede compartir en este equipo."));
        co_return;
    }
    plugins::ResultadoCompartir r;
    if (modelo_.compartirEnMemoria) {
        r = servicio->compartirDatos(bytes_, QStringLiteral("application/pdf"));
    } else {
        const QString ruta = QDir(dialogosVisorPdf().carpetaTemporal()).filePath(modelo_.nombreArchivo);
        const auto fallo = co_await escribirFueraDelHilo(ruta, bytes_);
        if (!viva) co_return;
        if (fallo) {
            MostrarAlerta::error(this, *fallo);
            co_return;
        }
        r = servicio->compartirArchivos({ruta});
    }
    if (viva && r.estado == plugins::ResultadoCompartir::Estado::fallido) MostrarAlerta::error(this, r.detalle);
}

void VisorPdf::imprimir() {
    const auto servicio = puertosPantallas().impresion;
    if (!servicio) {
        MostrarAlerta::error(this, QStringLiteral("No se puede imprimir en este equipo."));
        return;
    }
    const auto r = servicio->imprimirPdf(bytes_, QStringLiteral("Document"));
    if (r.estado == plugins::ResultadoImpresion::Estado::fallido) MostrarAlerta::error(this, r.error);
}

}  // namespace ralvenix
