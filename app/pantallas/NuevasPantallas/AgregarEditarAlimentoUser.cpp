#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>

#include "Extras/PantallaCargando.h"
#include "ModelosFirebase/ReglasNumero.h"
#include "SystemaAlerta/CierrePorEliminacion.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "base/Consola.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Dialogos/VolverConCambios.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/DialogoSeleccionarCategorias.h"
#include "UI/Entradas/ZilQ_TextInput_Double.h"
#include "pantallas/NuevasPantallas/EntradaNutriente.h"
#include "pantallas/NuevasPantallas/catalogos/CambiosSinGuardar.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/PiezasFormulario.h"
#include "pantallas/NuevasPantallas/catalogos/SeguimientoAlimento.h"
#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"
#include "pantallas/NuevasPantallas/catalogos/TiposAlimento.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/FusionDeEdicion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

constexpr int kAnchoFormulario = 1100;
constexpr int kAnchoColumnaGeneral = 450;
// The subtitle on one line and the save button beside it.
constexpr int kAnchoGuardarAlLado = 720;
const QString kAlimentoEliminadoEnOtroEquipo = QStringLiteral("Este alimento se eliminó en otro equipo");

OpcionesBotonSimple opcionesGuardarAlimento() {
    OpcionesBotonSimple o;
    o.ancho = 200;
    o.altura = 44;
    o.colorFondo = 0xFF2E7D32;
    o.colorText = 0xFFFFFFFF;
    o.fontWeight = 600;
    return o;
}

QWidget* chipCategoria(const QString& texto, std::function<void()> alQuitar) {
    auto* chip = new QWidget;
    chip->setObjectName(QStringLiteral("chipCategoria"));
    chip->setAttribute(Qt::WA_StyledBackground);
    chip->setStyleSheet(QStringLiteral("#chipCategoria { background: #2E7D32; border-radius: 15px; }"));
    auto* fila = new QHBoxLayout(chip);
    fila->setContentsMargins(12, 4, 6, 4);
    fila->setSpacing(4);
    fila->addWidget(etiquetaPlana(texto, QStringLiteral("color: white;")));
    auto* quitar = new QToolButton(chip);
    quitar->setIcon(iconoDe(QStringLiteral("close"), 16, Qt::white));
    quitar->setAutoRaise(true);
    quitar->setToolTip(QStringLiteral("Quitar"));
    quitar->setCursor(Qt::PointingHandCursor);
    QObject::connect(quitar, &QToolButton::clicked, quitar, std::move(alQuitar));
    fila->addWidget(quitar);
    return chip;
}

}  // namespace

ModeloAlimentoBase AgregarEditarAlimentoUser::configurarAlimentoNuevo() {
    const PuertosPantallas& p = puertosPantallas();
    const plugins::BaseDatosNube nube = p.nube ? p.nube() : baseDatosNube();
    return catalogos::alimentoNuevoDeUsuario(nube.coleccion("user").documento().id());
}

QCoro::Task<bool> AgregarEditarAlimentoUser::guardarAlimentoDeUsuario(ModeloAlimentoBase& alimento,
                                                                    std::optional<ModeloAlimentoBase> cargado) {
    alimento.creacionUsuario = true;
    IsarService isar = puertosPantallas().isar();
    if (cargado) {
        EdicionDe<ModeloAlimentoBase> edicion{alimento, std::move(cargado)};  // a local across the suspension
        ModeloAlimentoBase guardado = co_await isar.guardarEdicionAlimento(std::move(edicion));
        alimento = std::move(guardado);
        co_return true;
    }
    const bool hecho = co_await isar.guardarAlimentoBase(alimento);
    co_return hecho;
}

