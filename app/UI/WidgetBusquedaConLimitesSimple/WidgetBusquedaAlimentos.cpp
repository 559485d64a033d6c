#include "UI/WidgetBusquedaConLimitesSimple/WidgetBusquedaAlimentos.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/WidgetBusquedaConLimitesSimple/TextosFilasCatalogo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

ListaPaginada::Forma formaAlimentos() {
    ListaPaginada::Forma f;
    f.titulo = QStringLiteral("Lista Alimentos");
    f.subtitulo = QStringLiteral("Listado de alimentos disponibles");
    f.pista = QStringLiteral("Buscar alimento");
    f.buscadorDelKit = true;
    f.anchoBuscador = 300;
    f.encabezados = {QStringLiteral("NOMBRE"), QStringLiteral("TIPOS"), QStringLiteral("ACTUALIZACIÓN"),
                     QStringLiteral("OPCIONES")};
    f.proporciones = {3, 3, 2, 2};
    f.anchoEncabezados = 777;
    f.anchoFilasEnLinea = 848;
    f.tituloEliminar = QStringLiteral("Eliminar alimento");
    return f;
}

std::shared_ptr<FirestoreServiceAlimentos>& conPaginador(std::shared_ptr<FirestoreServiceAlimentos>& s) {
    if (!s) s = std::make_shared<FirestoreServiceAlimentos>();
    return s;
}

QString qt(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

WidgetBusquedaAlimentos::WidgetBusquedaAlimentos(Editar editar, std::shared_ptr<FirestoreServiceAlimentos> service,
                                                 QWidget* padre)
    : ListaPaginada(formaAlimentos(), conPaginador(service), padre),
      service_(std::move(service)),
      editar_(std::move(editar)) {
    iniciarSinEsperar(cargaInicial());
}

QCoro::Task<> WidgetBusquedaAlimentos::editarFila(std::size_t i) {
    if (i >= service_->items().size() || !editar_) co_return;
    GuardiaPantalla viva(this);
    const bool guardado = co_await editar_(service_->items()[i]);
    if (viva && guardado) co_await recargar();
}

QWidget* WidgetBusquedaAlimentos::crearFila(std::size_t i, bool enLinea) {
    const ModeloAlimentoBase& a = service_->items()[i];
    QFrame* fila = marcoFila();
    const std::string uid = a.uid, nombre = a.nombre;
    QAbstractButton* eliminarBoton = botonFila(QStringLiteral("Eliminar"), MostrarAlerta::kRojo, QStringLiteral("delete"),
                                              [this, uid, nombre] { iniciarSinEsperar(eliminar(uid, nombre)); });
    QAbstractButton* editarBoton = botonFila(QStringLiteral("Editar"), MostrarAlerta::kVerde, QStringLiteral("edit"),
                                            [this, i] { iniciarSinEsperar(editarFila(i)); });
    const QString tipos = qt(listasCatalogo::unidos(a.tipos));
    const QString fecha = qt(listasCatalogo::fechaDeFila(a.fechaActualizacion));
    if (enLinea) {
        colocarEnColumnas(fila, {celda(qt(listasCatalogo::nombreConFracciones(a)), 14, 600), celda(tipos), celda(fecha),
                                 celdaBotones({eliminarBoton, editarBoton})});
    } else {
        auto* l = new QVBoxLayout(fila);
        l->setContentsMargins(12, 10, 12, 10);
        l->setSpacing(4);
        l->addWidget(celda(qt(a.nombre), 15, 700));
        l->addWidget(celda(tipos));
        l->addWidget(celda(fecha, 12, 400, true));
        auto* botones = new QHBoxLayout;
        botones->addWidget(eliminarBoton, 1);
        botones->addWidget(editarBoton, 1);
        l->addLayout(botones);
    }
    return fila;
}

}  // namespace ralvenix
