#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditarReqDieta.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPromise>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcoro/qcorofuture.h>

#include "calculoDieta/EdicionRestriccion.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/VistaPaginas.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Teclado/CampoRechazado.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelesEditorRequerimiento.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PantallaInfoEditarReq.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ReglasEditarReq.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/RolEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/restricciones/CampoNumero.h"
#include "pantallas/restricciones/DesplegableEnum.h"
#include "pantallas/restricciones/TarjetaRestriccion.h"
#include "servicios/api/PublicacionRequerimiento.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

QString textoReq(std::string_view t) { return QString::fromUtf8(t.data(), int(t.size())); }

// The page's blue: its publish icons and the page button of the page shown.
QColor colorAcentoPagina(bool oscuro) { return oscuro ? QColor(0x90, 0xCA, 0xF9) : QColor(0x15, 0x65, 0xC0); }

// The 18 × 18 circle that turns in place of the publish icon while a publication runs.
class CirculoProgreso : public QWidget {
public:
    explicit CirculoProgreso(QWidget* padre) : QWidget(padre) {
        setFixedSize(18, 18);
        reloj_.setInterval(50);
        QObject::connect(&reloj_, &QTimer::timeout, this, [this] {
            angulo_ = (angulo_ + 30) % 360;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { reloj_.start(); }
    void hideEvent(QHideEvent*) override { reloj_.stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(2, 2, 14, 14), -angulo_ * 16, 270 * 16);
    }

private:
    QTimer reloj_;
    int angulo_ = 0;
};

}  // namespace

EditarReqDieta::EditarReqDieta(enumTipoEdicionRequerimiento modo, const ModeloRequerimiento& requerimiento,
                               AlTerminar alTerminar, QWidget* padre)
    : QWidget(padre),
      modo_(modo),
      copia_(editorDieta::copiaDeTrabajo(requerimiento)),
      alTerminar_(std::move(alTerminar)),
      oscuro_(temaOscuroActual()) {
    setAutoFillBackground(true);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);

    barra_ = new BarraSuperior(this);
    barra_->agregarTitulo(editorDieta::etiquetaPlana(QStringLiteral("Editar Requerimientos"), 19, 700));
    const QColor colorIcono = colorAcentoPagina(oscuro_);
    auto* etiqueta = new QToolButton;
    etiqueta->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    etiqueta->setIcon(iconoDe(QStringLiteral("public"), 18, colorIcono));
    etiqueta->setText(QStringLiteral("Actualizar para todos"));
    etiqueta->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 16px; padding: 6px 14px; }")
            .arg(oscuro_ ? QStringLiteral("#1E3A55") : QStringLiteral("#E3F2FD"), colorTextoTema(oscuro_).name()));
    publicarEtiqueta_ = etiqueta;
    auto* icono = new QToolButton;
    icono->setAutoRaise(true);
    icono->setIcon(iconoDe(QStringLiteral("public"), 22, colorIcono));
    icono->setToolTip(QStringLiteral("Actualizar requerimiento para todos"));
    publicarIcono_ = icono;
    progreso_ = new CirculoProgreso(nullptr);
    for (QAbstractButton* b : {publicarEtiqueta_, publicarIcono_})
        connect(b, &QAbstractButton::clicked, this, [this] { iniciarSinEsperar(actualizarRequerimientoParaTodos()); });
    barra_->agregarAccion(progreso_);
    barra_->agregarAccion(publicarEtiqueta_);
    barra_->agregarAccion(publicarIcono_);
    auto* usar = new QToolButton;
    usar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    usar->setIcon(iconoDe(QStringLiteral("save"), 18, Qt::white));
    usar->setText(QStringLiteral("Usar en esta dieta"));
    usar->setStyleSheet(QStringLiteral("QToolButton { background: #00875E; color: white; border-radius: 16px; "
                                       "padding: 6px 14px; font-weight: 600; }"));
    connect(usar, &QAbstractButton::clicked, this, [this] { usarEnEstaDieta(); });
    barra_->agregarAccion(usar);
    exterior->addWidget(barra_);

    cuerpo_ = new QWidget(this);
    exterior->addWidget(cuerpo_, 1);
    PanelesEditorRequerimiento::Variante variante;
    variante.restriccionNueva = restriccionNuevaParaNutriente;
    variante.abrirAyuda = [this] { abrirInformacion(); };
    paneles_ = new PanelesEditorRequerimiento(copia_, std::move(variante), oscuro_, this);
    panelNutrientes_ = paneles_->panelNutrientes();
    panelConjunto_ = paneles_->panelConjunto();
    separador_ = new QFrame;
    separador_->setFixedWidth(1);
    separador_->setStyleSheet(QStringLiteral("background: %1;").arg(oscuro_ ? "#3A3F45" : "#D0D4D8"));
    paginas_ = new VistaPaginas(VistaPaginas::Curva::suaveEntradaSalida);
    barraInferior_ = new QWidget;
    barraInferior_->setFixedHeight(60);
    auto* botones = new QHBoxLayout(barraInferior_);
    botones->setContentsMargins(8, 6, 8, 6);
    const std::pair<const char*, const char*> paginas[] = {{"Nutrientes", "restaurant"}, {"Restricciones", "checklist"}};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton;
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setText(QString::fromUtf8(paginas[i].first));
        b->setAutoRaise(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(b, &QAbstractButton::clicked, this, [this, i] { irAPagina(i); });
        botonesPagina_[i] = b;
        iconosPagina_[i] = QString::fromUtf8(paginas[i].second);
        botones->addWidget(b, 1);
    }
    paginas_->alMoverse([this](double) { marcarPagina(); });

    if (ProviderSystem* s = puertosPantallas().sistema) {
        sistema_ = s;
        oyente_ = s->agregarOyente([this] { refrescarBarra(); });
    }
    aplicarDiseno();
    refrescarBarra();
}

