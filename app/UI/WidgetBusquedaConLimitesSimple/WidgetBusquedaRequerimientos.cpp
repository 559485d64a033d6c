#include "UI/WidgetBusquedaConLimitesSimple/WidgetBusquedaRequerimientos.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/ChipTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/WidgetBusquedaConLimitesSimple/TextosFilasCatalogo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

ListaPaginada::Forma formaRequerimientos() {
    ListaPaginada::Forma f;
    f.titulo = QStringLiteral("Lista Requerimientos");
    f.subtitulo = QStringLiteral("Listado de requerimientos nutricionales");
    f.pista = QStringLiteral("Buscar requerimiento");
    f.buscadorDelKit = false;
    f.anchoBuscador = 350;
    f.encabezados = {QStringLiteral("NOMBRE"), QStringLiteral("TIPO"), QStringLiteral("RESTRICCIONES"),
                     QStringLiteral("ACTUALIZACIÓN")};
    f.proporciones = {3, 2, 2, 2, 3};
    f.anchoEncabezados = 850;
    f.anchoFilasEnLinea = 850;
    f.tituloEliminar = QStringLiteral("Eliminar requerimiento");
    return f;
}

std::shared_ptr<FirestoreServiceRequerimientos>& conPaginadorReq(std::shared_ptr<FirestoreServiceRequerimientos>& s) {
    if (!s) s = std::make_shared<FirestoreServiceRequerimientos>();
    return s;
}

QString textoQt(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<int>(t.size())); }

}  // namespace

WidgetBusquedaRequerimientos::WidgetBusquedaRequerimientos(Editar editar,
                                                           std::shared_ptr<FirestoreServiceRequerimientos> service,
                                                           QWidget* padre)
    : ListaPaginada(formaRequerimientos(), conPaginadorReq(service), padre),
      service_(std::move(service)),
      editar_(std::move(editar)) {
    iniciarSinEsperar(cargaInicial());
}

QCoro::Task<> WidgetBusquedaRequerimientos::editarFila(std::size_t i) {
    if (i >= service_->items().size() || !editar_) co_return;
    GuardiaPantalla viva(this);
    const bool guardado = co_await editar_(service_->items()[i]);
    if (viva && guardado) co_await recargar();
}

QWidget* WidgetBusquedaRequerimientos::crearFila(std::size_t i, bool enLinea) {
    const ModeloRequerimiento& r = service_->items()[i];
    QFrame* fila = marcoFila();
    const std::string uid = r.uid, nombre = r.nombre;
    QAbstractButton* editarBoton = botonFila(QStringLiteral("Editar"), MostrarAlerta::kVerde, QStringLiteral("edit"),
                                            [this, i] { iniciarSinEsperar(editarFila(i)); });
    QAbstractButton* eliminarBoton = botonFila(QStringLiteral("Eliminar"), MostrarAlerta::kRojo, QStringLiteral("delete"),
                                              [this, uid, nombre] { iniciarSinEsperar(eliminar(uid, nombre)); });
    const QString tipo = textoQt(nombreValor(r.tipoModelo));
    const QString restricciones = QString::number(r.restricciones.size());
    if (enLinea) {
        colocarEnColumnas(fila, {celda(QString::fromStdString(r.nombre), 14, 600), celda(tipo), celda(restricciones),
                                 celda(QString::fromStdString(listasCatalogo::fechaDeFila(r.fechaActualizacion))),
                                 celdaBotones({editarBoton, eliminarBoton})});
    } else {
        auto* l = new QVBoxLayout(fila);
        l->setContentsMargins(12, 10, 12, 10);
        l->setSpacing(4);
        l->addWidget(celda(QString::fromStdString(r.nombre), 15, 700));
        QLabel* descripcion = celda(QString::fromStdString(r.descripcion), 13, 400, true);
        descripcion->setMaximumHeight(descripcion->fontMetrics().lineSpacing() * 2 + 4);
        l->addWidget(descripcion);
        auto* chips = new QHBoxLayout;
        const QColor colorChip = oscuro() ? QColor(0x9F, 0xA8, 0xDA) : QColor(0x3F, 0x51, 0xB5);
        auto* chipTipo = new ChipTexto(QStringLiteral("category"));
        chipTipo->fijarTexto(tipo, colorChip);
        auto* chipCuenta = new ChipTexto(QStringLiteral("checklist"));
        chipCuenta->fijarTexto(restricciones + QStringLiteral(" restricciones"), colorChip);
        chips->addWidget(chipTipo);
        chips->addWidget(chipCuenta);
        chips->addStretch(1);
        l->addLayout(chips);
        auto* botones = new QHBoxLayout;
        botones->addWidget(editarBoton, 1);
        botones->addWidget(eliminarBoton, 1);
        l->addLayout(botones);
    }
    return fila;
}

}  // namespace ralvenix
