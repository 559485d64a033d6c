#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BuscadorAlimentosPorNutriente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculoDieta/AlimentoCompuesto.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/DesplegableCampo.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Teclado/NavegacionTarjetas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AgregarAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DelegadoResultadoNutriente.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ModeloAlimentosElegibles.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextoValorNutriente.h"
#include "pantallas/NuevasPantallas/catalogos/TiposAlimento.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::editorDieta {
namespace {

const QColor kVerdeBuscador(0x00, 0x87, 0x5E);
// Room for "abbreviation · name" in the nutrient drop-down.
constexpr int kLetrasNutriente = 22;

CampoTexto* campoBuscador(ControladorTexto& texto, const QString& etiqueta, const QString& icono, QWidget* padre) {
    AspectoCampo a;
    a.etiqueta = etiqueta;
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.borde = 0xFF9E9E9E;
    a.iconoInicial = icono;
    a.lineasMensaje = 0;
    if (icono.isEmpty()) a.teclado = Qt::ImhFormattedNumbersOnly;
    return new CampoTexto(texto, [](const QString&) { return std::optional<std::string>(); }, a, padre);
}

QToolButton* chipFiltro(const QString& texto, bool marcado, QWidget* padre) {
    auto* b = new QToolButton(padre);
    b->setText(texto);
    b->setCheckable(true);
    b->setChecked(marcado);
    b->setMinimumHeight(34);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

// The unit text inside a number field's box, after the value, on the text's line.
QLabel* unidadDentro(CampoTexto* campo) {
    QLineEdit* edicion = campo->edicion();
    auto* unidad = etiquetaPlana(QString(), 13, 600, edicion);
    unidad->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fila = new QHBoxLayout(edicion);
    fila->setContentsMargins(0, 0, 12, 0);
    fila->addStretch(1);
    fila->addWidget(unidad);
    return unidad;
}

// Shows `texto` as the field's unit; the typed value stops before it.
void fijarUnidad(QLabel* unidad, const QString& texto) {
    if (unidad->text() == texto) return;
    unidad->setText(texto);
    auto* edicion = static_cast<QLineEdit*>(unidad->parentWidget());
    edicion->setTextMargins(0, 0, texto.isEmpty() ? 0 : unidad->fontMetrics().horizontalAdvance(texto) + 8, 0);
}

}  // namespace

BuscadorAlimentosPorNutriente::BuscadorAlimentosPorNutriente(std::shared_ptr<ProviderDietaNuevo> proveedor,
                                                             CargaAlimentos cargar, QSize ventana)
    : proveedor_(std::move(proveedor)),
      cargarAlimentos_(std::move(cargar)),
      textoNombre_(std::make_unique<ControladorTexto>()),
      textoMinimo_(std::make_unique<ControladorTexto>()),
      textoMaximo_(std::make_unique<ControladorTexto>()),
      modelo_(new ModeloAlimentosElegibles(this)) {
    const int ancho = std::max(320, std::min(1040, ventana.width() - 48));
    const int altoDisponible = static_cast<int>(ventana.height() * 0.88);
    const int anchoContenido = ancho - 48;

    auto* desplazable = new QScrollArea(this);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(12);

    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(new EtiquetaIcono(QStringLiteral("analytics"), 24, kVerdeBuscador));
    titulo_ = etiquetaPlana(QStringLiteral("Buscar alimentos por nutriente"), 18, 700);
    cabeza->addWidget(titulo_, 1);
    auto* cerrarArriba = new QToolButton;
    cerrarArriba->setIcon(iconoDe(QStringLiteral("close"), 20, QColor(0x75, 0x75, 0x75)));
    cerrarArriba->setToolTip(QStringLiteral("Cerrar"));
    cerrarArriba->setAutoRaise(true);
    connect(cerrarArriba, &QToolButton::clicked, this, [this] { cerrarSinValor(); });
    cabeza->addWidget(cerrarArriba);
    columna->addLayout(cabeza);
    explicacion_ = etiquetaPlana(QStringLiteral("Busca normalmente por nombre o encuentra candidatos por aporte. Con "
                                                "un nutriente, los resultados se ordenan de mayor a menor."),
                                 13);
    explicacion_->setWordWrap(true);
    columna->addWidget(explicacion_);

    nombre_ = campoBuscador(*textoNombre_, QStringLiteral("Nombre del alimento"), QStringLiteral("search"), cuerpo);
    nutrientes_ = new DesplegableCampo(cuerpo);
    nutrientes_->setMinimumContentsLength(kLetrasNutriente);
    nutrientes_->setAccessibleName(QStringLiteral("Nutriente a comparar"));
    nutrientes_->addItem(QString::fromUtf8(kSinNutriente.data(), static_cast<int>(kSinNutriente.size())));
    for (const ComponenteNutricional& c : CatalogoComponentesNutricionales::lista())
        nutrientes_->addItem(QString::fromStdString(c.abreviatura + " · " + c.nombre), QVariant::fromValue(c.id));
    minimo_ = campoBuscador(*textoMinimo_, QStringLiteral("Mínimo opcional"), QString(), cuerpo);
    maximo_ = campoBuscador(*textoMaximo_, QStringLiteral("Máximo opcional"), QString(), cuerpo);
    unidadMinimo_ = unidadDentro(minimo_);
    unidadMaximo_ = unidadDentro(maximo_);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    rejilla->setVerticalSpacing(12);
    const int porLinea = anchoContenido >= 920 ? 4 : anchoContenido >= 610 ? 2 : 1;
    QWidget* campos[] = {nombre_, nutrientes_, minimo_, maximo_};
    // The drop-down sits level with the fields' boxes, under the room their labels keep.
    for (int i = 0; i < 4; ++i)
        rejilla->addWidget(campos[i], i / porLinea, i % porLinea, campos[i] == nutrientes_ ? Qt::AlignBottom : Qt::Alignment());
    columna->addLayout(rejilla);

    // The chips and the type drop-down wrap onto a further line when the dialog is narrow.
    auto* filtros = new DisposicionFluida(nullptr, 8, DisposicionFluida::Filas::AlInicio);
    soloPositivos_ = chipFiltro(QStringLiteral("Solo con aporte mayor a 0"), true, cuerpo);
    ocultarAgregados_ = chipFiltro(QStringLiteral("Ocultar los ya agregados"), false, cuerpo);
    tipos_ = new DesplegableCampo(cuerpo);
    tipos_->setAccessibleName(QStringLiteral("Tipo de alimento"));
    tipos_->setFixedWidth(230);
    tipos_->addItem(QString::fromUtf8(kTodosLosTipos.data(), static_cast<int>(kTodosLosTipos.size())));
    filtros->addWidget(soloPositivos_);
    filtros->addWidget(ocultarAgregados_);
    filtros->addWidget(tipos_);
    columna->addLayout(filtros);

    estado_ = etiquetaPlana(QString(), 12, 600);
    columna->addWidget(estado_);
    // The results take whatever height the dialog has left; below that they scroll with it.
    constexpr int kAltoMinimoLista = 180;
    auto* progreso = new QProgressBar(cuerpo);
    progreso->setRange(0, 0);
    progreso->setTextVisible(false);
    progreso->setFixedHeight(4);
    progreso->setObjectName(QStringLiteral("progresoBuscador"));
    columna->addWidget(progreso);
    vacio_ = etiquetaPlana(QStringLiteral("No hay alimentos que cumplan con los filtros."), 14);
    vacio_->setAlignment(Qt::AlignCenter);
    vacio_->setMinimumHeight(kAltoMinimoLista);
    vacio_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    columna->addWidget(vacio_, 1);
    lista_ = listaTocable(cuerpo);
    lista_->setModel(modelo_);
    lista_->setMinimumHeight(kAltoMinimoLista);
    // The cards take the list's width and elide what does not fit.
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setResizeMode(QListView::Adjust);
    lista_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const auto alAgregar = [this](int fila) { iniciarSinEsperar(agregar(fila)); };
    auto* delegado = new DelegadoResultadoNutriente(*modelo_, [this](int fila) { return estadoEn(fila); }, alAgregar, lista_);
    lista_->setItemDelegate(delegado);
    // Down from any of the text fields goes into the results, as in the feed picker.
    NavegacionTarjetas* teclado = navegarConTeclado(lista_, alAgregar);
    for (CampoTexto* campo : {nombre_, minimo_, maximo_}) teclado->enlazarFiltro(campo->edicion());
    columna->addWidget(lista_, 1);

    auto* cerrar = new QToolButton(cuerpo);
    cerrar->setText(QStringLiteral("Cerrar"));
    cerrar->setObjectName(QStringLiteral("cerrarBuscador"));
    cerrar->setMinimumSize(96, 38);
    connect(cerrar, &QToolButton::clicked, this, [this] { cerrarSinValor(); });
    columna->addWidget(cerrar, 0, Qt::AlignRight);

    desplazable->setWidget(cuerpo);
    // The body lies on the dialog's own surface (the scroll area would fill it with the
    // window colour, black in the dark theme).
    desplazable->viewport()->setAutoFillBackground(false);
    cuerpo->setAutoFillBackground(false);
    // The in-window dialog is sized from its layout's hint, so the width is the content's.
    desplazable->setFixedWidth(anchoContenido);
    desplazable->setFixedHeight(altoDisponible - 48);
    disposicion()->addWidget(desplazable);

    nombre_->alCambiar([this](const QString& t) {
        filtro_.nombre = t.toStdString();
        aplicarFiltros();
    });
    minimo_->alCambiar([this](const QString&) { leerCotas(); });
    maximo_->alCambiar([this](const QString&) { leerCotas(); });
    connect(nutrientes_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const QVariant id = nutrientes_->itemData(i);
        filtro_.nutriente = id.isValid() ? std::optional<std::int64_t>(id.toLongLong()) : std::nullopt;
        if (!filtro_.nutriente) {
            // The bounds go with the nutrient, and so do their texts.
            textoMinimo_->fijarTexto(QString());
            textoMaximo_->fijarTexto(QString());
        }
        leerCotas();
    });
    connect(soloPositivos_, &QToolButton::toggled, this, [this](bool si) {
        filtro_.soloPositivos = si;
        aplicarFiltros();
    });
    connect(ocultarAgregados_, &QToolButton::toggled, this, [this](bool si) {
        filtro_.ocultarAgregados = si;
        aplicarFiltros();
    });
    connect(tipos_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const QVariant t = tipos_->itemData(i);
        filtro_.tipo = t.isValid() ? std::optional<std::string>(t.toString().toStdString()) : std::nullopt;
        aplicarFiltros();
    });
    aplicarFiltros();
}