AgregarEditarAlimentoUser::AgregarEditarAlimentoUser(enumTipoEdicionAlimento modo,
                                                     std::optional<ModeloAlimentoBase> alimento, AlCerrar alCerrar,
                                                     Preparar preparar, Guardar guardar, QWidget* padre)
    : QWidget(padre), modo_(modo), alCerrar_(std::move(alCerrar)), guardar_(std::move(guardar)) {
    const bool propio = !guardar_;
    if (propio)
        guardar_ = [cargado = cargado_](ModeloAlimentoBase& a) { return guardarAlimentoDeUsuario(a, *cargado); };
    const bool agregar = modo_ == enumTipoEdicionAlimento::agregar;
    if (agregar)
        alimento_ = preparar ? preparar() : configurarAlimentoNuevo();
    else if (alimento)
        alimento_ = std::move(*alimento);
    if (propio && !agregar && !alimento_.uid.empty()) *cargado_ = alimento_;
    if (!agregar) {
        controladorNombre_.fijarTexto(QString::fromStdString(alimento_.nombre));
        categorias_ = alimento_.tipos;  // a text that names no category stays, in place
    }
    setAutoFillBackground(true);
    const bool oscuro = temaOscuroActual();
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);
    auto* barra = new BarraSuperior(this);
    barra->fijarAlVolver([this] { iniciarSinEsperar(volver()); });
    exterior->addWidget(barra);
    cuerpo_ = new QWidget(this);
    exterior->addWidget(cuerpo_, 1);
    auto* capaCuerpo = new QVBoxLayout(cuerpo_);
    capaCuerpo->setContentsMargins(0, 0, 0, 0);
    auto* desplazable = new QScrollArea(cuerpo_);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    capaCuerpo->addWidget(desplazable);
    auto* contenido = new QWidget;
    auto* centro = new QHBoxLayout(contenido);
    centro->setContentsMargins(20, 8, 20, 0);
    auto* columnaWidget = new QWidget(contenido);
    columnaWidget->setMaximumWidth(kAnchoFormulario);
    centro->addWidget(columnaWidget);
    auto* columna = new QVBoxLayout(columnaWidget);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    const QString colorTexto = textoCatalogo(oscuro).name();

    columna->addWidget(etiquetaPlana(agregar ? QStringLiteral("Agregar Nuevo Alimento") : QStringLiteral("Editar Alimento"),
                                     QStringLiteral("color: %1; font-size: 28px; font-weight: 700;").arg(colorTexto)));
    auto* filaGuardar = new QWidget;
    filaGuardar_ = new QBoxLayout(QBoxLayout::LeftToRight, filaGuardar);
    filaGuardar_->setContentsMargins(0, 6, 0, 16);
    filaGuardar_->setSpacing(12);
    auto* subtitulo =
        etiquetaPlana(agregar ? QStringLiteral("Complete los detalles tecnicos y nutricionales del nuevo alimento")
                              : QStringLiteral("Complete los detalles tecnicos y nutricionales del alimento"),
                      QStringLiteral("color: %1; font-size: 14px;").arg(textoSecundarioCatalogo(oscuro).name()));
    subtitulo->setWordWrap(true);
    filaGuardar_->addWidget(subtitulo, 1);
    filaGuardar_->addWidget(new BotonSimple([this] { iniciarSinEsperar(this->guardar()); },
                                            QStringLiteral("Guardar Alimento"), opcionesGuardarAlimento()),
                            0, Qt::AlignLeft | Qt::AlignVCenter);
    columna->addWidget(filaGuardar);

    columna->addWidget(barraDeSeccion(QStringLiteral("Información General"), QStringLiteral("info")));
    QWidget* general = cajaBordeada(oscuro);
    auto* cg = new QVBoxLayout(general);
    cg->setContentsMargins(20, 16, 20, 20);
    cg->setSpacing(14);
    filaGeneral_ = new QBoxLayout(QBoxLayout::LeftToRight);
    filaGeneral_->setSpacing(20);
    auto* colNombre = new QWidget;
    colNombre->setFixedWidth(kAnchoColumnaGeneral);
    auto* cn = new QVBoxLayout(colNombre);
    cn->setContentsMargins(0, 0, 0, 0);
    cn->addWidget(etiquetaPlana(QStringLiteral("Nombre del Alimento"),
                                QStringLiteral("color: %1; font-weight: 600;").arg(colorTexto)));
    nombre_ = new ZilQ_TextInput_String(controladorNombre_, true, QStringLiteral("Ingresa el nombre aquí..."),
                                        oscuro ? 0xFF2C3239 : 0xFFF1F3F5);
    cn->addWidget(nombre_);
    cn->addStretch(1);
    filaGeneral_->addWidget(colNombre, 0, Qt::AlignTop);
    auto* colTipos = new QWidget;
    colTipos->setFixedWidth(kAnchoColumnaGeneral);
    auto* ct = new QVBoxLayout(colTipos);
    ct->setContentsMargins(0, 0, 0, 0);
    ct->addWidget(etiquetaPlana(QStringLiteral("Categoría / Tipos"),
                                QStringLiteral("color: %1; font-weight: 600;").arg(colorTexto)));
    chips_ = new QWidget;
    flujoChips_ = new DisposicionFluida(chips_, 8);
    ct->addWidget(chips_);
    filaGeneral_->addWidget(colTipos, 0, Qt::AlignTop);
    filaGeneral_->addStretch(1);
    cg->addLayout(filaGeneral_);
    cg->addWidget(etiquetaPlana(QStringLiteral("Descripción Clínica"),
                                QStringLiteral("color: %1; font-weight: 600;").arg(colorTexto)));
    descripcion_ = new QPlainTextEdit;
    descripcion_->setPlaceholderText(
        QStringLiteral("Detalles sobre el procesamiento, origen y pureza del alimento..."));
    if (!agregar) descripcion_->setPlainText(QString::fromStdString(alimento_.descripcion));
    descripcion_->setFixedHeight(descripcion_->fontMetrics().lineSpacing() * 4 + 20);
    cg->addWidget(descripcion_);
    columna->addWidget(general);

    for (const catalogos::SeccionNutrientes& s : catalogos::kSeccionesNutrientes) {
        columna->addSpacing(20);
        columna->addWidget(barraDeSeccion(QString::fromUtf8(s.titulo)));
        QWidget* caja = cajaBordeada(oscuro);
        auto* flujo = new DisposicionFluida(caja, 10);
        flujo->setContentsMargins(16, 14, 16, 16);
        for (const catalogos::EntradaDeSeccion& e : catalogos::entradasDeSeccion(s.tipo, alimento_)) {
            auto* entrada = new EntradaNutriente(*e.fila, *e.valor, caja);
            flujo->addWidget(entrada);
            entradas_.push_back(entrada);
        }
        caja->setMinimumHeight(40);
        columna->addWidget(caja);
    }
    columna->addSpacing(200);
    desplazable->setWidget(contenido);
    cargando_ = new PantallaCargando(cuerpo_);
    dibujarCategorias();
    sinCambios_ = alimentoEscrito();
    if (*cargado_) seguirAlimento();
}

