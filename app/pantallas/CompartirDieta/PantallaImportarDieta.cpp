#include "pantallas/CompartirDieta/PantallaImportarDieta.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/DesplegableCampo.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/CompartirCodigo/HojaCompartir.h"
#include "pantallas/PantallaChat/EstiloChat.h"
#include "pantallas/PantallaChat/PantallaConTitulo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

constexpr int kAnchoColumna = 560;

// "1  Busca la dieta compartida": the number in a small circle, then the title.
QWidget* pasoImportar(const QString& numero, QLabel*& titulo, const QString& texto, QWidget* padre) {
    auto* w = new QWidget(padre);
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 8, 0, 0);
    fila->setSpacing(10);
    auto* circulo = textoPlanoChat(numero, 14, 700, w);
    circulo->setAlignment(Qt::AlignCenter);
    circulo->setFixedSize(26, 26);
    circulo->setStyleSheet(QStringLiteral("background: #00875E; color: white; border-radius: 13px;"));
    fila->addWidget(circulo);
    titulo = textoPlanoChat(texto, 16, 600, w);
    fila->addWidget(titulo, 1);
    return w;
}

// An outlined field of the whole column's width: its label always above it, the hint inside.
AspectoCampo aspectoCampoImportar(const QString& etiqueta, const QString& pista, const QString& icono,
                                  Qt::InputMethodHints teclado) {
    AspectoCampo a = aspectoContornoInicioSesion(etiqueta, false, teclado);
    a.pista = pista;
    a.iconoInicial = icono;
    a.anchoMaximo = 0;
    return a;
}

OpcionesBotonSimple opcionesBotonImportar(const QString& icono) {
    OpcionesBotonSimple o;
    o.ajustarAlPadre = true;
    o.colorFondo = estiloChat::kVerde;
    o.colorText = 0xFFFFFFFF;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = icono;
    o.bordeRadius = 12;
    return o;
}

std::string textoDeCompartido(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    return v && v->esTexto() ? v->comoTexto() : std::string();
}

}  // namespace

