#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelesEditorRequerimiento.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ReglasEditarReq.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/restricciones/DesplegableEnum.h"
#include "pantallas/restricciones/TarjetaRestriccion.h"

namespace ralvenix {
namespace {

QString textoPanel(std::string_view t) { return QString::fromUtf8(t.data(), int(t.size())); }

QFrame* cajaConjunto(bool oscuro) {
    auto* caja = new QFrame;
    caja->setObjectName(QStringLiteral("cajaConjunto"));
    caja->setStyleSheet(QStringLiteral("#cajaConjunto { background: %1; border: 1px solid %2; border-radius: 14px; }")
                            .arg(editorDieta::colorTarjeta(oscuro).name(), editorDieta::colorBordeTarjeta(oscuro).name()));
    return caja;
}

QLabel* etiquetaCampo(const QString& texto) { return editorDieta::etiquetaPlana(texto, 12, 500); }

}  // namespace

PanelesEditorRequerimiento::PanelesEditorRequerimiento(ModeloRequerimiento& requerimiento, Variante variante,
                                                       bool oscuro, QObject* padre)
    : QObject(padre), requerimiento_(requerimiento), variante_(std::move(variante)), oscuro_(oscuro) {
    panelNutrientes_ = construirPanelNutrientes();
    panelConjunto_ = construirPanelConjunto();
}

QWidget* PanelesEditorRequerimiento::construirPanelNutrientes() {
    auto* panel = new QWidget;
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(16, 16, 16, 0);
    columna->setSpacing(10);
    auto* busqueda = new QLineEdit;
    busqueda->setPlaceholderText(QStringLiteral("Buscar nutriente"));
    busqueda->addAction(iconoDe(QStringLiteral("search"), 20, editorDieta::colorTextoSuave(oscuro_)), QLineEdit::LeadingPosition);
    busqueda->setMinimumHeight(38);
    busqueda->setText(busqueda_);
    connect(busqueda, &QLineEdit::textChanged, this, [this](const QString& t) { fijarBusqueda(t); });
    columna->addWidget(busqueda);
    resumenNutrientes_ = editorDieta::etiquetaPlana(QString(), 13, 500);
    columna->addWidget(resumenNutrientes_);

    auto* hoja = new QWidget;
    auto* lista = new QVBoxLayout(hoja);
    lista->setContentsMargins(0, 0, 4, 16);
    lista->setSpacing(8);
    for (const ComponenteNutricional& c : CatalogoComponentesNutricionales::lista()) {
        auto* fila = new editorDieta::TarjetaPintada(oscuro_);
        auto* f = new QHBoxLayout(fila);
        f->setContentsMargins(12, 8, 12, 8);
        auto* textos = new QVBoxLayout;
        textos->setSpacing(1);
        auto* nombre = editorDieta::etiquetaPlana(QString::fromStdString(c.nombre), 14, 600);
        nombre->setWordWrap(true);  // long names wrap; the button stays in view
        textos->addWidget(nombre);
        auto* unidad = editorDieta::etiquetaPlana(textoPanel(etiqueta(c.unidad)), 12, 400);
        auto* abreviatura = editorDieta::etiquetaPlana(QString::fromStdString(c.abreviatura), 12, 400);
        for (QLabel* l : {unidad, abreviatura}) {
            editorDieta::colorearTexto(l, editorDieta::colorTextoSuave(oscuro_));
            textos->addWidget(l);
        }
        f->addLayout(textos, 1);
        auto* marca = new EtiquetaIcono(QStringLiteral("check_circle"), 26, editorDieta::colorVerde());
        auto* agregar = new QToolButton;
        agregar->setIcon(iconoDe(QStringLiteral("add"), 20, Qt::white));
        agregar->setFixedSize(34, 34);
        agregar->setStyleSheet(QStringLiteral("QToolButton { background: #1E88E5; border-radius: 17px; }"));
        const std::int64_t id = c.id;
        connect(agregar, &QAbstractButton::clicked, this, [this, id] { agregarRestriccion(id); });
        f->addWidget(marca);
        f->addWidget(agregar);
        lista->addWidget(fila);
        filas_.push_back({id, fila, marca, agregar});
        refrescarFila(id);
    }
    lista->addStretch(1);
    columna->addWidget(editorDieta::areaDesplazableVertical(hoja), 1);
    return panel;
}

QWidget* PanelesEditorRequerimiento::construirPanelConjunto() {
    auto* hoja = new QWidget;
    auto* columna = new QVBoxLayout(hoja);
    columna->setContentsMargins(16, 16, 16, 24);
    columna->setSpacing(14);

    if (variante_.abrirAyuda) {
        auto* info = new QToolButton;
        info->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        info->setAutoRaise(true);
        info->setIcon(iconoDe(QStringLiteral("info"), 20, QColor(0x1E, 0x88, 0xE5)));
        info->setText(QStringLiteral("Informació sobre los requerimientos."));
        info->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; }").arg(colorTextoTema(oscuro_).name()));
        connect(info, &QAbstractButton::clicked, this, [abrir = variante_.abrirAyuda] { abrir(); });
        columna->addWidget(info, 0, Qt::AlignLeft);
    }

