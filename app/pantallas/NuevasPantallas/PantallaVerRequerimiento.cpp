#include "pantallas/NuevasPantallas/PantallaVerRequerimiento.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/LineasRestriccion.h"

namespace ralvenix {
namespace {

QString utf8Visor(const std::string& t) { return QString::fromStdString(t); }

QWidget* teselaFecha(const QString& icono, const QString& etiqueta, const FechaHora& fecha, bool oscuro) {
    auto* tesela = new QWidget;
    tesela->setObjectName(QStringLiteral("teselaFecha"));
    hacerCaja(tesela, oscuro ? QColor(0x2C, 0x32, 0x39) : QColor(0xF1, 0xF5, 0xF9), 12, false);
    auto* fila = new QHBoxLayout(tesela);
    fila->setContentsMargins(12, 10, 12, 10);
    fila->addWidget(new EtiquetaIcono(icono, 22, QColor(0x2E, 0x7D, 0x32)));
    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    textos->addWidget(etiquetaPlana(etiqueta, QStringLiteral("color: %1; font-size: 12px;")
                                                  .arg(textoSecundarioCatalogo(oscuro).name())));
    textos->addWidget(etiquetaPlana(utf8Visor(catalogos::textoFechaDia(fecha)),
                                    QStringLiteral("color: %1; font-size: 15px; font-weight: 600;")
                                        .arg(textoCatalogo(oscuro).name())));
    fila->addLayout(textos, 1);
    return tesela;
}

QWidget* cajaDeRestriccion(const catalogos::CajaRestriccion& c, bool oscuro) {
    auto* caja = new QWidget;
    caja->setObjectName(QStringLiteral("cajaLimite"));
    const QColor fondo = c.optimo ? (oscuro ? QColor(0x4E, 0x34, 0x1A) : QColor(0xFF, 0xF3, 0xE0))
                                  : (oscuro ? QColor(0x37, 0x3D, 0x44) : QColor(0xF1, 0xF3, 0xF5));
    hacerCaja(caja, fondo, 10, false);
    auto* columna = new QVBoxLayout(caja);
    columna->setContentsMargins(12, 8, 12, 8);
    columna->setSpacing(2);
    const QString color = textoCatalogo(oscuro).name();
    columna->addWidget(etiquetaPlana(utf8Visor(c.titulo), QStringLiteral("color: %1; font-weight: 700;").arg(color)));
    for (const std::string& l : c.lineas)
        columna->addWidget(etiquetaPlana(utf8Visor(l), QStringLiteral("color: %1; font-size: 13px;").arg(color)));
    return caja;
}

}  // namespace

PantallaVerRequerimiento::PantallaVerRequerimiento(ModeloRequerimiento requerimiento, QWidget* padre)
    : QWidget(padre), requerimiento_(std::move(requerimiento)) {
    setAutoFillBackground(true);
    const bool oscuro = temaOscuroActual();
    const ModeloRequerimiento& r = requerimiento_;
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);
    auto* barra = new BarraSuperior(this);
    auto* titulo = etiquetaPlana(utf8Visor(r.nombre), QStringLiteral("color: %1; font-size: 19px; font-weight: 700;")
                                                          .arg(textoCatalogo(oscuro).name()));
    barra->agregarAccion(titulo);
    exterior->addWidget(barra);

