#include "base/Consola.h"
#include "pantallas/PantallaActualizarDatos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "ModelosFirebase/Debug/DebugCambios.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

constexpr int kAnchoVentanaTarjetasFijas = 900;
constexpr int kAnchoTarjeta = 350;

QLabel* texto(const QString& t, const QString& estilo, QWidget* padre) {
    auto* l = new QLabel(t, padre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(estilo);
    return l;
}

}  // namespace

PantallaActualizarDatos::PantallaActualizarDatos(int alimentosPendientes, int requerimientosPendientes, QWidget* padre)
    : QWidget(padre), alimentos_(alimentosPendientes), requerimientos_(requerimientosPendientes) {
    setAutoFillBackground(true);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* contenido = new QWidget;
    auto* c = new QVBoxLayout(contenido);
    c->setContentsMargins(24, 32, 24, 32);
    c->setSpacing(16);
    c->addStretch(1);

    auto* insignia = new QLabel(contenido);
    insignia->setFixedSize(88, 88);
    insignia->setAlignment(Qt::AlignCenter);
    insignia->setPixmap(pixmapIcono(QStringLiteral("update"), 48, Qt::white, 2.0));
    insignia->setStyleSheet(QStringLiteral("background: #FF9800; border-radius: 44px;"));
    c->addWidget(insignia, 0, Qt::AlignHCenter);

    auto* titulo = new QPushButton(QStringLiteral("Actualización Disponible"), contenido);
    titulo->setFlat(true);
    titulo->setStyleSheet(
        QStringLiteral("QPushButton { font-size: 26px; font-weight: 700; border: none; "
                       "background: transparent; color: palette(window-text); }"));
    connect(titulo, &QPushButton::clicked, this, [this] { iniciarSinEsperar(imprimirCambios()); });
    c->addWidget(titulo, 0, Qt::AlignHCenter);
    auto* sub = texto(QStringLiteral("Se encontraron nuevos datos disponibles para sincronizar con tu dispositivo."),
                      QStringLiteral("font-size: 15px;"), contenido);
    sub->setAlignment(Qt::AlignCenter);
    c->addWidget(sub);
    textos_.push_back(sub);

    const int total = alimentos_ + requerimientos_;
    auto* caja = new QWidget(contenido);
    caja->setObjectName(QStringLiteral("cajaAzul"));
    caja->setAttribute(Qt::WA_StyledBackground);
    caja->setStyleSheet(QStringLiteral("#cajaAzul { background: #E3F2FD; border-radius: 12px; }"));
    auto* cc = new QVBoxLayout(caja);
    resumen_ = texto(QString::number(total) + QStringLiteral(" elementos pendientes"),
                     QStringLiteral("font-size: 20px; font-weight: 700; color: #0D47A1;"), caja);
    resumen_->setAlignment(Qt::AlignCenter);
    cc->addWidget(resumen_);
    auto* linea = texto(QStringLiteral("La actualización descargará alimentos y requerimientos nuevos."),
                        QStringLiteral("color: #1565C0;"), caja);
    linea->setAlignment(Qt::AlignCenter);
    cc->addWidget(linea);
    c->addWidget(caja);

    struct Datos {
        const char* titulo;
        const char* icono;
        const char* color;
        int cuenta;
    };
    const Datos datos[2] = {{"Alimentos", "grass", "#4CAF50", alimentos_},
                            {"Requerimientos", "checklist", "#FF9800", requerimientos_}};
    auto* zonaTarjetas = new QWidget(contenido);
    rejilla_ = new QGridLayout(zonaTarjetas);
    rejilla_->setContentsMargins(0, 0, 0, 0);
    rejilla_->setSpacing(16);
    for (int i = 0; i < 2; ++i) {
        auto* t = new QWidget(zonaTarjetas);
        t->setObjectName(QStringLiteral("tarjeta"));
        t->setAttribute(Qt::WA_StyledBackground);
        t->setStyleSheet(QStringLiteral("#tarjeta { border: 2px solid %1; border-radius: 12px; }").arg(datos[i].color));
        auto* tc = new QVBoxLayout(t);
        auto* cabeza = new QHBoxLayout;
        cabeza->addWidget(new EtiquetaIcono(QString::fromUtf8(datos[i].icono), 28, QColor(datos[i].color), t));
        auto* nombre = texto(QString::fromUtf8(datos[i].titulo),
                             QStringLiteral("font-size: 17px; font-weight: 700; color: %1;").arg(datos[i].color), t);
        cabeza->addWidget(nombre, 1);
        tc->addLayout(cabeza);
        cuentas_[i] = texto(QString::number(datos[i].cuenta) + QStringLiteral(" pendientes"),
                            QStringLiteral("font-size: 15px;"), t);
        textos_.push_back(cuentas_[i]);
        tc->addWidget(cuentas_[i]);
        auto* barra = new QProgressBar(t);
        barra->setTextVisible(false);
        barra->setRange(0, 1000);
        llenado_[i] = total == 0 ? 0.0 : static_cast<double>(datos[i].cuenta) / total;
        barra->setValue(static_cast<int>(llenado_[i] * 1000));
        barra->setFixedHeight(8);
        barra->setStyleSheet(QStringLiteral("QProgressBar { background: #E0E0E0; border: none; border-radius: 4px; }"
                                            "QProgressBar::chunk { background: %1; border-radius: 4px; }")
                                 .arg(datos[i].color));
        tc->addWidget(barra);
        tarjetas_[i] = t;
    }
    c->addWidget(zonaTarjetas);

    auto* gris = new QWidget(contenido);
    gris->setObjectName(QStringLiteral("cajaGris"));
    gris->setAttribute(Qt::WA_StyledBackground);
    gris->setStyleSheet(QStringLiteral("#cajaGris { background: #EEEEEE; border-radius: 12px; }"));
    auto* gf = new QHBoxLayout(gris);
    gf->addWidget(new EtiquetaIcono(QStringLiteral("info"), 24, QColor(0x61, 0x61, 0x61), gris), 0, Qt::AlignTop);
    gf->addWidget(texto(QStringLiteral("La sincronización actualizará la base de datos local con los cambios más "
                                       "recientes disponibles en el servidor."),
                        QStringLiteral("color: #424242;"), gris),
                  1);
    c->addWidget(gris);

    OpcionesBotonSimple o;
    o.colorFondo = kVerdeMarca;
    o.colorText = 0xFFFFFFFF;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = QStringLiteral("download");
    o.paddingLeft = 12;
    o.paddingRight = 20;
    o.fontWeight = 600;
    boton_ =
        new BotonSimple([this] { iniciarSinEsperar(actualizar()); }, QStringLiteral("Actualizar Datos"), o, contenido);
    c->addWidget(boton_, 0, Qt::AlignRight);
    c->addStretch(1);
    contenido->setMaximumWidth(kAnchoTarjeta * 2 + 16 + 48);
    auto* envoltura = new QWidget;
    auto* ce = new QHBoxLayout(envoltura);
    ce->addWidget(contenido);
    area->setWidget(envoltura);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(area);

    cargando_ = new PantallaCargando(this, 50, Qt::white);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    colocarTarjetas();
}