EditarReqDieta::~EditarReqDieta() {
    if (sistema_) sistema_->quitarOyente(oyente_);
    responder(std::nullopt);
}

void EditarReqDieta::agregarRestriccion(std::int64_t idNutriente) { paneles_->agregarRestriccion(idNutriente); }

void EditarReqDieta::eliminarRestriccion(std::size_t indice) { paneles_->eliminarRestriccion(indice); }

void EditarReqDieta::fijarBusqueda(const QString& texto) { paneles_->fijarBusqueda(texto); }

QLineEdit* EditarReqDieta::campoNombre() const { return paneles_->campoNombre(); }

void EditarReqDieta::aplicarDiseno() {
    const bool ancho = editorDieta::disenoAnchoEditarReq(width() > 0 ? width() : 1280);
    if (disenoAplicado_ && ancho == ancho_) return;
    disenoAplicado_ = true;
    ancho_ = ancho;
    delete cuerpo_->layout();
    paginas_->soltarPaginas();
    for (QWidget* w : {panelNutrientes_, panelConjunto_, separador_, static_cast<QWidget*>(paginas_), barraInferior_})
        w->setParent(nullptr);
    if (ancho) {
        auto* fila = new QHBoxLayout(cuerpo_);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->setSpacing(0);
        panelNutrientes_->setFixedWidth(360);
        fila->addWidget(panelNutrientes_);
        fila->addWidget(separador_);
        fila->addWidget(panelConjunto_, 1);
        for (QWidget* w : {panelNutrientes_, separador_, panelConjunto_}) w->show();
    } else {
        auto* columna = new QVBoxLayout(cuerpo_);
        columna->setContentsMargins(0, 0, 0, 0);
        columna->setSpacing(0);
        panelNutrientes_->setMinimumWidth(0);
        panelNutrientes_->setMaximumWidth(QWIDGETSIZE_MAX);
        paginas_->fijarPaginas({panelNutrientes_, panelConjunto_});
        columna->addWidget(paginas_, 1);
        columna->addWidget(barraInferior_);
        paginas_->show();
        barraInferior_->show();
    }
    // What this layout does not use stays with the page, hidden, for the other one.
    for (QWidget* w : {separador_, static_cast<QWidget*>(paginas_), barraInferior_})
        if (!w->parent()) {
            w->setParent(cuerpo_);
            w->hide();
        }
    marcarPagina();
}

void EditarReqDieta::irAPagina(int pagina) {
    if (!ancho_) paginas_->irA(pagina);
}

int EditarReqDieta::paginaEstrecha() const { return paginas_->pagina(); }

// The button of the page shown stands out (accent colour, bold), after a swipe too, so the
// bar tells where the user is.
void EditarReqDieta::marcarPagina() {
    const int actual = paginas_->pagina();
    for (int i = 0; i < 2; ++i) {
        QAbstractButton* b = botonesPagina_[i];
        const bool activo = i == actual;
        const QColor color = activo ? colorAcentoPagina(oscuro_) : editorDieta::colorTextoSuave(oscuro_);
        b->setIcon(iconoDe(iconosPagina_[i], 22, color));
        b->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: %2; }")
                             .arg(color.name(), activo ? QStringLiteral("700") : QStringLiteral("400")));
        b->setProperty("actual", activo);
    }
}

void EditarReqDieta::refrescarBarra() {
    const bool super = sistema_ && editorDieta::esSuperAdmin(puertosPantallas().sistema->userConfig.tipoUsuario);
    const bool etiqueta = editorDieta::publicarConEtiqueta(width() > 0 ? width() : 1280);
    publicarEtiqueta_->setVisible(super && etiqueta && !ocupado_);
    publicarIcono_->setVisible(super && !etiqueta && !ocupado_);
    progreso_->setVisible(super && ocupado_);
}