    auto* general = cajaConjunto(oscuro_);
    auto* g = new QVBoxLayout(general);
    g->setContentsMargins(16, 14, 16, 16);
    g->setSpacing(8);
    g->addWidget(editorDieta::etiquetaPlana(QStringLiteral("Información General"), 16, 700));
    g->addWidget(etiquetaCampo(QStringLiteral("Nombre del requerimiento")));
    nombre_ = new QLineEdit(QString::fromStdString(requerimiento_.nombre));
    nombre_->setMinimumHeight(36);
    connect(nombre_, &QLineEdit::textEdited, this, [this](const QString& t) { requerimiento_.nombre = t.toStdString(); });
    g->addWidget(nombre_);
    g->addWidget(etiquetaCampo(QStringLiteral("Descripción")));
    auto* descripcion = new QPlainTextEdit(QString::fromStdString(requerimiento_.descripcion));
    descripcion->setFixedHeight(descripcion->fontMetrics().lineSpacing() * 4 + 16);
    connect(descripcion, &QPlainTextEdit::textChanged, this,
            [this, descripcion] { requerimiento_.descripcion = descripcion->toPlainText().toStdString(); });
    g->addWidget(descripcion);
    g->addWidget(etiquetaCampo(QStringLiteral("Tipo de modelo")));
    g->addWidget(desplegableEnum<EnumTipoModeloRestriccion>(
        requerimiento_.tipoModelo, [this](EnumTipoModeloRestriccion t) { requerimiento_.tipoModelo = t; }));
    g->addWidget(etiquetaCampo(QStringLiteral("Tipo de ganado")));
    g->addWidget(desplegableEnum<EnumTipoGanado>(requerimiento_.tipoGanado,
                                                 [this](EnumTipoGanado t) { requerimiento_.tipoGanado = t; }));
    auto* resumen = new QWidget;
    resumen->setObjectName(QStringLiteral("resumenConjunto"));
    resumen->setStyleSheet(QStringLiteral("#resumenConjunto { background: %1; border-radius: 10px; }")
                               .arg(oscuro_ ? QStringLiteral("#1E3A55") : QStringLiteral("#E3F2FD")));
    auto* r = new QVBoxLayout(resumen);
    r->setContentsMargins(12, 10, 12, 10);
    resumenConjunto_ = editorDieta::etiquetaPlana(QString(), 14, 700);
    r->addWidget(resumenConjunto_);
    auto* linea = editorDieta::etiquetaPlana(QStringLiteral("Configura límites, rangos y penalizaciones nutricionales."), 12, 400);
    linea->setWordWrap(true);
    r->addWidget(linea);
    g->addWidget(resumen);
    columna->addWidget(general);

    sinRestricciones_ = new QWidget;
    sinRestricciones_->setFixedHeight(300);
    auto* vacia = new QVBoxLayout(sinRestricciones_);
    vacia->addStretch(1);
    vacia->addWidget(new EtiquetaIcono(QStringLiteral("checklist"), 72, editorDieta::colorTextoSuave(oscuro_)), 0,
                     Qt::AlignHCenter);
    vacia->addWidget(editorDieta::etiquetaPlana(QStringLiteral("No hay restricciones"), 17, 700), 0, Qt::AlignHCenter);
    auto* pista = editorDieta::etiquetaPlana(QStringLiteral("Selecciona nutrientes desde el panel izquierdo"), 13, 400);
    editorDieta::colorearTexto(pista, editorDieta::colorTextoSuave(oscuro_));
    vacia->addWidget(pista, 0, Qt::AlignHCenter);
    vacia->addStretch(1);
    columna->addWidget(sinRestricciones_);

    listaTarjetas_ = new QVBoxLayout;
    listaTarjetas_->setSpacing(14);
    columna->addLayout(listaTarjetas_);
    columna->addStretch(1);
    tarjetas_.assign(requerimiento_.restricciones.size(), nullptr);
    for (std::size_t i = 0; i < requerimiento_.restricciones.size(); ++i) agregarTarjeta(i);
    refrescarResumen();
    return editorDieta::areaDesplazableVertical(hoja);
}

