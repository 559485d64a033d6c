#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Dialogos/DialogoMosaicos.h"
#include "UI/Dialogos/Preguntar.h"
#include "UI/Dialogos/VolverConCambios.h"
#include "UI/Entradas/ZilQ_TextInput_Double.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/SeguidorRegistros.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "base/Consola.h"
#include "base/FormasTexto.h"
#include "pantallas/NuevasPantallas/catalogos/CambiosSinGuardar.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/PiezasFormulario.h"
#include "pantallas/NuevasPantallas/catalogos/PreguntaEliminarAlimento.h"
#include "pantallas/NuevasPantallas/catalogos/SeguimientoAlimento.h"
#include "servicios/baseDeDatos/FusionDeEdicion.h"
#include "servicios/baseDeDatos/ValoresDeRecetaLocal.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

constexpr int kAnchoConcentrado = 1000;
constexpr int kAnchoCampoKilos = 112;
constexpr int kMargenBoton = 12;  // above and below the "Ingrediente" button

QString dosDecimales(double v) { return QString::fromStdString(textoDecimalesFijos(v, 2)); }

}  // namespace

EditarConcentradoUser::EditarConcentradoUser(ModeloAlimentoBase concentrado, AlCerrar alCerrar, QWidget* padre)
    : QWidget(padre),
      concentrado_(std::move(concentrado)),
      cargado_(concentrado_),
      kilos_(catalogos::kilosIniciales(concentrado_)),
      alCerrar_(std::move(alCerrar)),
      controladorNombre_(QString::fromStdString(concentrado_.nombre)) {
    setAutoFillBackground(true);
    const bool oscuro = temaOscuroActual();
    const QString colorTexto = textoCatalogo(oscuro).name();
    const QString colorSecundario = textoSecundarioCatalogo(oscuro).name();
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);
    auto* barra = new BarraSuperior(this);
    barra->fijarAlVolver([this] { iniciarSinEsperar(volver()); });
    barra->agregarAccion(etiquetaPlana(QStringLiteral("Editar concentrado"),
                                       QStringLiteral("color: %1; font-size: 19px; font-weight: 700;").arg(colorTexto)));
    auto* guardar = new QPushButton(iconoDe(QStringLiteral("save"), 20, QColor(0x2E, 0x7D, 0x32)), QStringLiteral("Guardar"));
    guardar->setFlat(true);
    guardar->setCursor(Qt::PointingHandCursor);
    guardar->setStyleSheet(QStringLiteral("QPushButton { color: #2E7D32; font-weight: 600; font-size: 15px; padding: 6px 12px; }"
                                          "QPushButton:disabled { color: #9E9E9E; }"));
    connect(guardar, &QPushButton::clicked, this, [this] { iniciarSinEsperar(this->guardar()); });
    botonGuardar_ = guardar;
    barra->agregarAccion(guardar);
    exterior->addWidget(barra);

    auto* desplazable = new QScrollArea(this);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    exterior->addWidget(desplazable, 1);
    auto* contenido = new QWidget;
    auto* centro = new QHBoxLayout(contenido);
    centro->setContentsMargins(20, 8, 20, 24);
    auto* columnaWidget = new QWidget(contenido);
    columnaWidget->setMaximumWidth(kAnchoConcentrado);
    centro->addWidget(columnaWidget);
    auto* columna = new QVBoxLayout(columnaWidget);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(16);

    auto* banda = new QWidget;
    banda->setObjectName(QStringLiteral("bandaConcentrado"));
    hacerCaja(banda, QColor(0x2E, 0x7D, 0x32), 16, false);
    auto* cb = new QVBoxLayout(banda);
    cb->setContentsMargins(20, 16, 20, 16);
    cb->addWidget(etiquetaPlana(QStringLiteral("Fórmula del concentrado"),
                                QStringLiteral("color: white; font-size: 20px; font-weight: 700;")));
    lote_ = etiquetaPlana(QString(), QStringLiteral("color: rgba(255,255,255,0.9); font-size: 14px;"));
    cb->addWidget(lote_);
    columna->addWidget(banda);

    auto* aporte = new QWidget;
    aporte->setObjectName(QStringLiteral("cajaAporte"));
    hacerCaja(aporte, cajaCatalogo(oscuro));
    auto* ca = new QVBoxLayout(aporte);
    ca->setContentsMargins(18, 12, 18, 16);
    auto* desplegar = new QToolButton;
    desplegar->setText(QStringLiteral("Aporte nutricional estimado"));
    desplegar->setCheckable(true);
    desplegar->setChecked(true);
    desplegar->setAutoRaise(true);
    desplegar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    desplegar->setIcon(iconoDe(QStringLiteral("expand_less"), 20, textoCatalogo(oscuro)));
    desplegar->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 16px; font-weight: 700; border: none; background: transparent; }").arg(colorTexto));
    ca->addWidget(desplegar, 0, Qt::AlignLeft);
    ca->addWidget(etiquetaPlana(QStringLiteral("Calculado con la receta actual en base seca"),
                                QStringLiteral("color: %1; font-size: 13px;").arg(colorSecundario)));
    teselasWidget_ = new QWidget;
    flujoTeselas_ = new DisposicionFluida(teselasWidget_, 8);
    ca->addWidget(teselasWidget_);
    connect(desplegar, &QToolButton::toggled, this, [this, desplegar, oscuro](bool abierto) {
        teselasWidget_->setVisible(abierto);
        desplegar->setIcon(iconoDe(abierto ? QStringLiteral("expand_less") : QStringLiteral("expand_more"), 20,
                                   textoCatalogo(oscuro)));
    });
    columna->addWidget(aporte);

    auto* datos = new QWidget;
    datos->setObjectName(QStringLiteral("cajaDatos"));
    hacerCaja(datos, cajaCatalogo(oscuro));
    auto* cd = new QVBoxLayout(datos);
    cd->setContentsMargins(18, 14, 18, 16);
    cd->addWidget(etiquetaPlana(QStringLiteral("Nombre del concentrado"),
                                QStringLiteral("color: %1; font-weight: 600;").arg(colorTexto)));
    nombre_ = new ZilQ_TextInput_String(controladorNombre_, true, QStringLiteral("Nombre del concentrado"),
                                        oscuro ? 0xFF2C3239 : 0xFFF1F3F5);
    cd->addWidget(nombre_);
    cd->addWidget(etiquetaPlana(QStringLiteral("Descripción"), QStringLiteral("color: %1; font-weight: 600;").arg(colorTexto)));
    descripcion_ = new QPlainTextEdit(QString::fromStdString(concentrado_.descripcion));
    descripcion_->setFixedHeight(descripcion_->fontMetrics().lineSpacing() * 2 + 20);
    cd->addWidget(descripcion_);
    columna->addWidget(datos);

    auto* filaIngredientes = new QHBoxLayout;
    filaIngredientes->addWidget(etiquetaPlana(QStringLiteral("Ingredientes"),
                                              QStringLiteral("color: %1; font-size: 18px; font-weight: 700;").arg(colorTexto)),
                                1);
    totalIngredientes_ = etiquetaPlana(QString(), QStringLiteral("color: %1; font-weight: 600;").arg(colorTexto));
    filaIngredientes->addWidget(totalIngredientes_);
    columna->addLayout(filaIngredientes);
    auto* pista = etiquetaPlana(
        QStringLiteral("Captura los kilogramos de cada ingrediente. La proporción se calcula al guardar."),
        QStringLiteral("color: %1; font-size: 13px;").arg(colorSecundario));
    pista->setWordWrap(true);
    columna->addWidget(pista);
    lineasWidget_ = new QWidget;
    columnaLineas_ = new QVBoxLayout(lineasWidget_);
    columnaLineas_->setContentsMargins(0, 0, 0, 0);
    columnaLineas_->setSpacing(10);
    columna->addWidget(lineasWidget_);
    columna->addStretch(1);
    desplazable->setWidget(contenido);

    agregar_ = new BotonSimple([this] { iniciarSinEsperar(agregarIngrediente()); }, QStringLiteral("Ingrediente"),
                               opcionesBotonFlotante(), this);
    agregar_->raise();
    // The button floats over a strip of its own below the scrolling column, so it never
    // covers a field, however the column is scrolled.
    exterior->addSpacing(agregar_->sizeHint().height() + 2 * kMargenBoton);

    cargando_ = new PantallaCargando(this);
    cargando_->fijarVisible(false);

    dibujarLineas();
    iniciarSinEsperar(cargarAlimentos());
    // An ingredient deleted while the editor is open (on another machine, most likely)
    // shows deleted; one that arrives joins the estimate.
    seguidorAlimentos_ = std::make_unique<SeguidorRegistros>(
        std::vector<std::string>{"alimentos"}, [this] { iniciarSinEsperar(cargarAlimentos()); }, this);
    if (!concentrado_.uid.empty()) {
        seguimiento_ = std::make_unique<catalogos::SeguimientoAlimento>(
            this, concentrado_.uid, QStringLiteral("Este concentrado se eliminó en otro equipo"),
            catalogos::SeguimientoAlimento::Editor{[this] { return guardando_; },
                                                   [this]() -> std::optional<FechaHora> { return cargado_.fechaActualizacion; },
                                                   [this](ModeloAlimentoBase actual) { tomarVersion(std::move(actual)); }});
    }
}