bool AgregarEditarAlimentoUser::cambiosSinGuardar() const {
    return catalogos::alimentoCambiado(alimentoEscrito(), *cargado_ ? **cargado_ : sinCambios_);
}

QCoro::Task<> AgregarEditarAlimentoUser::volver() {
    co_await volverConCambios(this, !ocupado_ && cambiosSinGuardar(), volviendo_,
                              QStringLiteral("Los cambios a este alimento no se han guardado. ¿Deseas descartarlos?"));
}

void AgregarEditarAlimentoUser::enfocarValorRechazado() {
    for (EntradaNutriente* entrada : entradas_) entrada->campo()->validar();
    enfocarPrimerRechazo(this);
}

void AgregarEditarAlimentoUser::seguirAlimento() {
    seguimiento_ = std::make_unique<catalogos::SeguimientoAlimento>(
        this, alimento_.uid, kAlimentoEliminadoEnOtroEquipo,
        catalogos::SeguimientoAlimento::Editor{
            [this] { return ocupado_; },
            [this]() -> std::optional<FechaHora> {
                if (!*cargado_) return std::nullopt;
                return (*cargado_)->fechaActualizacion;
            },
            [this](ModeloAlimentoBase actual) {
                ModeloAlimentoBase visto = fusionarConGuardado(**cargado_, alimentoEscrito(), actual);
                *cargado_ = std::move(actual);
                mostrar(std::move(visto));
            }});
}

void AgregarEditarAlimentoUser::alimentoEliminado() {
    if (seguimiento_)
        seguimiento_->eliminado();
    else
        cerrarPorEliminacion(this, kAlimentoEliminadoEnOtroEquipo);
}

