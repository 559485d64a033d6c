/*
 * Builds the feed column and keeps its texts in step with the shared diet state. The constructor
 * stacks toolbar, list and totals block, then calls refrescar, which reads the diet and passes the
 * refresh on to the basis boxes and the list. Typed totals go the other way: ajustar parses the
 * field and starts a task on the provider. Colours and the wheat icon come only from aplicarTema,
 * so it has to be called once before the column looks complete.
 */
#include "pantallas/PantallaDieta/ColumnaAlimentosDieta.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Textos/EtiquetaMedida.h"
#include "pantallas/PantallaDieta/InterruptoresBase.h"
#include "pantallas/PantallaDieta/ListaLineasDieta.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QFrame* lineaColumnaAlimentos(QWidget* padre) {
    auto* l = new QFrame(padre);
    l->setFrameShape(QFrame::HLine);
    return l;
}

QLabel* cajaTotalAlimentos(QWidget* padre) {
    auto* l = new EtiquetaMedida(padre);
    // The name ties the box to the #cajaTotal rule that aplicarTema sets on the whole column.
    l->setObjectName(QStringLiteral("cajaTotal"));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(36);
    return l;
}

}  // namespace

ColumnaAlimentosDieta::ColumnaAlimentosDieta(std::shared_ptr<ProviderDieta> estado, std::function<void()> alAlternarBase,
                                             QWidget* padre)
    : QWidget(padre), estado_(std::move(estado)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(16, 10, 16, 10);
    columna->setSpacing(8);

    barra_ = new QHBoxLayout;
    barra_->setSpacing(10);
    icono_ = new QLabel(this);
    titulo_ = new QLabel(QStringLiteral("Alimentos de la dieta"), this);
    auto* divisor = new QFrame(this);
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFixedHeight(24);
    // The constructor's own estado parameter was moved from in the initialiser list, so the member
    // is the one to use from here on.
    interruptores_ = new InterruptoresBase(estado_, std::move(alAlternarBase), this);
    agregar_ = botonAgregarAlimento(estado_, this);
    barra_->addWidget(icono_);
    barra_->addWidget(titulo_);
    barra_->addWidget(divisor);
    barra_->addWidget(interruptores_);
    barra_->addStretch(1);
    barra_->addWidget(agregar_);
    columna->addLayout(barra_);
    // Starts empty, which matches enUnaLinea_ being true at first. An empty layout takes no
    // height, so the toolbar shows as one line until fijarBarraEnUnaLinea(false) moves the button
    // here.
    segundaLinea_ = new QHBoxLayout;
    columna->addLayout(segundaLinea_);

    lineas_.push_back(lineaColumnaAlimentos(this));
    columna->addWidget(lineas_.back());
    lista_ = new ListaLineasDieta(FilaLineaDieta::Forma::ancha, estado_, this);
    // The list is the only item with a stretch factor, so it takes the height the toolbar and the
    // fixed 150 px block below leave over.
    columna->addWidget(lista_, 1);
    lineas_.push_back(lineaColumnaAlimentos(this));
    columna->addWidget(lineas_.back());

    auto* inferior = new QWidget(this);
    inferior->setFixedHeight(150);
    auto* abajo = new QVBoxLayout(inferior);
    abajo->setContentsMargins(0, 0, 0, 0);
    abajo->setSpacing(6);
    auto* totales = new QHBoxLayout;
    totalSeca_ = cajaTotalAlimentos(inferior);
    totalHumeda_ = cajaTotalAlimentos(inferior);
    totales->addWidget(totalSeca_, 1);
    totales->addWidget(totalHumeda_, 1);
    abajo->addLayout(totales);
    auto* filaCampo = new QHBoxLayout;
    etiquetaAjuste_ = new QLabel(QStringLiteral("Ajuste (kg)"), inferior);
    ajuste_ = new QLineEdit(inferior);
    ajuste_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    ajuste_->setPlaceholderText(QStringLiteral("Ajuste (kg)"));
    filaCampo->addWidget(etiquetaAjuste_);
    filaCampo->addWidget(ajuste_, 1);
    abajo->addLayout(filaCampo);
    auto* botones = new QHBoxLayout;
    OpcionesBotonSimple o;
    o.altura = 38;
    ajusteBH_ = new BotonSimple([this] { ajustar(false); }, QStringLiteral("Ajuste BH"), o, inferior);
    ajusteBS_ = new BotonSimple([this] { ajustar(true); }, QStringLiteral("Ajuste BS"), o, inferior);
    botones->addWidget(ajusteBH_, 1);
    botones->addWidget(ajusteBS_, 1);
    abajo->addLayout(botones);
    columna->addWidget(inferior);
    // Has to come last: it uses the totals, the basis boxes and the list, which must all exist by
    // now.
    refrescar();
}