void EditarConcentradoUser::tomarVersion(ModeloAlimentoBase actual) {
    // Each part the user has not touched takes the newer version; the save then keeps
    // what the user changed over it.
    if (controladorNombre_.texto().trimmed().toStdString() == cargado_.nombre)
        controladorNombre_.fijarTexto(QString::fromStdString(actual.nombre));
    if (descripcion_->toPlainText().trimmed().toStdString() == cargado_.descripcion)
        descripcion_->setPlainText(QString::fromStdString(actual.descripcion));
    const bool recetaIntacta = concentrado_.ingredientesConcentrado == cargado_.ingredientesConcentrado &&
                               kilos_ == catalogos::kilosIniciales(cargado_);
    ModeloAlimentoBase nuevo = actual;
    bool porLineas = false;
    if (!recetaIntacta) {
        // The recipe the user typed merges with the newer one line by line, as a save would
        // merge it, when the merged shares still add to 100 %; otherwise it stays whole.
        ModeloAlimentoBase editado = cargado_;
        editado.ingredientesConcentrado = concentrado_.ingredientesConcentrado;
        if (catalogos::totalKg(editado, kilos_) > 0) catalogos::aplicarPorcentajes(editado, kilos_);
        std::vector<ModeloAlimentoBase> tenidos = receta_.guardados;
        tenidos.insert(tenidos.end(), disponibles_.begin(), disponibles_.end());
        const ModeloAlimentoBase fusion =
            fusionarConGuardado(cargado_, editado, actual, espejo::valoresDeRecetaCon(std::move(tenidos)));
        porLineas = fusion.ingredientesConcentrado != editado.ingredientesConcentrado;
        nuevo.ingredientesConcentrado = porLineas ? fusion.ingredientesConcentrado : concentrado_.ingredientesConcentrado;
    }
    concentrado_ = std::move(nuevo);
    cargado_ = std::move(actual);
    if (recetaIntacta || porLineas) {
        kilos_ = catalogos::kilosIniciales(concentrado_);
        controladoresKilos_.clear();
    }
    dibujarLineas();
    // The new recipe may name feeds not read yet.
    iniciarSinEsperar(leerReceta());
}