BuscadorAlimentosPorNutriente::~BuscadorAlimentosPorNutriente() = default;

QCoro::Task<> BuscadorAlimentosPorNutriente::cargar() {
    GuardiaPantalla vivo(this);
    auto alimentos = co_await cargarOVacio(cargarAlimentos_);
    if (!vivo) co_return;
    indice_ = IndiceBusquedaNutriente(std::move(alimentos));
    cargando_ = false;
    rellenarTipos();
    aplicarFiltros();
}

void BuscadorAlimentosPorNutriente::rellenarTipos() {
    const QSignalBlocker bloqueo(tipos_);
    while (tipos_->count() > 1) tipos_->removeItem(1);
    for (const std::string& t : tiposDisponibles(indice_.alimentos()))
        tipos_->addItem(QString::fromStdString(catalogos::textoTipo(t)), QString::fromStdString(t));
    tipos_->setCurrentIndex(0);
    filtro_.tipo.reset();
}

void BuscadorAlimentosPorNutriente::elegirNutriente(std::optional<std::int64_t> id) {
    nutrientes_->setCurrentIndex(id ? nutrientes_->findData(QVariant::fromValue(*id)) : 0);
}

const ComponenteNutricional* BuscadorAlimentosPorNutriente::nutrienteElegido() const {
    return filtro_.nutriente ? CatalogoComponentesNutricionales::obtenerPorId(*filtro_.nutriente) : nullptr;
}