ModeloAlimentoBase AgregarEditarAlimentoUser::alimentoEscrito() const {
    ModeloAlimentoBase a = alimento_;
    a.nombre = controladorNombre_.texto().toStdString();
    a.descripcion = descripcion_->toPlainText().toStdString();
    a.tipos = categorias_;
    return a;
}

void AgregarEditarAlimentoUser::mostrar(ModeloAlimentoBase alimento) {
    // A row the screen shows stays in the feed: the version taken in may lack it.
    for (EntradaNutriente* e : entradas_) {
        const auto& filas = alimento.componentesNutricionales;
        const bool esta = std::any_of(filas.begin(), filas.end(), [&](const ValorComponenteNutricional& v) {
            return v.idComponente == e->fila().id;
        });
        if (!esta) {
            const auto viejo = std::find_if(alimento_.componentesNutricionales.begin(), alimento_.componentesNutricionales.end(),
                                            [&](const ValorComponenteNutricional& v) { return v.idComponente == e->fila().id; });
            alimento.componentesNutricionales.push_back(
                {e->fila().id, viejo != alimento_.componentesNutricionales.end() ? viejo->valor : 0.0});
        }
    }
    alimento_ = std::move(alimento);
    for (EntradaNutriente* e : entradas_)
        for (ValorComponenteNutricional& v : alimento_.componentesNutricionales)
            if (v.idComponente == e->fila().id) {
                e->enlazar(v);
                break;
            }
    const QString nombre = QString::fromStdString(alimento_.nombre);
    if (controladorNombre_.texto() != nombre) controladorNombre_.fijarTexto(nombre);
    const QString descripcion = QString::fromStdString(alimento_.descripcion);
    if (descripcion_->toPlainText() != descripcion) descripcion_->setPlainText(descripcion);
    if (categorias_ != alimento_.tipos) {
        categorias_ = alimento_.tipos;
        dibujarCategorias();
    }
}

AgregarEditarAlimentoUser::~AgregarEditarAlimentoUser() {
    if (alCerrar_) alCerrar_(std::move(guardado_));
}

EntradaNutriente* AgregarEditarAlimentoUser::entrada(std::int64_t idNutriente) const {
    for (EntradaNutriente* e : entradas_)
        if (e->fila().id == idNutriente) return e;
    return nullptr;
}

QStringList AgregarEditarAlimentoUser::textosCategorias() const {
    QStringList t;
    for (const std::string& c : categorias_) t << QString::fromStdString(catalogos::textoTipo(c));
    return t;
}

void AgregarEditarAlimentoUser::dibujarCategorias() {
    while (QLayoutItem* item = flujoChips_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    for (const std::string& c : categorias_)
        flujoChips_->addWidget(
            chipCategoria(QString::fromStdString(catalogos::textoTipo(c)), [this, c] { quitarCategoria(c); }));
    auto* agregar = new QPushButton(iconoDe(QStringLiteral("add"), 16, QColor(0x2E, 0x7D, 0x32)), QStringLiteral("Agregar Tipo"));
    agregar->setCursor(Qt::PointingHandCursor);
    agregar->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: #2E7D32; border: 1px solid "
                                          "#2E7D32; border-radius: 15px; padding: 5px 12px; }"));
    connect(agregar, &QPushButton::clicked, this, [this] { iniciarSinEsperar(elegirCategorias()); });
    flujoChips_->addWidget(agregar);
    chips_->updateGeometry();
}

void AgregarEditarAlimentoUser::quitarCategoria(const std::string& tipo) {
    std::erase(categorias_, tipo);
    dibujarCategorias();
}

QCoro::Task<> AgregarEditarAlimentoUser::elegirCategorias() {
    GuardiaPantalla viva(this);
    auto elegidas = co_await abrirDialogo<std::vector<std::string>>(
        this, std::make_unique<DialogoSeleccionarCategorias>(categorias_));
    if (!viva || !elegidas) co_return;
    categorias_ = std::move(*elegidas);
    dibujarCategorias();
}

void AgregarEditarAlimentoUser::fijarOcupado(bool ocupado) {
    ocupado_ = ocupado;
    cargando_->fijarVisible(ocupado);
}