EditarConcentradoUser::~EditarConcentradoUser() {
    if (alCerrar_) alCerrar_(std::move(guardado_));
}

QCoro::Task<> EditarConcentradoUser::cargarAlimentos() {
    GuardiaPantalla viva(this);
    std::vector<ModeloAlimentoBase> leidos = co_await puertosPantallas().isar().cargarAlimentosBase();
    if (!viva) co_return;
    disponibles_ = std::move(leidos);
    co_await leerReceta();
    if (!viva) co_return;
    cargados_ = true;
    dibujarLineas();
}

QCoro::Task<> EditarConcentradoUser::leerReceta() {
    GuardiaPantalla viva(this);
    std::vector<std::shared_ptr<IngredienteDieta>> lineas;
    for (const IngredienteConcentrado& l : concentrado_.ingredientesConcentrado)
        lineas.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{l.uidAlimento, 0, 0, 0}));
    catalogos::AlimentosReceta leida;
    IsarService isar = puertosPantallas().isar();
    try {
        leida.guardados = co_await isar.obtenerAllAlimentosDeDieta(std::move(lineas));
        leida.leidos = true;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al leer los ingredientes del concentrado: ") + e.what());
    }
    if (!viva) co_return;
    // A line added from the sheet while the read ran.
    catalogos::completarConDisponibles(leida, concentrado_, disponibles_);
    // A feed not held is a shared one not downloaded when the shared catalogue holds it; the
    // catalogue is asked about the others, and its answer is heard as a change of the feeds.
    std::vector<std::string> sinRespuesta;
    for (const IngredienteConcentrado& l : concentrado_.ingredientesConcentrado) {
        if (!leida.leidos || catalogos::guardadoDe(leida, l.uidAlimento)) continue;
        if (isar.enCatalogoCompartido(l.uidAlimento))
            leida.enCatalogoCompartido.insert(l.uidAlimento);
        else
            sinRespuesta.push_back(l.uidAlimento);
    }
    if (!sinRespuesta.empty()) isar.preguntarCatalogoCompartido(sinRespuesta);
    receta_ = std::move(leida);
    dibujarLineas();
}