EditarReqDieta::Publicar EditarReqDieta::publicar() const {
    if (!publicarEtiqueta_->isHidden()) return Publicar::etiqueta;
    if (!publicarIcono_->isHidden()) return Publicar::icono;
    return Publicar::ninguno;
}

void EditarReqDieta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    aplicarDiseno();
    refrescarBarra();
}

bool EditarReqDieta::validarAntesDeEntregar() {
    // A typed bound or penalty the field refused, or one the set holds that its rule
    // refuses (a penalty left behind by a flexible bound made hard): named in the red bar,
    // and the set is neither handed on nor published.
    std::optional<QString> rechazo = CampoNumero::primerRechazo(panelConjunto_);
    if (!rechazo)
        if (auto r = rechazoRequerimiento(copia_)) rechazo = QString::fromStdString(*r);
    if (rechazo) {
        MostrarAlerta::error(this, *rechazo);
        enfocarPrimerRechazo(panelConjunto_);  // what is typed next corrects the refused value
        return false;
    }
    if (!editorDieta::nombreRequerimientoValido(copia_.nombre)) {
        MostrarAlerta::barra(this, textoReq(editorDieta::kAgregaUnNombre));
        enfocarRechazo(campoNombre());
        return false;
    }
    return true;
}

void EditarReqDieta::usarEnEstaDieta() {
    if (!validarAntesDeEntregar()) return;
    responder(copia_);
    cerrarPantalla(this);
}

QCoro::Task<> EditarReqDieta::actualizarRequerimientoParaTodos() {
    // The role only decides what the page offers; the backend's rules decide the write.
    if (!sistema_ || !editorDieta::esSuperAdmin(puertosPantallas().sistema->userConfig.tipoUsuario)) co_return;
    if (!validarAntesDeEntregar() || ocupado_) co_return;
    ocupado_ = true;
    refrescarBarra();
    GuardiaPantalla viva(this);
    const PuertosPantallas& puertos = puertosPantallas();
    AlmacenCatalogoLocal almacenar = puertos.actualizarCatalogo;
    if (!almacenar) {
        AperturaCompartida* apertura = puertos.apertura;
        almacenar = [apertura](std::vector<ModeloAlimentoBase> a, std::vector<ModeloRequerimiento> r) {
            return IsarService(*apertura).actualizarAlimentosYReq(std::move(a), std::move(r));
        };
    }
    std::optional<ModeloRequerimiento> publicado;
    std::string error;
    try {
        plugins::BaseDatosNube db = puertos.nube();
        prepararPublicacionRequerimiento(db, copia_);
        auto r = co_await publicarRequerimiento(db, copia_, almacenar);
        publicado = std::move(r);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!viva) co_return;
    ocupado_ = false;
    refrescarBarra();
    if (!publicado) {
        MostrarAlerta::barra(this, textoReq(editorDieta::kNoSePudoActualizar) + QString::fromStdString(error));
        co_return;
    }
    copia_.fechaActualizacion = publicado->fechaActualizacion;
    MostrarAlerta::barra(this, textoReq(editorDieta::kRequerimientoActualizado));
    responder(copia_);
    cerrarPantalla(this);
}

void EditarReqDieta::abrirInformacion() { abrirEncima(this, std::make_unique<PantallaInfoEditarReq>()); }

void EditarReqDieta::responder(std::optional<ModeloRequerimiento> resultado) {
    if (!alTerminar_) return;
    auto alTerminar = std::move(alTerminar_);
    alTerminar_ = nullptr;
    alTerminar(std::move(resultado));
}

std::vector<TarjetaRestriccion*> EditarReqDieta::tarjetas() const { return paneles_->tarjetas(); }

std::vector<std::pair<std::int64_t, bool>> EditarReqDieta::filasNutrientes() const { return paneles_->filasNutrientes(); }

QStringList EditarReqDieta::textosVisibles() const {
    QStringList t;
    for (QLabel* l : findChildren<QLabel*>())
        if (l->isVisibleTo(this) && !l->text().isEmpty()) t << l->text();
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isVisibleTo(this) && !b->text().isEmpty()) t << b->text();
    return t;
}

QCoro::Task<std::optional<ModeloRequerimiento>> abrirEditarReqDieta(QWidget* pantalla, ModeloRequerimiento requerimiento) {
    auto promesa = std::make_shared<QPromise<std::optional<ModeloRequerimiento>>>();
    promesa->start();
    QFuture<std::optional<ModeloRequerimiento>> futuro = promesa->future();
    abrirEncima(pantalla, std::make_unique<EditarReqDieta>(enumTipoEdicionRequerimiento::editar, requerimiento,
                                                            [promesa](std::optional<ModeloRequerimiento> r) {
                                                                promesa->addResult(std::move(r));
                                                                promesa->finish();
                                                            }));
    auto resultado = co_await futuro;
    co_return resultado;
}

}  // namespace ralvenix
