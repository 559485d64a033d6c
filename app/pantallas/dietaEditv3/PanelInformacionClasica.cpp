#include "pantallas/dietaEditv3/PanelInformacionClasica.h"

#include <QScrollBar>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "UI/Botones/BotonElidido.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Teclado/CampoRechazado.h"
#include "modelos/codigosGanado.h"
#include "pantallas/dietaEditv3/BloquesDietaClasica.h"
#include "pantallas/dietaEditv3/EdicionesDietaClasica.h"
#include "pantallas/dietaEditv3/TablaClasica.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QString qTexto(const std::string& s) { return QString::fromStdString(s); }

QFrame* divisor() {
    auto* linea = new QFrame;
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    return linea;
}

QLabel* encabezado(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; padding: 6px;"));
    return l;
}

std::vector<FilaTablaClasica> filasDeTabla(const std::vector<FilaTextoClasica>& filas,
                                           const std::function<std::function<void()>(const EntradaEconomicaClasica&)>& accion) {
    std::vector<FilaTablaClasica> r;
    r.reserve(filas.size());
    for (const FilaTextoClasica& f : filas) {
        FilaTablaClasica fila{qTexto(f.etiqueta), qTexto(f.valor), TipoCeldaClasica::texto, {}};
        if (f.entrada) {
            fila.tipo = f.filaResaltada ? TipoCeldaClasica::boton : TipoCeldaClasica::entrada;
            fila.alTocar = accion(*f.entrada);
            fila.resaltada = f.filaResaltada;
        }
        r.push_back(std::move(fila));
    }
    return r;
}

const char* const kEtiquetasTexto[] = {"Título: ", "Descripción: ", "Ubicación: "};

constexpr int kAnchoMinimoAjuste = 160;

}  // namespace

PanelInformacionClasica::PanelInformacionClasica(std::shared_ptr<ProviderDieta> estado, QWidget* editor, QWidget* padre)
    : QScrollArea(padre), estado_(std::move(estado)), editor_(editor) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenidoInformacion"));
    auto* columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(12, 8, 12, 8);
    columna->setSpacing(6);

    for (int i = 0; i < 3; ++i) {
        // A long name or description shortens with "…": it never widens the column.
        auto* b = new BotonElidido(contenido);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("text-align: left; font-size: 15px; padding: 4px;"));
        const auto cual = static_cast<TextoDietaClasica>(i);
        connect(b, &QPushButton::clicked, this, [this, cual] { iniciarSinEsperar(editarTextoDieta(editor_, estado_, cual)); });
        columna->addWidget(b);
        textos_.push_back(b);
    }
    animal_ = new TablaClasica(1, contenido);
    columna->addWidget(animal_);

    columna->addWidget(encabezado(QStringLiteral("INFORMACIÓN DIETA")));
    totales_ = new TablaClasica(1, contenido);
    columna->addWidget(totales_);

    columna->addWidget(divisor());
    AspectoCampo aspecto;
    aspecto.etiqueta = QStringLiteral("Ajuste");
    aspecto.etiquetaFlotante = true;
    aspecto.relleno = false;
    aspecto.teclado = Qt::ImhFormattedNumbersOnly;
    // No rule: a text that is not a number is refused when a button reads it.
    ajuste_ = new CampoTexto(textoAjuste_, nullptr, aspecto, contenido);
    columna->addWidget(ajuste_, 0, Qt::AlignHCenter);
    auto* filaAjuste = new QHBoxLayout;
    ajustarBH_ = new QPushButton(QStringLiteral("Ajustar en BH"), contenido);
    ajustarBS_ = new QPushButton(QStringLiteral("Ajustar en BS"), contenido);
    // A refused text keeps the keyboard in the field, selected, for the number typed next.
    const auto ajustar = [this](bool baseSeca) {
        if (!ajustarDieta(estado_, textoAjuste_.texto(), baseSeca)) enfocarRechazo(ajuste_->edicion());
    };
    connect(ajustarBH_, &QPushButton::clicked, this, [ajustar] { ajustar(false); });
    connect(ajustarBS_, &QPushButton::clicked, this, [ajustar] { ajustar(true); });
    filaAjuste->addStretch(1);
    filaAjuste->addWidget(ajustarBH_);
    filaAjuste->addWidget(ajustarBS_);
    filaAjuste->addStretch(1);
    columna->addLayout(filaAjuste);

    columna->addWidget(divisor());
    nota_ = new QLabel(contenido);
    nota_->setTextFormat(Qt::RichText);
    nota_->setWordWrap(true);
    columna->addWidget(nota_);
    editarNota_ = new QPushButton(QStringLiteral("Editar Nota"), contenido);
    editarNota_->setCursor(Qt::PointingHandCursor);
    connect(editarNota_, &QPushButton::clicked, this, [this] { iniciarSinEsperar(editarNotaDieta(editor_, estado_)); });
    columna->addWidget(editarNota_, 0, Qt::AlignLeft);

    columna->addWidget(divisor());
    columna->addWidget(encabezado(QStringLiteral("ANALISIS ECONÓMICO")));
    economia_ = new QVBoxLayout;
    economia_->setSpacing(20);
    columna->addLayout(economia_);
    columna->addSpacing(120);
    columna->addStretch(1);
    setWidget(contenido);
    // A tap anywhere else takes the focus away from "Ajuste".
    contenido->installEventFilter(this);
    refrescar();
}

