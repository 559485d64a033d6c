#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "NuevoSystemaApp/Calculo/IdsNutriente.h"
#include "NuevoSystemaApp/Providers/ProviderDietaNuevo.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "base/FormasTexto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"

namespace ralvenix::editorDieta {
namespace {

QString qtextoFila(const std::string& s) { return QString::fromStdString(s); }

// The line number in a green circle.
class InsigniaNumero : public QWidget {
public:
    InsigniaNumero(int numero, QWidget* padre) : QWidget(padre), numero_(QString::number(numero)) {
        setFixedSize(26, 26);
        QFont f = font();
        f.setPixelSize(12);
        f.setBold(true);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x87, 0x5E));
        p.drawEllipse(rect());
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, numero_);
    }

private:
    QString numero_;
};

}  // namespace

QToolButton* FilaAlimentoDieta::botonIconoFila(const QString& icono, const QColor& color, const QString& ayuda) {
    auto* b = new QToolButton(this);
    b->setIcon(iconoDe(icono, 22, color));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    return b;
}

QAbstractButton* FilaAlimentoDieta::dato(const QString& etiqueta, QLabel*& valor, std::function<void()> alTocar,
                                         bool destacado) {
    auto* b = new QPushButton(this);
    b->setFlat(true);
    b->setFocusPolicy(alTocar ? Qt::StrongFocus : Qt::NoFocus);
    auto* columna = new QVBoxLayout(b);
    columna->setContentsMargins(6, 4, 6, 4);
    columna->setSpacing(0);
    QLabel* e = etiquetaPlana(forma_.compacta ? etiqueta : etiqueta.toUpper(), 10, 600, b);
    colorearTexto(e, colorTextoSuave(forma_.oscuro));
    valor = etiquetaPlana(QString(), 13, 700, b);
    // Set outright: inside a button the label would take the button's text colour.
    colorearTexto(valor, (destacado ? colorVerde() : colorTextoTema(forma_.oscuro)));
    const Qt::Alignment a = forma_.compacta ? Qt::AlignRight : Qt::AlignLeft;
    e->setAlignment(a);
    valor->setAlignment(a);
    columna->addWidget(e);
    columna->addWidget(valor);
    b->setMinimumHeight(forma_.compacta ? 44 : 48);
    b->setMinimumWidth(forma_.compacta ? 74 : 60);
    if (alTocar) {
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, b, std::move(alTocar));
    }
    return b;
}

