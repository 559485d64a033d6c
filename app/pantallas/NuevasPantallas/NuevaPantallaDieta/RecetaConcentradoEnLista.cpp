#include "pantallas/NuevasPantallas/NuevaPantallaDieta/RecetaConcentradoEnLista.h"

#include "calculoDieta/EdicionConcentrados.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextosConcentrado.h"

namespace ralvenix::editorDieta {

RecetaConcentradoEnLista::RecetaConcentradoEnLista(std::shared_ptr<AlimentoCompuesto> concentrado, bool oscuro,
                                                   AccionesReceta acciones, QWidget* padre)
    : TarjetaPintada(oscuro, 10, padre), concentrado_(std::move(concentrado)), oscuro_(oscuro), acciones_(std::move(acciones)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(8, 4, 8, 6);
    columna->setSpacing(4);

    cabecera_ = new QToolButton(this);
    cabecera_->setAutoRaise(true);
    // The style's own hover and focus panel is light in both themes, which hid the dark
    // theme's light title; a thin outline marks them instead.
    cabecera_->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: 1px solid transparent;"
                                            " border-radius: 8px; }"
                                            " QToolButton:hover, QToolButton:focus { border-color: %1; }")
                                 .arg(colorTextoSuave(oscuro_).name()));
    cabecera_->setCursor(Qt::PointingHandCursor);
    auto* filaCabecera = new QHBoxLayout(cabecera_);
    filaCabecera->setContentsMargins(4, 4, 4, 4);
    filaCabecera->addWidget(new EtiquetaIcono(QStringLiteral("account_tree"), 20, colorArgb(kVerdeMarca), cabecera_));
    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    titulo_ = etiquetaPlana(QString(), 12, 700, cabecera_);
    colorearTexto(titulo_, colorTextoTema(oscuro_));  // inside a button it would take the button's colour
    subtitulo_ = etiquetaPlana(QString(), 11, 400, cabecera_);
    colorearTexto(subtitulo_, colorTextoSuave(oscuro_));
    textos->addWidget(titulo_);
    textos->addWidget(subtitulo_);
    filaCabecera->addLayout(textos, 1);
    auto* flecha = new EtiquetaIcono(QStringLiteral("expand_more"), 20, colorTextoSuave(oscuro_), cabecera_);
    filaCabecera->addWidget(flecha);
    cabecera_->setMinimumHeight(46);
    cabecera_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    flecha_ = flecha;
    connect(cabecera_, &QToolButton::clicked, this, [this] { fijarExpandida(!expandida_); });
    columna->addWidget(cabecera_);

    contenido_ = new QWidget(this);
    lista_ = new QVBoxLayout(contenido_);
    lista_->setContentsMargins(4, 0, 4, 4);
    lista_->setSpacing(2);
    auto* guardar = new QPushButton(iconoDe(QStringLiteral("save"), 18, colorArgb(kVerdeMarca)),
                                    QStringLiteral("Guardar en mis alimentos"), contenido_);
    guardar->setCursor(Qt::PointingHandCursor);
    connect(guardar, &QPushButton::clicked, this, [this] {
        if (acciones_.guardarEnAlimentos) acciones_.guardarEnAlimentos();
    });
    guardar_ = guardar;
    lista_->addWidget(guardar, 0, Qt::AlignRight);
    aviso_ = etiquetaPlana(QStringLiteral("Usa el icono de flecha de un alimento para agregarlo aquí."), 12, 400,
                           contenido_);
    aviso_->setWordWrap(true);
    lista_->addWidget(aviso_);
    columna->addWidget(contenido_);
    contenido_->hide();
    refrescar();
}

QAbstractButton* RecetaConcentradoEnLista::botonGuardar() const { return guardar_; }
QString RecetaConcentradoEnLista::titulo() const { return titulo_->text(); }
QString RecetaConcentradoEnLista::subtitulo() const { return subtitulo_->text(); }

void RecetaConcentradoEnLista::fijarExpandida(bool si) {
    expandida_ = si;
    contenido_->setVisible(si);
    flecha_->fijarIcono(si ? QStringLiteral("expand_less") : QStringLiteral("expand_more"), colorTextoSuave(oscuro_));
}