QCoro::Task<> AgregarEditarAlimentoUser::guardar() {
    if (ocupado_) co_return;
    const QColor rojo = QColor::fromRgba(MostrarAlerta::kRojo);
    if (controladorNombre_.texto().trimmed().isEmpty()) {
        MostrarAlerta::barra(this, QStringLiteral("El nombre del alimento es requerido"), rojo);
        enfocarRechazo(nombre_->edicion());
        co_return;
    }
    // A value no feed can have (a dry matter above 100 %, a negative nutrient) would make
    // every diet that uses the feed wrong: it is named and nothing is stored. A text its field
    // does not take as a number ("1.") is named by its row too. The refused value takes the
    // keyboard back, a missing category being named beside it.
    std::optional<QString> rechazoValor;
    if (auto rechazo = rechazoValoresAlimento(alimento_)) rechazoValor = QString::fromStdString(*rechazo);
    for (EntradaNutriente* entrada : entradas_)
        if (!rechazoValor && !entrada->campo()->validar())
            rechazoValor = QString::fromStdString(entrada->fila().abreviatura) + QStringLiteral(": ") + entrada->campo()->mensaje();
    const QString sinCategoria = QStringLiteral("Seleccione al menos una categoría para el alimento");
    if (rechazoValor) {
        MostrarAlerta::barra(this, categorias_.empty() ? *rechazoValor + QStringLiteral(". ") + sinCategoria : *rechazoValor,
                             rojo);
        enfocarValorRechazado();
        co_return;
    }
    if (categorias_.empty()) {
        MostrarAlerta::barra(this, sinCategoria, rojo);
        co_return;
    }
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    alimento_.nombre = controladorNombre_.texto().toStdString();
    alimento_.descripcion = descripcion_->toPlainText().toStdString();
    // The store stamps the user's own feed; the date it had names the version edited.
    if (!alimento_.creacionUsuario) alimento_.fechaActualizacion = FechaHora::ahoraUtc();
    alimento_.tipos = categorias_;
    // The store may outlive the screen (the back arrow works while it runs): it gets a copy
    // that this call keeps alive.
    auto enVuelo = std::make_shared<ModeloAlimentoBase>(alimento_);
    bool hecho = false;
    bool eliminado = false;
    QString motivo;
    try {
        hecho = co_await guardar_(*enVuelo);
    } catch (const ErrorRegistroEliminado&) {
        eliminado = true;
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    if (!viva) co_return;
    fijarOcupado(false);
    if (eliminado) {
        // Nothing was stored: the feed is gone, and so is its editor.
        alimentoEliminado();
        co_return;
    }
    if (hecho && *cargado_) {
        // What the store kept: the user's changes over the version it holds now.
        *cargado_ = *enVuelo;
        mostrar(*enVuelo);
    } else {
        alimento_.id = enVuelo->id;
        alimento_.fechaActualizacion = enVuelo->fechaActualizacion;
    }
    if (seguimiento_) seguimiento_->terminarGuardado();
    const bool agregar = modo_ == enumTipoEdicionAlimento::agregar;
    if (!hecho) {
        // The edits stay on the screen for another try.
        const QString texto = agregar ? QStringLiteral("No fue posible guardar el alimento")
                                      : QStringLiteral("No fue posible actualizar el alimento");
        MostrarAlerta::barra(this, motivo.isEmpty() ? texto + QStringLiteral(".") : texto + QStringLiteral(": ") + motivo);
        co_return;
    }
    sinCambios_ = alimentoEscrito();
    if (agregar) {
        guardado_ = *enVuelo;
        cerrarPantalla(this);
    } else {
        MostrarAlerta::barra(this, QStringLiteral("Alimento actualizado correctamente"),
                             QColor::fromRgba(MostrarAlerta::kVerde));
    }
}

void AgregarEditarAlimentoUser::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const int ancho = qMin(width() - 40, kAnchoFormulario) - 40;
    filaGeneral_->setDirection(ancho >= 2 * kAnchoColumnaGeneral + 20 ? QBoxLayout::LeftToRight
                                                                       : QBoxLayout::TopToBottom);
    // Narrow, the button goes below the subtitle instead of squeezing it into a column.
    filaGuardar_->setDirection(ancho >= kAnchoGuardarAlLado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace ralvenix