CampoTexto* EditarConcentradoUser::campoKilos(const std::string& uid) const {
    auto it = camposKilos_.find(uid);
    return it == camposKilos_.end() ? nullptr : it->second;
}

BotonSimple* EditarConcentradoUser::botonDescargar(const std::string& uid) const {
    auto it = botonesDescargar_.find(uid);
    return it == botonesDescargar_.end() ? nullptr : it->second;
}

QString EditarConcentradoUser::nombreIngrediente(const IngredienteConcentrado& linea) const {
    const ModeloAlimentoBase* guardado = catalogos::guardadoDe(receta_, linea.uidAlimento);
    if (const auto motivo = catalogos::motivoLinea(receta_, linea.uidAlimento))
        return QString::fromStdString(
            textosFaltante(*motivo, LugarLinea::receta, nombreConocido(guardado).value_or("")).titulo);
    if (guardado) return QString::fromStdString(guardado->nombre);
    // Not read yet, or the read failed: nothing is known of it.
    return QStringLiteral("Ingrediente no disponible");
}

QString EditarConcentradoUser::detalleIngrediente(const IngredienteConcentrado& linea) const {
    const QString costo = QStringLiteral("Costo: $") + dosDecimales(linea.costoKg) + QStringLiteral("/kg");
    const auto motivo = catalogos::motivoLinea(receta_, linea.uidAlimento);
    if (!motivo) return costo;
    return costo + QStringLiteral(" · ") +
           QString::fromStdString(textosFaltante(*motivo, LugarLinea::receta).detalle);
}

QStringList EditarConcentradoUser::nombresIngredientes() const {
    QStringList nombres;
    for (const IngredienteConcentrado& l : concentrado_.ingredientesConcentrado) nombres << nombreIngrediente(l);
    return nombres;
}

QStringList EditarConcentradoUser::detallesIngredientes() const {
    QStringList detalles;
    for (const IngredienteConcentrado& l : concentrado_.ingredientesConcentrado) detalles << detalleIngrediente(l);
    return detalles;
}

QStringList EditarConcentradoUser::teselas() const {
    QStringList t;
    for (QLabel* l : teselasWidget_->findChildren<QLabel*>(QStringLiteral("teselaAporte"))) t << l->text();
    return t;
}

QString EditarConcentradoUser::textoLote() const { return lote_->text(); }