QLineEdit* PanelInformacionClasica::campoAjuste() const { return ajuste_->edicion(); }

bool PanelInformacionClasica::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress && campoAjuste()->hasFocus()) campoAjuste()->clearFocus();
    return QScrollArea::eventFilter(objeto, evento);
}

void PanelInformacionClasica::resizeEvent(QResizeEvent* evento) {
    QScrollArea::resizeEvent(evento);
    // Half the screen's width; in the two-column layout that is the whole column.
    const int margenes = widget()->layout()->contentsMargins().left() + widget()->layout()->contentsMargins().right();
    ajuste_->setFixedWidth(std::min(editor_->width() / 2, viewport()->width() - margenes));
}

int PanelInformacionClasica::anchoMinimo() {
    const int minimo = ajuste_->minimumWidth();
    const int maximo = ajuste_->maximumWidth();
    ajuste_->setFixedWidth(kAnchoMinimoAjuste);
    const int contenido = widget()->layout()->minimumSize().width();
    ajuste_->setMinimumWidth(minimo);
    ajuste_->setMaximumWidth(maximo);
    return contenido + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

void PanelInformacionClasica::refrescar() {
    const UserDieta& d = estado_->dieta;
    const std::string valores[] = {d.nombre.value_or(""), d.descripcion.value_or(""), d.ubicacion};
    for (std::size_t i = 0; i < textos_.size(); ++i)
        textos_[i]->fijarTexto(QString::fromUtf8(kEtiquetasTexto[i]) + qTexto(valores[i]));

    std::vector<FilaTablaClasica> animal{
        {QStringLiteral("Etapa"), qTexto(estado_->requerimientoDieta.nombre), TipoCeldaClasica::boton,
         [this] { iniciarSinEsperar(elegirRequerimientoDieta(editor_, estado_)); }},
        {QStringLiteral("Peso Vivo"), qTexto(textoPlanoClasico(d.pesoVivo) + " kg"), TipoCeldaClasica::boton,
         [this] { iniciarSinEsperar(editarAnimalDieta(editor_, estado_, false)); }},
    };
    if (d.tipo == kGanadoLechero)
        animal.push_back({QStringLiteral("Promedio litros Animal/Leche"), qTexto(textoPlanoClasico(d.promedioLitros) + " "),
                          TipoCeldaClasica::boton, [this] { iniciarSinEsperar(editarAnimalDieta(editor_, estado_, true)); }});
    animal.push_back({QStringLiteral("CMS"), qTexto(textoDosDecimales(d.CMS) + " kg"), TipoCeldaClasica::texto, {}});
    animal_->fijarFilas(std::move(animal));
    totales_->fijarFilas(filasDeTabla(filasTotalesClasicas(d), nullptr));

    const QString color = oscuro_ ? QStringLiteral("white") : QStringLiteral("black");
    nota_->setText(QStringLiteral("<span style=\"color:%1\"><b>Observaciónes: </b>%2</span>")
                       .arg(color, qTexto(d.nota).toHtmlEscaped()));
    refrescarEconomia();
}

void PanelInformacionClasica::refrescarEconomia() {
    const BloqueEconomicoClasico bloque = bloqueEconomico(estado_->dieta.tipo);
    auto accion = [this](const EntradaEconomicaClasica& entrada) -> std::function<void()> {
        const EntradaEconomicaClasica* e = &entrada;
        return [this, e] { iniciarSinEsperar(editarEntradaEconomica(editor_, estado_, *e)); };
    };
    std::vector<std::vector<FilaTextoClasica>> tablas;
    if (bloque == BloqueEconomicoClasico::engorda) tablas = tablasEngordaClasicas(*estado_);
    if (bloque == BloqueEconomicoClasico::leche) tablas = {tablaLecheClasica(estado_->dieta)};
    if (static_cast<int>(bloque) != bloqueMostrado_) {
        bloqueMostrado_ = static_cast<int>(bloque);
        for (TablaClasica* t : economicas_) delete t;
        economicas_.clear();
        for (std::size_t i = 0; i < tablas.size(); ++i) {
            auto* t = new TablaClasica(1, widget());
            economia_->addWidget(t);
            economicas_.push_back(t);
        }
    }
    for (std::size_t i = 0; i < tablas.size(); ++i) economicas_[i]->fijarFilas(filasDeTabla(tablas[i], accion));
}

void PanelInformacionClasica::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    const QColor texto = colorTextoTema(oscuro);
    const char* const iconos[] = {"edit", "edit", "map"};
    for (std::size_t i = 0; i < textos_.size(); ++i) {
        textos_[i]->setIcon(iconoDe(QString::fromUtf8(iconos[i]), 20, texto));
        textos_[i]->setStyleSheet(
            QStringLiteral("text-align: left; font-size: 15px; padding: 4px; color: %1;").arg(texto.name()));
    }
    // A raised button keeps its light face in the dark theme too: its icon takes the button's
    // text colour, not the page's.
    editarNota_->setIcon(iconoDe(QStringLiteral("edit"), 18, oscuro ? QColor(Qt::black) : texto));
    widget()->setStyleSheet(QStringLiteral("#contenidoInformacion { background: %1; } QLabel { color: %2; }")
                                .arg(oscuro ? QStringLiteral("#1E2227") : QStringLiteral("#FAFAFA"), texto.name()));
    refrescar();
}

}  // namespace ralvenix