void PanelesEditorRequerimiento::agregarTarjeta(std::size_t indice) {
    const ComponenteNutricional* c =
        CatalogoComponentesNutricionales::obtenerPorId(requerimiento_.restricciones[indice].idNutriente);
    if (!c) return;  // stays in the set, unseen
    AccionesTarjetaRestriccion acciones;
    acciones.eliminar = [this](std::size_t i) { eliminarRestriccion(i); };
    if (variante_.moverTarjetas) acciones.mover = [this](std::size_t i, int paso) { moverRestriccion(i, paso); };
    acciones.chipsDeCatalogo = variante_.chipsDeCatalogo;
    auto* tarjeta = new TarjetaRestriccion(*c, &requerimiento_.restricciones, indice, std::move(acciones), oscuro_);
    if (variante_.completarTarjeta) variante_.completarTarjeta(*tarjeta);
    // Cards stand in list order: after the last card of an earlier restriction.
    int posicionLista = 0;
    for (std::size_t j = 0; j < indice; ++j) posicionLista += tarjetas_[j] ? 1 : 0;
    listaTarjetas_->insertWidget(posicionLista, tarjeta);
    tarjetas_[indice] = tarjeta;
}

void PanelesEditorRequerimiento::reconstruirTarjetas() {
    for (TarjetaRestriccion* t : tarjetas_)
        if (t) {
            // It may be the sender of the click being handled.
            t->hide();
            t->setParent(nullptr);
            t->deleteLater();
        }
    tarjetas_.assign(requerimiento_.restricciones.size(), nullptr);
    for (std::size_t i = 0; i < requerimiento_.restricciones.size(); ++i) agregarTarjeta(i);
}

void PanelesEditorRequerimiento::agregarRestriccion(std::int64_t idNutriente) {
    if (editorDieta::tieneRestriccion(requerimiento_, idNutriente)) return;
    requerimiento_.restricciones.push_back(variante_.restriccionNueva(idNutriente));
    tarjetas_.push_back(nullptr);
    agregarTarjeta(requerimiento_.restricciones.size() - 1);
    // The arrows of the card that was last until now.
    if (variante_.moverTarjetas) reconstruirTarjetas();
    refrescarFila(idNutriente);
    refrescarResumen();
}

void PanelesEditorRequerimiento::eliminarRestriccion(std::size_t indice) {
    if (indice >= requerimiento_.restricciones.size()) return;
    const std::int64_t id = requerimiento_.restricciones[indice].idNutriente;
    requerimiento_.restricciones.erase(requerimiento_.restricciones.begin() + static_cast<std::ptrdiff_t>(indice));
    if (variante_.moverTarjetas) {
        reconstruirTarjetas();  // the arrows of the new first and last cards
    } else {
        if (TarjetaRestriccion* t = tarjetas_[indice]) {
            // It may be the sender of the click being handled.
            t->hide();
            t->setParent(nullptr);
            t->deleteLater();
        }
        tarjetas_.erase(tarjetas_.begin() + static_cast<std::ptrdiff_t>(indice));
        // The cards below edit the same restrictions, now one place higher.
        for (std::size_t j = indice; j < tarjetas_.size(); ++j)
            if (tarjetas_[j]) tarjetas_[j]->fijarIndice(j);
    }
    refrescarFila(id);
    refrescarResumen();
}

void PanelesEditorRequerimiento::moverRestriccion(std::size_t indice, int paso) {
    if (editorDieta::moverRestriccion(requerimiento_.restricciones, indice, paso)) reconstruirTarjetas();
}

void PanelesEditorRequerimiento::refrescarFila(std::int64_t idNutriente) {
    const bool tiene = editorDieta::tieneRestriccion(requerimiento_, idNutriente);
    for (FilaNutriente& f : filas_)
        if (f.id == idNutriente) {
            f.marca->setVisible(tiene);
            f.agregar->setVisible(!tiene);
        }
}

void PanelesEditorRequerimiento::refrescarResumen() {
    const QString n = QString::number(requerimiento_.restricciones.size());
    if (resumenNutrientes_) resumenNutrientes_->setText(n + QStringLiteral(" requerimientos agregados"));
    if (resumenConjunto_) resumenConjunto_->setText(n + QStringLiteral(" restricciones agregadas"));
    if (sinRestricciones_) sinRestricciones_->setVisible(requerimiento_.restricciones.empty());
}

void PanelesEditorRequerimiento::fijarBusqueda(const QString& texto) {
    busqueda_ = texto;
    const auto visibles = editorDieta::nutrientesDeBusqueda(texto.toStdString());
    std::size_t k = 0;
    for (FilaNutriente& f : filas_) {
        const bool ver = k < visibles.size() && visibles[k]->id == f.id;
        if (ver) ++k;
        f.fila->setVisible(ver);
    }
}

std::vector<TarjetaRestriccion*> PanelesEditorRequerimiento::tarjetas() const {
    std::vector<TarjetaRestriccion*> t;
    for (TarjetaRestriccion* c : tarjetas_)
        if (c) t.push_back(c);
    return t;
}

std::vector<std::pair<std::int64_t, bool>> PanelesEditorRequerimiento::filasNutrientes() const {
    std::vector<std::pair<std::int64_t, bool>> v;
    for (const FilaNutriente& f : filas_)
        if (!f.fila->isHidden()) v.emplace_back(f.id, !f.agregar->isHidden());
    return v;
}

}  // namespace ralvenix