void EditarConcentradoUser::dibujarLineas() {
    while (QLayoutItem* item = columnaLineas_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    camposKilos_.clear();
    botonesDescargar_.clear();
    const bool oscuro = temaOscuroActual();
    for (const IngredienteConcentrado& l : concentrado_.ingredientesConcentrado) {
        const std::string uid = l.uidAlimento;
        auto* tarjeta = new QWidget;
        tarjeta->setObjectName(QStringLiteral("lineaConcentrado"));
        hacerCaja(tarjeta, cajaCatalogo(oscuro), 12, false);
        auto* fila = new QHBoxLayout(tarjeta);
        fila->setContentsMargins(16, 10, 10, 10);
        auto* textos = new QVBoxLayout;
        // A line whose feed was deleted keeps its amount on screen, out of the batch and the
        // estimate, until it is taken out (a save leaves it out); one whose feed is only not
        // here keeps the stored values standing.
        const auto motivo = catalogos::motivoLinea(receta_, uid);
        const QString colorNombre = !motivo                                ? textoCatalogo(oscuro).name()
                                    : *motivo == MotivoFaltante::eliminado ? QStringLiteral("#D32F2F")
                                                                           : QStringLiteral("#E65100");
        auto* nombre = etiquetaPlana(nombreIngrediente(l), QStringLiteral("color: %1; font-weight: 600;").arg(colorNombre));
        nombre->setObjectName(QStringLiteral("nombreIngrediente"));
        textos->addWidget(nombre);
        auto* detalle = etiquetaPlana(detalleIngrediente(l), QStringLiteral("color: %1; font-size: 12px;")
                                                                  .arg(textoSecundarioCatalogo(oscuro).name()));
        detalle->setWordWrap(true);
        textos->addWidget(detalle);
        fila->addLayout(textos, 1);
        if (motivo == MotivoFaltante::sinDescargar) {
            // A shared feed not downloaded here: the download the feeds page offers.
            OpcionesBotonSimple opciones;
            opciones.altura = 36;
            opciones.colorFondo = kVerdeMarca;
            opciones.colorText = 0xFFFFFFFF;
            opciones.fontSize = 13;
            opciones.paddingLeft = opciones.paddingRight = 12;
            auto* descargar = new BotonSimple([this] { iniciarSinEsperar(actualizarAlimentos()); },
                                              QString::fromStdString(textosFaltante(*motivo, LugarLinea::receta).accion),
                                              opciones);
            fila->addWidget(descargar, 0, Qt::AlignVCenter);
            botonesDescargar_[uid] = descargar;
        }
        auto& controlador = controladoresKilos_[uid];
        auto it = kilos_.find(uid);
        const double kg = it == kilos_.end() ? 0.0 : it->second;
        if (!controlador) controlador = std::make_unique<ControladorTexto>(dosDecimales(kg));
        auto* campo = new ZilQ_TextInput_Double(*controlador, false, QStringLiteral("kg"), false, nullptr,
                                                oscuro ? 0xFF2C3239 : 0xFFF1F3F5);
        // What the amount's rule refuses is said under the field as it is typed.
        campo->exigirTecleado(reglas::kCantidad, true);
        campo->alCambiar([this, uid, campo](const QString& t) {
            kilos_[uid] = catalogos::leerKilos(t.toStdString());
            campo->validar();
            actualizarCifras();
        });
        campo->setFixedWidth(kAnchoCampoKilos);
        fila->addWidget(campo);
        fila->addWidget(etiquetaPlana(QStringLiteral("kg"), QStringLiteral("color: %1;").arg(textoCatalogo(oscuro).name())));
        camposKilos_[uid] = campo;
        auto* quitar = new QToolButton;
        quitar->setIcon(iconoDe(QStringLiteral("delete"), 22, QColor(0xD3, 0x2F, 0x2F)));
        quitar->setAutoRaise(true);
        quitar->setToolTip(motivo == MotivoFaltante::eliminado
                               ? QString::fromStdString(textosFaltante(*motivo, LugarLinea::receta).accion)
                               : QStringLiteral("Quitar ingrediente"));
        quitar->setCursor(Qt::PointingHandCursor);
        connect(quitar, &QToolButton::clicked, this, [this, uid] { quitarIngrediente(uid); });
        fila->addWidget(quitar);
        columnaLineas_->addWidget(tarjeta);
    }
    actualizarCifras();
}

void EditarConcentradoUser::actualizarCifras() {
    const double total = totalKg();
    lote_->setText(dosDecimales(total) + QStringLiteral(" kg en el lote actual"));
    totalIngredientes_->setText(dosDecimales(total) + QStringLiteral(" kg"));
    // The estimate follows the kilograms on screen; until it can be computed the stored
    // values stay.
    const std::optional<ModeloAlimentoBase> estimado = catalogos::aporteEstimado(concentrado_, kilos_, receta_);
    while (QLayoutItem* item = flujoTeselas_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    const bool oscuro = temaOscuroActual();
    for (const catalogos::TeselaAporte& t : catalogos::teselasAporte(estimado ? *estimado : concentrado_)) {
        auto* tesela = etiquetaPlana(QString::fromStdString(t.abreviatura) + QStringLiteral(" ") + dosDecimales(t.valor),
                                     QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 6px 10px;")
                                         .arg(textoCatalogo(oscuro).name(),
                                              oscuro ? QStringLiteral("#2C3239") : QStringLiteral("#E8F5E9")));
        tesela->setObjectName(QStringLiteral("teselaAporte"));
        flujoTeselas_->addWidget(tesela);
    }
    teselasWidget_->updateGeometry();
}

void EditarConcentradoUser::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const QSize s = agregar_->sizeHint();
    agregar_->setGeometry(width() - s.width() - 28, height() - s.height() - kMargenBoton, s.width(), s.height());
    agregar_->raise();
}

QCoro::Task<> EditarConcentradoUser::actualizarAlimentos() {
    GuardiaPantalla viva(this);
    QPointer<EditarConcentradoUser> editor(this);
    std::function<void(bool)> ocupado = [editor](bool si) {
        if (editor) editor->cargando_->fijarVisible(si);
    };
    const bool hecho = co_await catalogos::actualizarAlimentosCompartidos(this, std::move(ocupado));
    // The downloaded feeds join the recipe and the estimate.
    if (viva && hecho) co_await cargarAlimentos();
}

void EditarConcentradoUser::quitarIngrediente(const std::string& uid) {
    concentrado_.quitarIngredienteConcentrado(uid);
    kilos_.erase(uid);
    controladoresKilos_.erase(uid);
    dibujarLineas();
}

QCoro::Task<> EditarConcentradoUser::agregarIngrediente() {
    GuardiaPantalla viva(this);
    auto hoja = std::make_unique<DialogoMosaicos>(QSize(420, 420));
    DialogoMosaicos* h = hoja.get();
    for (const ModeloAlimentoBase* a : catalogos::ingredientesOfrecidos(concentrado_, disponibles_))
        h->agregarMosaico(QString::fromStdString(a->nombre), AspectoMosaico{0xFF282D33, 0xFFF1F3F5, 0xFFFFFFFF},
                          [h, uid = a->uid] { h->cerrarCon(uid); });
    std::optional<std::string> elegido = co_await abrirDialogo<std::string>(this, std::move(hoja));
    if (!viva || !elegido) co_return;
    concentrado_.establecerIngredienteConcentrado(*elegido);
    catalogos::completarConDisponibles(receta_, concentrado_, disponibles_);
    kilos_[*elegido] = 0;
    controladoresKilos_.erase(*elegido);
    dibujarLineas();
}

bool EditarConcentradoUser::cambiosSinGuardar() const {
    return catalogos::concentradoCambiado(controladorNombre_.texto().toStdString(),
                                          descripcion_->toPlainText().toStdString(), concentrado_, kilos_, cargado_);
}

QCoro::Task<> EditarConcentradoUser::volver() {
    co_await volverConCambios(this, !guardando_ && cambiosSinGuardar(), volviendo_,
                              QStringLiteral("Los cambios a este concentrado no se han guardado. ¿Deseas descartarlos?"));
}

QCoro::Task<> EditarConcentradoUser::guardar() {
    if (guardando_) co_return;
    const QString nombre = controladorNombre_.texto().trimmed();
    if (auto motivo =
            catalogos::motivoSinGuardar(nombre.toStdString(), catalogos::sinEliminados(concentrado_, receta_), kilos_)) {
        MostrarAlerta::barra(this, QString::fromStdString(*motivo));
        // The keyboard goes back to what to correct: an amount its rule refuses, else a
        // blank name.
        for (const auto& [uid, campo] : camposKilos_) campo->validar();
        if (!enfocarPrimerRechazo(this) && nombre.isEmpty()) enfocarRechazo(nombre_->edicion());
        co_return;
    }
    GuardiaPantalla viva(this);
    guardando_ = true;
    botonGuardar_->setEnabled(false);
    // The ingredients as stored now: a deletion stored here but not heard yet is not saved back.
    co_await leerReceta();
    if (!viva) co_return;
    // A recipe that holds deleted feeds and is otherwise as loaded: saving it takes them out,
    // as one step over the concentrate and every diet that uses it, each diet's line keeping
    // the kg that stay (a recipe the user changed is the new recipe at each diet's kg).
    const bool conEliminados =
        catalogos::sinEliminados(concentrado_, receta_).ingredientesConcentrado.size() <
        concentrado_.ingredientesConcentrado.size();
    if (conEliminados && cargado_.id != kIdAutomatico &&
        !catalogos::concentradoCambiado(cargado_.nombre, cargado_.descripcion, concentrado_, kilos_, cargado_)) {
        co_await guardarQuitandoEliminados(nombre);
        co_return;
    }
    // The store may outlive the screen: it gets a copy that this call keeps alive.
    auto enVuelo = std::make_shared<ModeloAlimentoBase>(catalogos::sinEliminados(concentrado_, receta_));
    const std::optional<std::string> rechazo = catalogos::motivoSinGuardar(nombre.toStdString(), *enVuelo, kilos_);
    if (rechazo) {
        guardando_ = false;
        botonGuardar_->setEnabled(true);
        if (seguimiento_) seguimiento_->terminarGuardado();
        MostrarAlerta::barra(this, QString::fromStdString(*rechazo));
        co_return;
    }
    catalogos::aplicarPorcentajes(*enVuelo, kilos_);
    enVuelo->nombre = nombre.toStdString();
    enVuelo->descripcion = descripcion_->toPlainText().trimmed().toStdString();
    // The store stamps the user's own feed; the date it had names the version edited.
    enVuelo->creacionUsuario = true;
    enVuelo->eliminado = false;
    // Computed only from a recipe whose every feed is here; otherwise the stored values stand
    // until the missing one arrives or is downloaded.
    if (catalogos::recetaCompleta(*enVuelo, receta_)) catalogos::recalcularAporte(*enVuelo, receta_.guardados);
    bool hecho = false;
    bool eliminado = false;
    try {
        // A concentrate that was never stored (no local id) has no version to merge against:
        // it is stored as it stands, and cannot have been deleted elsewhere.
        if (enVuelo->uid.empty() || cargado_.id == kIdAutomatico) {
            hecho = co_await puertosPantallas().isar().guardarAlimentoBase(*enVuelo);
        } else {
            IsarService isar = puertosPantallas().isar();
            EdicionDe<ModeloAlimentoBase> edicion{*enVuelo, cargado_};  // a local across the suspension
            ModeloAlimentoBase guardado = co_await isar.guardarEdicionAlimento(std::move(edicion));
            *enVuelo = std::move(guardado);
            hecho = true;
        }
    } catch (const ErrorRegistroEliminado&) {
        eliminado = true;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error guardar concentrado: ") + e.what());
    }
    if (!viva) co_return;
    guardando_ = false;
    botonGuardar_->setEnabled(true);
    if (eliminado) {
        // Nothing stored: the concentrate is gone, and so is its editor.
        if (seguimiento_) seguimiento_->eliminado();
        co_return;
    }
    if (hecho) concentrado_ = *enVuelo;
    if (!hecho && seguimiento_) seguimiento_->terminarGuardado();
    if (!hecho) {
        MostrarAlerta::barra(this, QStringLiteral("No se pudo guardar el concentrado."));
        actualizarCifras();
        co_return;
    }
    guardado_ = concentrado_;
    cerrarPantalla(this);
}

QCoro::Task<> EditarConcentradoUser::guardarQuitandoEliminados(QString nombre) {
    GuardiaPantalla viva(this);
    const auto terminar = [this](const QString& aviso) {
        guardando_ = false;
        botonGuardar_->setEnabled(true);
        if (seguimiento_) seguimiento_->terminarGuardado();
        if (!aviso.isEmpty()) MostrarAlerta::barra(this, aviso);
    };
    std::vector<std::string> eliminados;
    for (const IngredienteConcentrado& l : concentrado_.ingredientesConcentrado)
        if (catalogos::motivoLinea(receta_, l.uidAlimento) == MotivoFaltante::eliminado) {
            const ModeloAlimentoBase* marca = catalogos::guardadoDe(receta_, l.uidAlimento);
            eliminados.push_back(marca && !marca->nombre.empty() ? marca->nombre : std::string("un alimento eliminado"));
        }
    std::string ingredientes;
    for (std::size_t i = 0; i < eliminados.size(); ++i)
        ingredientes += (i == 0 ? "" : i + 1 == eliminados.size() ? " y " : ", ") + eliminados[i];
    std::vector<std::string> dietas;
    try {
        IsarService isar = puertosPantallas().isar();
        const std::vector<ModeloDieta> usan = co_await isar.dietasConAlimento(concentrado_.uid);
        for (const ModeloDieta& d : usan) dietas.push_back(d.nombre);
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error guardar concentrado: ") + e.what());
    }
    if (!viva) co_return;
    const bool si = co_await preguntar(
        this, QStringLiteral("Quitar alimento eliminado"),
        QString::fromStdString(catalogos::preguntaQuitarEliminados(ingredientes, nombre.toStdString(), dietas)),
        EfectoPrincipal::destructivo);  // the recipe loses the line for good
    if (!viva) co_return;
    if (!si) {
        terminar({});
        co_return;
    }
    // The edit as the screen holds it, the deleted lines still in it: the store merges it and
    // takes them out.
    ModeloAlimentoBase editado = concentrado_;
    editado.nombre = nombre.toStdString();
    editado.descripcion = descripcion_->toPlainText().trimmed().toStdString();
    editado.creacionUsuario = true;
    editado.eliminado = false;
    std::optional<QuitaDeEliminados> hecho;
    bool eliminado = false;
    try {
        IsarService isar = puertosPantallas().isar();
        std::optional<ModeloAlimentoBase> cargado = cargado_;
        QuitaDeEliminados r = co_await isar.quitarEliminadosDeConcentrado(std::move(editado), std::move(cargado));
        hecho = std::move(r);
    } catch (const ErrorRegistroEliminado&) {
        eliminado = true;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error guardar concentrado: ") + e.what());
    }
    if (!viva) co_return;
    if (eliminado) {
        guardando_ = false;
        botonGuardar_->setEnabled(true);
        if (seguimiento_) seguimiento_->eliminado();
        co_return;
    }
    if (!hecho) {
        terminar(QStringLiteral("No se pudo guardar el concentrado."));
        actualizarCifras();
        co_return;
    }
    guardando_ = false;
    botonGuardar_->setEnabled(true);
    concentrado_ = hecho->concentrado;
    guardado_ = concentrado_;
    std::vector<std::string> cambiadas;
    for (const ModeloDieta& d : hecho->dietas) cambiadas.push_back(d.nombre);
    MostrarAlerta::barra(this, QString::fromStdString(catalogos::avisoQuitarEliminados(concentrado_.nombre, cambiadas)));
    cerrarPantalla(this);
}

}  // namespace ralvenix