void BuscadorAlimentosPorNutriente::leerCotas() {
    filtro_.minimo = filtro_.nutriente ? convertirNumeroBusqueda(textoMinimo_->texto().toStdString()) : std::nullopt;
    filtro_.maximo = filtro_.nutriente ? convertirNumeroBusqueda(textoMaximo_->texto().toStdString()) : std::nullopt;
    aplicarFiltros();
}

std::set<std::string> BuscadorAlimentosPorNutriente::uidsEnDieta() const {
    std::set<std::string> uids;
    for (const auto& entrada : proveedor_->alimentos()) uids.insert(entrada->alimento.uid);
    return uids;
}

void BuscadorAlimentosPorNutriente::aplicarFiltros() {
    enDieta_ = uidsEnDieta();
    const ComponenteNutricional* n = nutrienteElegido();
    const QString unidad = n ? QString::fromUtf8(etiqueta(n->unidad).data()) : QString();
    fijarUnidad(unidadMinimo_, unidad);
    fijarUnidad(unidadMaximo_, unidad);
    minimo_->setEnabled(n != nullptr);
    maximo_->setEnabled(n != nullptr);
    soloPositivos_->setEnabled(n != nullptr);
    modelo_->fijar(&indice_.alimentos(), cargando_ ? std::vector<std::size_t>() : indice_.aplicar(filtro_, enDieta_));
    estado_->setText(QString::fromStdString(lineaEstadoBusqueda(static_cast<std::size_t>(modelo_->rowCount()), n)));
    findChild<QProgressBar*>(QStringLiteral("progresoBuscador"))->setVisible(cargando_);
    vacio_->setVisible(!cargando_ && modelo_->rowCount() == 0);
    lista_->setVisible(!cargando_ && modelo_->rowCount() > 0);
}