FilaAlimentoDieta::FilaAlimentoDieta(std::shared_ptr<AlimentoCompuesto> entrada, int numero, FormaFila forma,
                                     const AccionesFilaAlimento& acciones, QWidget* padre)
    : TarjetaPintada(forma.oscuro, 12, padre), entrada_(std::move(entrada)), forma_(forma), resumen_(acciones.resumenRestriccion) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 6, 10, 6);
    columna->setSpacing(4);
    const auto e = entrada_;
    auto* cabeza = new QHBoxLayout;
    cabeza->setSpacing(6);
    cabeza->addWidget(new InsigniaNumero(numero, this));
    if (e->esConcentrado)
        cabeza->addWidget(new EtiquetaIcono(QStringLiteral("inventory_2"), 20, colorArgb(kVerdeMarca), this));
    nombre_ = etiquetaPlana(QString(), 14, 700, this);
    nombre_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nombre_->setMinimumWidth(40);
    cabeza->addWidget(nombre_, 1);

    botonCantidad_ = dato(QString::fromUtf8(forma_.compacta ? "KG" : "Cantidad"), cantidad_,
                          [f = acciones.cambiarKg, e] { if (f) f(e); }, false);
    botonPrecio_ = dato(QString::fromUtf8(forma_.compacta ? "$/KG" : "Costo / kg"), costo_,
                        [f = acciones.cambiarPrecio, e] { if (f) f(e); }, false);
    dato(QString::fromUtf8(forma_.compacta ? "TOTAL" : "Total"), total_, nullptr, !forma_.compacta);
    QAbstractButton* totalBoton = static_cast<QAbstractButton*>(total_->parentWidget());

    if (!e->esConcentrado) {
        mover_ = botonIconoFila(QStringLiteral("move_to_inbox"), colorTextoSuave(forma_.oscuro),
                                QStringLiteral("Agregar a un concentrado"));
        connect(mover_, &QToolButton::clicked, this, [f = acciones.mover, e, b = mover_] { if (f) f(e, b); });
    }
    if (e->alimento.creacionUsuario) {
        compartir_ = botonIconoFila(QStringLiteral("share"), colorArgb(kVerdeMarca),
                                    QStringLiteral("Compartir ingrediente"));
        connect(compartir_, &QToolButton::clicked, this, [f = acciones.compartir, e] { if (f) f(e); });
    }
    eliminar_ = botonIconoFila(QStringLiteral("delete"), colorRojo(), QStringLiteral("Eliminar alimento"));
    connect(eliminar_, &QToolButton::clicked, this, [f = acciones.eliminar, e] { if (f) f(e); });

    if (forma_.compacta) {
        setMinimumHeight(62);
        cabeza->addWidget(botonCantidad_);
        cabeza->addWidget(botonPrecio_);
        cabeza->addWidget(totalBoton);
        auto* r = botonIconoFila(QStringLiteral("add"), colorTextoSuave(forma_.oscuro), QStringLiteral("Agregar restricción"));
        connect(r, &QToolButton::clicked, this, [f = acciones.restriccion, e] { if (f) f(e); });
        restriccion_ = r;
        cabeza->addWidget(r);
        if (mover_) cabeza->addWidget(mover_);
        if (compartir_) cabeza->addWidget(compartir_);
        cabeza->addWidget(eliminar_);
        columna->addLayout(cabeza);
    } else {
        if (mover_) cabeza->addWidget(mover_);
        if (compartir_) cabeza->addWidget(compartir_);
        cabeza->addWidget(eliminar_);
        columna->addLayout(cabeza);
        auto* figuras = new QHBoxLayout;
        figuras->addWidget(botonCantidad_, 1);
        figuras->addWidget(botonPrecio_, 1);
        figuras->addWidget(totalBoton, 1);
        columna->addLayout(figuras);
        auto* tira = new QPushButton(this);
        tira->setFlat(true);
        tira->setCursor(Qt::PointingHandCursor);
        auto* filaTira = new QHBoxLayout(tira);
        filaTira->setContentsMargins(6, 2, 6, 2);
        filaTira->addWidget(new EtiquetaIcono(QStringLiteral("tune"), 16, colorTextoSuave(forma_.oscuro), tira));
        restriccionTexto_ = etiquetaPlana(QString(), 11, 400, tira);
        colorearTexto(restriccionTexto_, colorTextoTema(forma_.oscuro));
        filaTira->addWidget(restriccionTexto_, 1);
        filaTira->addWidget(new EtiquetaIcono(QStringLiteral("chevron_right"), 16, colorTextoSuave(forma_.oscuro), tira));
        tira->setMinimumHeight(28);
        connect(tira, &QPushButton::clicked, this, [f = acciones.restriccion, e] { if (f) f(e); });
        restriccion_ = tira;
        columna->addWidget(tira);
    }
    if (e->esConcentrado) {
        AccionesReceta r;
        r.sacar = [f = acciones.sacarIngrediente, e](const std::string& uid, const std::string& nombre) {
            if (f) f(e, uid, nombre);
        };
        r.guardarEnAlimentos = [f = acciones.guardarEnAlimentos, e] { if (f) f(e); };
        receta_ = new RecetaConcentradoEnLista(e, forma_.oscuro, std::move(r), this);
        columna->addWidget(receta_);
    }
    refrescar(forma_.baseSeca, forma_.hayConcentrados);
}

void FilaAlimentoDieta::refrescar(bool baseSeca, bool hayConcentrados) {
    forma_.baseSeca = baseSeca;
    const AlimentoCompuesto& e = *entrada_;
    nombre_->setText(qtextoFila(e.alimento.nombre));
    nombre_->setToolTip(qtextoFila(e.alimento.nombre));
    const double ms = ProviderDietaNuevo::obtenerValorNutriente(e.alimento, idNutriente::kMS);
    cantidad_->setText(qtextoFila(textoDecimalesFijos(cantidadMostrada(e.ingrediente->kgBH, baseSeca, ms), 2) + " kg"));
    costo_->setText(qtextoFila(textoMoneda(e.ingrediente->costoKg)));
    total_->setText(qtextoFila(textoMoneda(e.ingrediente->kgBH * e.ingrediente->costoKg)));
    const bool conRestriccion = e.restriccionIngrediente.has_value();
    const QString resumen = resumen_ ? qtextoFila(resumen_(entrada_)) : QStringLiteral("Sin restricción");
    if (restriccionTexto_) restriccionTexto_->setText(resumen);
    if (auto* b = dynamic_cast<QToolButton*>(restriccion_)) {
        b->setToolTip(conRestriccion ? QStringLiteral("Editar restricción") : QStringLiteral("Agregar restricción"));
        b->setIcon(iconoDe(conRestriccion ? QStringLiteral("tune") : QStringLiteral("add"), 22,
                           colorTextoSuave(forma_.oscuro)));
    }
    if (mover_)
        mover_->setToolTip(hayConcentrados ? QStringLiteral("Agregar a un concentrado")
                                           : QStringLiteral("Primero crea un concentrado"));
    if (receta_) receta_->refrescar();
}

QString FilaAlimentoDieta::cantidad() const { return cantidad_->text(); }
QString FilaAlimentoDieta::costo() const { return costo_->text(); }
QString FilaAlimentoDieta::total() const { return total_->text(); }
QString FilaAlimentoDieta::textoRestriccion() const {
    return restriccionTexto_ ? restriccionTexto_->text() : restriccion_->toolTip();
}

}  // namespace ralvenix::editorDieta