void RecetaConcentradoEnLista::reconstruirRenglones() {
    for (QWidget* w : widgetsRenglones_) delete w;
    widgetsRenglones_.clear();
    renglones_.clear();
    const auto& receta = concentrado_->alimento.ingredientesConcentrado;
    for (std::size_t i = 0; i < receta.size(); ++i) {
        auto* w = new QWidget(contenido_);
        auto* fila = new QHBoxLayout(w);
        fila->setContentsMargins(0, 2, 0, 2);
        fila->addWidget(new EtiquetaIcono(QStringLiteral("subdirectory_arrow_right"), 18, colorTextoSuave(oscuro_), w));
        auto* textos = new QVBoxLayout;
        textos->setSpacing(0);
        RenglonReceta r{etiquetaPlana(QString(), 12, 600, w), etiquetaPlana(QString(), 11, 400, w), new QToolButton(w)};
        colorearTexto(r.detalle, colorTextoSuave(oscuro_));
        r.detalle->setWordWrap(true);  // a deleted feed's line says why it no longer counts
        textos->addWidget(r.nombre);
        textos->addWidget(r.detalle);
        fila->addLayout(textos, 1);
        r.sacar->setAutoRaise(true);
        connect(r.sacar, &QToolButton::clicked, this, [this, i] {
            const auto& lineas = concentrado_->alimento.ingredientesConcentrado;
            if (i >= lineas.size()) return;
            const auto motivo = motivoIngrediente(*concentrado_, lineas[i].uidAlimento);
            if (!motivo) {
                if (acciones_.sacar) acciones_.sacar(lineas[i].uidAlimento, nombreIngrediente(*concentrado_, i));
            } else if (*motivo == MotivoFaltante::eliminado) {
                if (acciones_.quitarEliminado) acciones_.quitarEliminado(lineas[i].uidAlimento);
            } else if (*motivo == MotivoFaltante::sinDescargar) {
                if (acciones_.descargar) acciones_.descargar();
            }
        });
        fila->addWidget(r.sacar);
        lista_->addWidget(w);
        widgetsRenglones_.push_back(w);
        renglones_.push_back(r);
    }
}

void RecetaConcentradoEnLista::refrescar() {
    const auto& receta = concentrado_->alimento.ingredientesConcentrado;
    if (receta.size() != renglones_.size()) reconstruirRenglones();
    titulo_->setText(QString::fromStdString(tituloReceta(*concentrado_)));
    subtitulo_->setText(QString::fromStdString(subtituloReceta(*concentrado_)));
    guardar_->setEnabled(!receta.empty());
    aviso_->setVisible(receta.empty());
    for (std::size_t i = 0; i < renglones_.size(); ++i) {
        renglones_[i].nombre->setText(QString::fromStdString(nombreIngrediente(*concentrado_, i)));
        renglones_[i].detalle->setText(QString::fromStdString(detalleIngrediente(*concentrado_, i)));
        // A deleted feed stays in the recipe, told in red, until the user removes it; one
        // only not here says so, offering the download of a shared one.
        const auto motivo = motivoIngrediente(*concentrado_, receta[i].uidAlimento);
        const auto textos = textosIngredienteFaltante(*concentrado_, receta[i].uidAlimento);
        const bool eliminado = motivo == MotivoFaltante::eliminado;
        colorearTexto(renglones_[i].nombre, !motivo ? colorTextoTema(oscuro_)
                                            : eliminado ? colorRojo()
                                                        : colorTextoSuave(oscuro_));
        QString icono = QStringLiteral("logout");
        QColor color = colorRojo();
        if (eliminado) {
            icono = QStringLiteral("delete");
        } else if (motivo) {
            // The download of a shared feed is an action, in the action's green; a feed on
            // its way offers nothing and its icon stays quiet.
            icono = QStringLiteral("cloud_download");
            color = motivo == MotivoFaltante::sinDescargar ? colorVerde() : colorTextoSuave(oscuro_);
        }
        renglones_[i].sacar->setIcon(iconoDe(icono, 20, color));
        renglones_[i].sacar->setToolTip(!motivo ? QStringLiteral("Sacar del concentrado")
                                                : QString::fromStdString(textos->accion.empty() ? textos->estado
                                                                                                : textos->accion));
        renglones_[i].sacar->setEnabled(!motivo || !textos->accion.empty());
    }
}

}  // namespace ralvenix::editorDieta