PantallaImportarDieta::PantallaImportarDieta(QWidget* padre) : QWidget(padre) {
    QVBoxLayout* raiz = disponerConTitulo(this, QStringLiteral("Importar dieta")).columna;
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    raiz->addWidget(area, 1);
    auto* lienzo = new QWidget;
    area->setWidget(lienzo);
    lienzo->setAutoFillBackground(false);  // after setWidget, which turns it on
    auto* centrado = new QHBoxLayout(lienzo);
    centrado->setContentsMargins(16, 12, 16, 24);
    auto* columnaW = new QWidget(lienzo);
    columnaW->setMaximumWidth(kAnchoColumna);
    centrado->addStretch(1);
    centrado->addWidget(columnaW, 100, Qt::AlignTop);
    centrado->addStretch(1);
    auto* columna = new QVBoxLayout(columnaW);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(12);

    auto* cabecera = new QFrame(columnaW);
    cabecera->setObjectName(QStringLiteral("cabeceraImportar"));
    cabecera->setStyleSheet(QStringLiteral("#cabeceraImportar { background: rgba(0,135,94,0.12); border-radius: 14px; }"));
    auto* filaCabecera = new QHBoxLayout(cabecera);
    filaCabecera->setContentsMargins(14, 12, 14, 12);
    filaCabecera->addWidget(new EtiquetaIcono(QStringLiteral("move_to_inbox"), 34, colorArgb(estiloChat::kVerde), cabecera));
    auto* textosCabecera = new QVBoxLayout;
    textosCabecera->addWidget(textoPlanoChat(QStringLiteral("Importa contenido compartido"), 18, 700, cabecera));
    textosCabecera->addWidget(textoPlanoChat(QStringLiteral("Pega el código que recibiste por WhatsApp."), 14, 400, cabecera));
    filaCabecera->addLayout(textosCabecera, 1);
    columna->addWidget(cabecera);

    QLabel* tituloPaso1 = nullptr;
    columna->addWidget(pasoImportar(QStringLiteral("1"), tituloPaso1, QStringLiteral("Busca la dieta compartida"), columnaW));
    codigo_ = new CampoTexto(textoCodigo_, {},
                             aspectoCampoImportar(QStringLiteral("Código de la dieta"), QStringLiteral("Ej. K7M2QX9R4T"),
                                                  QStringLiteral("vpn_key"), Qt::ImhUppercaseOnly),
                             columnaW);
    connect(codigo_->edicion(), &QLineEdit::returnPressed, this, [this] {
        if (!ocupado_) iniciarSinEsperar(buscar());
    });
    columna->addWidget(codigo_);
    buscar_ = new BotonSimple([this] { iniciarSinEsperar(buscar()); }, QStringLiteral("Buscar contenido"),
                              opcionesBotonImportar(QStringLiteral("search")), columnaW);
    columna->addWidget(buscar_);

    paso2_ = new QWidget(columnaW);
    auto* columna2 = new QVBoxLayout(paso2_);
    columna2->setContentsMargins(0, 0, 0, 0);
    columna2->setSpacing(12);
    columna2->addWidget(pasoImportar(QStringLiteral("2"), tituloPaso2_, QString(), paso2_));
    auto* hallado = new QFrame(paso2_);
    hallado->setObjectName(QStringLiteral("cajaEncontrado"));
    hallado->setStyleSheet(QStringLiteral("#cajaEncontrado { border: 1px solid #00875E; border-radius: 12px; }"));
    auto* filaHallado = new QHBoxLayout(hallado);
    filaHallado->setContentsMargins(12, 10, 12, 10);
    filaHallado->addWidget(new EtiquetaIcono(QStringLiteral("restaurant_menu"), 28, colorArgb(estiloChat::kVerde), hallado));
    auto* textosHallado = new QVBoxLayout;
    tipoEncontrado_ = textoPlanoChat(QString(), 13, 400, hallado);
    nombreEncontrado_ = textoPlanoChat(QString(), 20, 700, hallado);
    textosHallado->addWidget(tipoEncontrado_);
    textosHallado->addWidget(nombreEncontrado_);
    filaHallado->addLayout(textosHallado, 1);
    filaHallado->addWidget(new EtiquetaIcono(QStringLiteral("check_circle"), 26, colorArgb(estiloChat::kVerde), hallado));
    columna2->addWidget(hallado);
    // The label follows the kind found (dibujar).
    nombre_ = new CampoTexto(textoNombre_, {},
                             aspectoCampoImportar(QString(), QStringLiteral("Usar nombre original"), QStringLiteral("edit"),
                                                  Qt::ImhNone),
                             paso2_);
    columna2->addWidget(nombre_);
    productores_ = new DesplegableCampo(paso2_);
    productores_->setPlaceholderText(QStringLiteral("Productor destino"));
    productores_->setAccessibleName(QStringLiteral("Productor destino"));
    connect(productores_, &QComboBox::currentIndexChanged, this, [this] { dibujar(); });
    columna2->addWidget(productores_);
    importar_ = new BotonSimple([this] { iniciarSinEsperar(importar()); }, QString(),
                                opcionesBotonImportar(QStringLiteral("download")), paso2_);
    columna2->addWidget(importar_);
    columna->addWidget(paso2_);

    progreso_ = new QProgressBar(columnaW);
    progreso_->setRange(0, 0);
    progreso_->setTextVisible(false);
    progreso_->setMaximumHeight(6);
    columna->addWidget(progreso_);
    columna->addStretch(1);
    dibujar();
    iniciarSinEsperar(cargarProductores());
}

PantallaImportarDieta::~PantallaImportarDieta() = default;

bool PantallaImportarDieta::esDieta() const { return encontrado_ && textoDeCompartido(*encontrado_, "tipo") == "dieta"; }

QString PantallaImportarDieta::textoEncontrado() const {
    return encontrado_ ? tipoEncontrado_->text() + QStringLiteral(" ") + nombreEncontrado_->text() : QString();
}

void PantallaImportarDieta::fijarOcupado(bool si) {
    ocupado_ = si;
    dibujar();
}

void PantallaImportarDieta::mensaje(const QString& texto) { MostrarAlerta::barra(this, texto); }

void PantallaImportarDieta::dibujar() {
    codigo_->setEnabled(!ocupado_);
    buscar_->setEnabled(!ocupado_);
    progreso_->setVisible(ocupado_);
    paso2_->setVisible(encontrado_.has_value());
    if (!encontrado_) return;
    const bool dieta = esDieta();
    tituloPaso2_->setText(dieta ? QStringLiteral("Elige dónde guardar la copia") : QStringLiteral("Elige el nombre del ingrediente"));
    tipoEncontrado_->setText(dieta ? QStringLiteral("Dieta encontrada") : QStringLiteral("Ingrediente encontrado"));
    const Valor* contenido = encontrado_->buscar(dieta ? "dieta" : "alimento");
    const std::string nombre = contenido && contenido->esMapa() ? textoDeCompartido(contenido->comoMapa(), "nombre") : std::string();
    nombreEncontrado_->setText(nombre.empty() ? QStringLiteral("Sin nombre") : QString::fromStdString(nombre));
    nombre_->fijarEtiqueta(dieta ? QStringLiteral("Nombre para la copia (opcional)")
                                 : QStringLiteral("Nombre para el ingrediente (opcional)"));
    nombre_->edicion()->setAccessibleName(nombre_->etiqueta());
    nombre_->setEnabled(!ocupado_);
    productores_->setVisible(dieta);
    productores_->setEnabled(!ocupado_);
    importar_->setText(dieta ? QStringLiteral("Importar como copia") : QStringLiteral("Importar ingrediente"));
    // Pressed without a producer it says what is missing rather than sitting there greyed out.
    importar_->setEnabled(!ocupado_);
    importar_->updateGeometry();
}

