#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnviarAsolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Botones/ZilQ_Boton_Green.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ObjetivoOptimizacion.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {
namespace {

const QString kBaseHumeda = QStringLiteral("bh");
const QString kBaseSeca = QStringLiteral("ms");

QToolButton* segmentoBase(const QString& texto, const QString& icono, QWidget* padre) {
    auto* b = new QToolButton(padre);
    b->setText(texto);
    b->setIcon(iconoDe(icono, 18, QColor(0x00, 0x87, 0x5E)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setMinimumHeight(38);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

}  // namespace

EnviarAsolver::EnviarAsolver(std::shared_ptr<ProviderDietaNuevo> proveedor)
    : proveedor_(std::move(proveedor)),
      texto_(std::make_unique<ControladorTexto>(
          QString::fromStdString(textoObjetivoOptimizacion(proveedor_->kgTotales)))),
      base_(proveedor_->baseKgTotales == "ms" ? kBaseSeca : kBaseHumeda) {
    titulo_ = etiquetaPlana(QStringLiteral("Optimizar"), 20, 600, this);
    titulo_->setAlignment(Qt::AlignCenter);
    disposicion()->addWidget(titulo_);
    explicacion_ = etiquetaPlana(QStringLiteral("Ingresa la cantidad en (kg) de base húmeda que se desee optimizar "
                                                "la dieta respecto a los requerimientos."),
                                 14, 400, this);
    explicacion_->setWordWrap(true);
    explicacion_->setAlignment(Qt::AlignCenter);
    disposicion()->addWidget(explicacion_);

    auto* segmentos = new QHBoxLayout;
    segmentos->setSpacing(0);
    humeda_ = segmentoBase(QStringLiteral("Base húmeda"), QStringLiteral("water_drop"), this);
    seca_ = segmentoBase(QStringLiteral("Materia seca"), QStringLiteral("grass"), this);
    segmentos->addWidget(humeda_);
    segmentos->addWidget(seca_);
    disposicion()->addLayout(segmentos);
    connect(humeda_, &QToolButton::clicked, this, [this] { elegirBase(kBaseHumeda); });
    connect(seca_, &QToolButton::clicked, this, [this] { elegirBase(kBaseSeca); });

    pista_ = etiquetaPlana(QString(), 12, 400, this);
    pista_->setWordWrap(true);
    pista_->setAlignment(Qt::AlignCenter);
    disposicion()->addWidget(pista_);

    AspectoCampo a;
    a.relleno = false;
    a.borde = 0xFF9E9E9E;
    a.botonBorrar = true;
    a.autoenfoque = true;
    a.teclado = Qt::ImhFormattedNumbersOnly;
    campo_ = new CampoTexto(
        *texto_,
        [](const QString& t) -> std::optional<std::string> {
            const Lectura l = leerObjetivoOptimizacion(t.toStdString());
            if (l.tipo == Lectura::Tipo::rechazo) return l.mensaje;
            return std::nullopt;
        },
        a, this);
    disposicion()->addWidget(campo_);

    auto* acciones = new QHBoxLayout;
    acciones->addWidget(new ZilQ_Boton_Red(QStringLiteral("Cancelar"), [this] { cerrarSinValor(); }, this), 1);
    auto* aceptar = new ZilQ_Boton_Green(QStringLiteral("Aceptar"), [this] { this->aceptar(); }, this);
    acciones->addWidget(aceptar, 1);
    disposicion()->addLayout(acciones);
    fijarBotonPrincipal(aceptar);
    setMinimumWidth(380);
    setMaximumWidth(460);
    elegirBase(base_);
}

QString EnviarAsolver::mensaje() const { return campo_->mensaje(); }

void EnviarAsolver::elegirBase(const QString& base) {
    base_ = base == kBaseSeca ? kBaseSeca : kBaseHumeda;
    humeda_->setChecked(base_ == kBaseHumeda);
    seca_->setChecked(base_ == kBaseSeca);
    pista_->setText(base_ == kBaseSeca
                        ? QStringLiteral("El objetivo se fijará en kg de materia seca; los resultados se guardarán "
                                         "en kg de base húmeda.")
                        : QStringLiteral("El objetivo y los resultados se manejarán en kg de base húmeda."));
}

QToolButton* EnviarAsolver::segmento(const QString& base) const { return base == kBaseSeca ? seca_ : humeda_; }

QString EnviarAsolver::pista() const { return pista_->text(); }

void EnviarAsolver::aceptar() {
    const Lectura l = leerObjetivoOptimizacion(texto_->texto().toStdString());
    if (l.tipo == Lectura::Tipo::nada) {
        cerrarSinValor();
        return;
    }
    if (!campo_->validar()) return;
    proveedor_->fijarObjetivoOptimizacion(l.valor, base_.toStdString());
    cerrarCon(l.valor);
}

void EnviarAsolver::aplicarTema(bool oscuro) {
    const QColor texto = colorTextoTema(oscuro);
    colorearTexto(titulo_, texto);
    colorearTexto(explicacion_, texto);
    colorearTexto(pista_, colorTextoSuave(oscuro));
    const QString estilo =
        QStringLiteral("QToolButton { border: 1px solid #9E9E9E; padding: 6px 10px; color: %1; background: %2; }"
                       "QToolButton:checked { background: rgba(0,135,94,60); border-color: #00875E; }")
            .arg(texto.name(), colorTarjeta(oscuro).name());
    humeda_->setStyleSheet(estilo + QStringLiteral("QToolButton { border-top-left-radius: 10px; "
                                                   "border-bottom-left-radius: 10px; }"));
    seca_->setStyleSheet(estilo + QStringLiteral("QToolButton { border-top-right-radius: 10px; "
                                                 "border-bottom-right-radius: 10px; border-left: none; }"));
}

QCoro::Task<std::optional<double>> enviarAsolver(QWidget* pantalla, std::shared_ptr<ProviderDietaNuevo> proveedor) {
    auto dialogo = std::make_unique<EnviarAsolver>(std::move(proveedor));
    auto r = co_await abrirDialogo<double>(pantalla, std::move(dialogo));
    co_return r;
}

}  // namespace ralvenix::editorDieta