// Call it after any change to the diet; the totals are written nowhere else. Both come straight
// from the diet's stored kilograms, so they must be up to date there before this runs.
void ColumnaAlimentosDieta::refrescar() {
    const UserDieta& d = estado_->dieta;
    const QString seca = QStringLiteral("Total Base Seca: ") + QString::fromStdString(textoKgDieta(d.kilogramosMateriaSeca));
    const QString humeda =
        QStringLiteral("Total Base Humeda: ") + QString::fromStdString(textoKgDieta(d.kilogramosBaseHumeda));
    // Setting a label's text can trigger a new layout pass and a repaint, so an unchanged total is
    // left alone.
    if (totalSeca_->text() != seca) totalSeca_->setText(seca);
    if (totalHumeda_->text() != humeda) totalHumeda_->setText(humeda);
    interruptores_->refrescar();
    lista_->refrescar();
}

void ColumnaAlimentosDieta::fijarBarraEnUnaLinea(bool si) {
    // Callers may repeat the same value, for instance on each resize; only a real change moves the
    // button.
    if (si == enUnaLinea_) return;
    enUnaLinea_ = si;
    if (si) {
        // removeWidget takes the button out of the layout without deleting it or changing its
        // parent, so the same button, with its action, moves between the two lines.
        segundaLinea_->removeWidget(agregar_);
        barra_->addWidget(agregar_);
    } else {
        barra_->removeWidget(agregar_);
        // Left alignment keeps the button at its natural width; without it the button could be
        // stretched across the line.
        segundaLinea_->addWidget(agregar_, 0, Qt::AlignLeft);
    }
}

void ColumnaAlimentosDieta::mostrarTipos(bool si) { lista_->mostrarTipos(si); }

// Both buttons end here. For example, 500 typed and "Ajuste BS" pressed calls ajustarBS(500),
// while "Ajuste BH" calls ajustarBH(500).
void ColumnaAlimentosDieta::ajustar(bool baseSeca) {
    double objetivo = 0;
    if (!numeroTecleado(ajuste_->text().toStdString(), objetivo)) {
        MostrarAlerta::error(this, QStringLiteral("Por favor ingresa un número válido para el ajuste."));
        // The alert comes first, then the field is marked, and the return keeps the provider from
        // being called with the initial 0.
        enfocarRechazo(ajuste_);
        return;
    }
    // The task is started and not awaited, so this returns without a result, and the totals on
    // screen change only when refrescar runs.
    iniciarSinEsperar(baseSeca ? estado_->ajustarBS(objetivo) : estado_->ajustarBH(objetivo));
}

// Returns the label as last written by refrescar, prefix included, not a fresh reading of the
// diet.
QString ColumnaAlimentosDieta::totalSeca() const { return totalSeca_->text(); }
QString ColumnaAlimentosDieta::totalHumeda() const { return totalHumeda_->text(); }

void ColumnaAlimentosDieta::aplicarTema(bool oscuro) {
    const QColor texto = colorTextoTema(oscuro);
    // The icon is drawn again on each call because its tint depends on the theme and its pixels on
    // the screen's scale.
    icono_->setPixmap(imagenRecurso(QStringLiteral("images/icons/icon-trigo.svg"), QSize(26, 26),
                                    oscuro ? QColor(0xFF, 0xD5, 0x4F) : QColor(0xC7, 0x8B, 0x00), devicePixelRatioF()));
    titulo_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700; color: %1;").arg(texto.name()));
    etiquetaAjuste_->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(texto.name()));
    // Set on the column so that it reaches the boxes and the field inside the lower block. The
    // text colour, %2, serves both rules.
    setStyleSheet(QStringLiteral("#cajaTotal { background: %1; border-radius: 8px; font-size: 14px; font-weight: 600;"
                                 "color: %2; padding: 4px 8px; }"
                                 "QLineEdit { border: 1px solid %3; border-radius: 6px; padding: 6px 8px; color: %2;"
                                 "background: transparent; }")
                      .arg(oscuro ? QStringLiteral("#2A3038") : QStringLiteral("#EEEEEE"), texto.name(),
                           oscuro ? QStringLiteral("#4A5561") : QStringLiteral("#B0BEC5")));
    // These two take the theme separately, after the column's own sheet is set.
    interruptores_->aplicarTema(oscuro);
    lista_->aplicarTema(oscuro);
}

}  // namespace ralvenix