    auto* desplazable = new QScrollArea(this);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    exterior->addWidget(desplazable, 1);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("fondoVisor"));
    contenido->setStyleSheet(QStringLiteral("#fondoVisor { background: %1; }").arg(fondoCatalogo(oscuro).name()));
    auto* columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(20, 16, 20, 32);
    columna->setSpacing(18);

    auto* resumen = new QWidget;
    resumen->setObjectName(QStringLiteral("resumenRequerimiento"));
    hacerCaja(resumen, cajaCatalogo(oscuro));
    auto* cr = new QVBoxLayout(resumen);
    cr->setContentsMargins(20, 18, 20, 18);
    cr->setSpacing(10);
    auto* etiquetas = new QHBoxLayout;
    etiquetas->setSpacing(8);
    etiquetas->addWidget(etiquetaTinte(QString::fromUtf8(nombreValor(r.tipoGanado).data()), 0xFF2E7D32));
    etiquetas->addWidget(etiquetaTinte(QString::fromUtf8(nombreValor(r.tipoModelo).data()), 0xFF5C6BC0));
    etiquetas->addWidget(
        etiquetaTinte(QString::number(r.restricciones.size()) + QStringLiteral(" restricciones"), 0xFFEF6C00));
    etiquetas->addStretch(1);
    cr->addLayout(etiquetas);
    auto* nombre = etiquetaPlana(utf8Visor(r.nombre), QStringLiteral("color: %1; font-size: 26px; font-weight: 700;")
                                                          .arg(textoCatalogo(oscuro).name()));
    nombre->setWordWrap(true);
    cr->addWidget(nombre);
    auto* descripcion = etiquetaPlana(utf8Visor(catalogos::descripcionVisor(r.descripcion)),
                                      QStringLiteral("color: %1; font-size: 14px;").arg(textoSecundarioCatalogo(oscuro).name()));
    descripcion->setWordWrap(true);
    cr->addWidget(descripcion);
    auto* fechas = new QHBoxLayout;
    fechas->setSpacing(12);
    fechas->addWidget(teselaFecha(QStringLiteral("calendar_today"), QStringLiteral("Creación"), r.fechaCreacion, oscuro));
    fechas->addWidget(teselaFecha(QStringLiteral("update"), QStringLiteral("Actualización"), r.fechaActualizacion, oscuro));
    cr->addLayout(fechas);
    columna->addWidget(resumen);

    columna->addWidget(etiquetaPlana(QStringLiteral("Restricciones Nutricionales"),
                                     QStringLiteral("color: %1; font-size: 20px; font-weight: 700;")
                                         .arg(textoCatalogo(oscuro).name())));
    auto* rejilla = new QWidget;
    auto* flujo = new DisposicionFluida(rejilla, 20);
    for (const RestriccionNutricional& restriccion : r.restricciones) {
        const catalogos::TarjetaRestriccion t = catalogos::tarjetaRestriccion(restriccion);
        auto* tarjeta = new QWidget;
        tarjeta->setObjectName(QStringLiteral("tarjetaRestriccion"));
        tarjeta->setFixedWidth(kAnchoTarjeta);
        tarjeta->setMinimumHeight(320);
        hacerCaja(tarjeta, cajaCatalogo(oscuro), 14, false);
        auto* ct = new QVBoxLayout(tarjeta);
        ct->setContentsMargins(16, 14, 16, 14);
        ct->setSpacing(8);
        auto* nombreNutriente = etiquetaPlana(utf8Visor(t.titulo), QStringLiteral("color: %1; font-size: 16px; font-weight: 700;")
                                                                        .arg(textoCatalogo(oscuro).name()));
        nombreNutriente->setWordWrap(true);
        ct->addWidget(nombreNutriente);
        auto* marcas = new QHBoxLayout;
        marcas->addWidget(etiquetaTinte(utf8Visor(t.condicion), 0xFF1E88E5));
        if (t.inactiva) marcas->addWidget(etiquetaTinte(QStringLiteral("Inactivo"), 0xFFD32F2F));
        marcas->addStretch(1);
        ct->addLayout(marcas);
        for (const catalogos::CajaRestriccion& c : t.cajas) ct->addWidget(cajaDeRestriccion(c, oscuro));
        ct->addStretch(1);
        flujo->addWidget(tarjeta);
        tarjetas_.push_back(tarjeta);
    }
    columna->addWidget(rejilla);
    columna->addStretch(1);
    desplazable->setWidget(contenido);
}

std::vector<QStringList> PantallaVerRequerimiento::textosTarjetas() const {
    std::vector<QStringList> textos;
    for (QWidget* t : tarjetas_) {
        QStringList l;
        for (QLabel* e : t->findChildren<QLabel*>())
            if (!e->text().isEmpty() && !dynamic_cast<EtiquetaIcono*>(e)) l << e->text();
        textos.push_back(l);
    }
    return textos;
}

}  // namespace ralvenix