QCoro::Task<> PantallaImportarDieta::cargarProductores() {
    GuardiaPantalla viva(this);
    std::vector<Productor> todos;
    try {
        IsarService isar = puertosPantallas().isar();
        todos = co_await isar.getAllProductores();
    } catch (const std::exception&) {
    }
    if (!viva) co_return;
    destinos_.clear();
    for (Productor& p : todos)
        if (p.uid && !p.uid->empty()) destinos_.push_back(std::move(p));
    const QSignalBlocker sinAviso(productores_);
    productores_->clear();
    for (const Productor& p : destinos_) productores_->addItem(QString::fromStdString(p.nombre.value_or("Sin nombre")));
    productores_->setCurrentIndex(-1);
    dibujar();
}

QCoro::Task<> PantallaImportarDieta::buscar() {
    if (ocupado_) co_return;
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    std::optional<Mapa> hallado;
    QString fallo;
    try {
        ServicioContenidoCompartido servicio = servicioContenidoCompartido(this);
        hallado = co_await servicio.obtener(textoCodigo_.texto().toStdString());
    } catch (const std::exception& e) {
        fallo = QString::fromUtf8(e.what());
    }
    if (!viva) co_return;
    if (hallado) {
        encontrado_ = std::move(hallado);
        textoNombre_.fijarTexto(QString());
    } else {
        mensaje(fallo);
    }
    fijarOcupado(false);
}

QCoro::Task<> PantallaImportarDieta::importar() {
    if (ocupado_ || !encontrado_) co_return;
    const bool dieta = esDieta();
    const int elegido = productores_->currentIndex();
    const bool sinProductor = elegido < 0 || elegido >= static_cast<int>(destinos_.size());
    const std::string uidProductor =
        dieta && !sinProductor ? destinos_[static_cast<std::size_t>(elegido)].uid.value_or("") : std::string();
    if (dieta && uidProductor.empty()) {
        mensaje(destinos_.empty() ? QStringLiteral("No tienes productores donde guardar la copia: crea uno en "
                                                   "\"Productores\" y vuelve a intentarlo.")
                                  : QStringLiteral("Elige el productor destino para importar la dieta."));
        co_return;
    }
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    QString fallo;
    bool hecho = false;
    std::vector<std::string> lineas;  // the feeds the copy's lines name
    ServicioContenidoCompartido servicio = servicioContenidoCompartido(this);
    try {
        if (dieta) {
            const ModeloDieta copia =
                co_await servicio.importarDieta(textoNombre_.texto().toStdString(), *encontrado_, uidProductor);
            for (const auto& l : copia.ingredientes) lineas.push_back(l->uidAlimento);
        } else {
            const ModeloAlimentoBase copia =
                co_await servicio.importarAlimento(textoNombre_.texto().toStdString(), *encontrado_);
            for (const auto& l : copia.ingredientesConcentrado) lineas.push_back(l.uidAlimento);
        }
        hecho = true;
    } catch (const std::exception& e) {
        fallo = QString::fromUtf8(e.what());
    }
    // The copy is stored: which of its lines arrived without their feed is said with the
    // success (a failed look-up only leaves that out).
    std::string aviso;
    if (hecho) {
        try {
            aviso = compartido::avisoLineasSinAlimento(co_await servicio.lineasSinAlimento(std::move(lineas)));
        } catch (const std::exception&) {
        }
    }
    if (!viva) co_return;
    if (hecho) {
        const QString exito =
            dieta ? QStringLiteral("Dieta importada correctamente.") : QStringLiteral("Ingrediente importado correctamente.");
        mensaje(aviso.empty() ? exito : exito + QStringLiteral(" ") + QString::fromStdString(aviso));
        cerrarPantalla(this);
        co_return;
    }
    mensaje(QStringLiteral("No fue posible importar: ") + fallo);
    fijarOcupado(false);
}

}  // namespace ralvenix