bool PantallaActualizarDatos::ocupado() const { return cargando_->isVisible(); }

int PantallaActualizarDatos::anchoTarjetas() const { return tarjetas_[0]->width(); }

QString PantallaActualizarDatos::textoResumen() const { return resumen_->text(); }

std::pair<QString, double> PantallaActualizarDatos::tarjeta(int i) const { return {cuentas_[i]->text(), llenado_[i]}; }

void PantallaActualizarDatos::aplicarTema(bool oscuro) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFondoPagina(oscuro));
    setPalette(p);
    for (QLabel* l : textos_)
        l->setStyleSheet(l->styleSheet().section(QLatin1String("color:"), 0, 0) +
                         QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name()));
}

void PantallaActualizarDatos::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    colocarTarjetas();
}

void PantallaActualizarDatos::colocarTarjetas() {
    const QWidget* ventana = window();
    const bool fijas = ventana && ventana->width() > kAnchoVentanaTarjetasFijas;
    for (int i = 0; i < 2; ++i) {
        rejilla_->removeWidget(tarjetas_[i]);
        if (fijas) {
            tarjetas_[i]->setFixedWidth(kAnchoTarjeta);
            rejilla_->addWidget(tarjetas_[i], 0, i);
        } else {
            tarjetas_[i]->setMinimumWidth(0);
            tarjetas_[i]->setMaximumWidth(QWIDGETSIZE_MAX);
            rejilla_->addWidget(tarjetas_[i], i, 0);
        }
    }
}

QCoro::Task<> PantallaActualizarDatos::actualizar() {
    cargando_->fijarVisible(true);
    GuardiaPantalla viva(this);
    ProviderSystem& sistema = sistemaPantallas();
    const ModeloRespuestaProceso r = co_await catalogos::aplicarCambiosCatalogo(sistema.alimentosPendientes, sistema.requerimientosPendientes);
    if (r.estado == enumEstadoRespuesta::aceptada) {
        sistema.alimentosPendientes = {};
        sistema.requerimientosPendientes = {};
        MostrarAlerta::exito(viva ? this : nullptr, QStringLiteral("Datos actualizados correctamente"));
        sistema.notificar();  // the shell drops this panel
    } else {
        MostrarAlerta::error(viva ? this : nullptr,
                             QStringLiteral("Error al actualizar datos: ") + QString::fromStdString(r.mensaje));
    }
    if (viva) cargando_->fijarVisible(false);
}

QCoro::Task<> PantallaActualizarDatos::imprimirCambios() {
    const ProviderSystem& sistema = sistemaPantallas();
    const auto alimentos = sistema.alimentosPendientes;
    const auto requerimientos = sistema.requerimientosPendientes;
    for (const ModeloAlimentoBase& pendiente : alimentos) {
        const auto local = co_await puertosPantallas().isar().obtenerAlimentoPorUid(pendiente.uid);
        if (!local)
            escribirEnConsola("El alimento \"" + pendiente.nombre + "\" no existe localmente.");
        else
            DebugCambios::imprimirAlimento(pendiente, *local);
    }
    for (const ModeloRequerimiento& pendiente : requerimientos) {
        const auto local = co_await puertosPantallas().isar().obtenerRequerimientoPorUid(pendiente.uid);
        DebugCambios::imprimirRequerimiento(pendiente, local);
    }
}

}  // namespace ralvenix