QCoro::Task<> BuscadorAlimentosPorNutriente::agregar(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) co_return;
    const ModeloAlimentoBase alimento = modelo_->alimento(fila);
    if (agregando_.contains(alimento.uid) || uidsEnDieta().contains(alimento.uid)) co_return;
    agregando_.insert(alimento.uid);
    modelo_->repintar();
    GuardiaPantalla vivo(this);
    const ResultadoAgregar resultado = co_await agregarAlimentoADieta(proveedor_, alimento);
    if (!vivo || resultado == ResultadoAgregar::dietaEliminada) co_return;
    const QString nombre = QString::fromStdString(alimento.nombre);
    agregando_.erase(alimento.uid);
    aplicarFiltros();
    if (resultado == ResultadoAgregar::agregado)
        MostrarAlerta::simple(this, nombre + QStringLiteral(" se agregó a la dieta."));
    else
        MostrarAlerta::simple(this, avisoNoSeAgrego(alimento.nombre));
}

int BuscadorAlimentosPorNutriente::filasMostradas() const { return modelo_->rowCount(); }

QString BuscadorAlimentosPorNutriente::nombreEn(int fila) const {
    return modelo_->data(modelo_->index(fila), Qt::DisplayRole).toString();
}

EstadoResultado BuscadorAlimentosPorNutriente::estadoEn(int fila) const {
    const ModeloAlimentoBase& a = modelo_->alimento(fila);
    const ComponenteNutricional* n = nutrienteElegido();
    EstadoResultado e;
    if (n) e.contenido = QString::fromStdString(textoValorNutriente(obtenerValorNutriente(a, n->id)));
    e.detalle = QString::fromStdString(detalleResultado(a, n));
    e.enDieta = enDieta_.contains(a.uid);
    e.agregando = agregando_.contains(a.uid);
    return e;
}

QString BuscadorAlimentosPorNutriente::lineaEstado() const { return estado_->text(); }

QString BuscadorAlimentosPorNutriente::avisoVacio() const { return vacio_->isVisibleTo(this) ? vacio_->text() : QString(); }

void BuscadorAlimentosPorNutriente::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    const QColor texto = colorTextoTema(oscuro);
    for (QLabel* l : {titulo_, explicacion_, unidadMinimo_, unidadMaximo_, vacio_}) colorearTexto(l, texto);
    colorearTexto(estado_, colorTextoSuave(oscuro));
    static_cast<DelegadoResultadoNutriente*>(lista_->itemDelegate())->fijarOscuro(oscuro);
    lista_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    lista_->viewport()->setAutoFillBackground(false);
    const QString chip =
        QStringLiteral("QToolButton { border: 1px solid #9E9E9E; border-radius: 8px; padding: 4px 12px; color: %1; }"
                       "QToolButton:checked { background: rgba(0,135,94,50); border-color: #00875E; }"
                       "QToolButton:disabled { color: #9E9E9E; }")
            .arg(texto.name());
    soloPositivos_->setStyleSheet(chip);
    ocultarAgregados_->setStyleSheet(chip);
    if (auto* cerrar = findChild<QToolButton*>(QStringLiteral("cerrarBuscador")))
        cerrar->setStyleSheet(QStringLiteral("QToolButton { background: rgba(0,135,94,50); border-radius: 10px;"
                                             " padding: 6px 18px; color: %1; font-weight: 600; }")
                                  .arg(texto.name()));
}

void abrirBuscadorPorNutriente(QWidget* pantalla, std::shared_ptr<ProviderDietaNuevo> proveedor) {
    auto dialogo = std::make_unique<BuscadorAlimentosPorNutriente>(std::move(proveedor), alimentosLocales,
                                                                   pantalla->window()->size());
    BuscadorAlimentosPorNutriente* d = dialogo.get();
    mostrarEnVentana(pantalla, std::move(dialogo));
    iniciarSinEsperar(d->cargar());
}

}  // namespace ralvenix::editorDieta
