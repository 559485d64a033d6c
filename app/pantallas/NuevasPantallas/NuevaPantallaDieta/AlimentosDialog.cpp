#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AlimentosDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Colores/Colores.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Teclado/NavegacionTarjetas.h"
#include "UI/Tema/TemaVisual.h"
#include "servicios/herraminetas/Asincronia.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AgregarAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FiltroListaAlimentos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ModeloAlimentosElegibles.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {

AlimentosDialog::AlimentosDialog(std::shared_ptr<ProviderDietaNuevo> proveedor, CargaAlimentos cargar,
                                 int altoLista)
    : proveedor_(std::move(proveedor)),
      cargarAlimentos_(std::move(cargar)),
      filtro_(std::make_unique<ControladorTexto>()),
      modelo_(new ModeloAlimentosElegibles(this)) {
    titulo_ = etiquetaPlana(QStringLiteral("Alimentos"), 20, 700, this);
    titulo_->setAlignment(Qt::AlignCenter);
    disposicion()->addWidget(titulo_);
    AspectoCampo a;
    a.etiqueta = QStringLiteral("Filtrar alimentos");
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.borde = 0xFF9E9E9E;
    campo_ = new CampoTexto(*filtro_, [](const QString&) { return std::optional<std::string>(); }, a, this);
    campo_->alCambiar([this](const QString& t) { filtrar(t); });
    disposicion()->addWidget(campo_);

    lista_ = listaTocable(this);
    lista_->setModel(modelo_);
    lista_->setFixedSize(400, std::max(120, altoLista));
    connect(lista_, &QListView::clicked, this,
            [this](const QModelIndex& i) { iniciarSinEsperar(elegir(i.row())); });
    navegarConTeclado(lista_, [this](int fila) { iniciarSinEsperar(elegir(fila)); })->enlazarFiltro(campo_->edicion());
    disposicion()->addWidget(lista_, 0, Qt::AlignHCenter);

    auto* cerrar = new BotonSimple([this] { cerrarSinValor(); }, QStringLiteral("Cerrar"),
                                   opcionesBotonDeDialogo(colores::rojoObscuro), this);
    disposicion()->addWidget(cerrar, 0, Qt::AlignHCenter);
}

AlimentosDialog::~AlimentosDialog() = default;

QCoro::Task<> AlimentosDialog::cargar() {
    GuardiaPantalla vivo(this);
    auto alimentos = co_await cargarOVacio(cargarAlimentos_);
    if (!vivo) co_return;
    ordenarPorNombreUtf16(alimentos);
    cargados_ = std::move(alimentos);
    claves_.clear();
    claves_.reserve(cargados_.size());
    for (const ModeloAlimentoBase& a : cargados_) claves_.push_back(claveFiltroLista(a.nombre));
    filtrar(filtro_->texto());
}

void AlimentosDialog::filtrar(const QString& texto) {
    modelo_->fijar(&cargados_, filtrarListaAlimentos(claves_, texto.toStdString()));
}

QCoro::Task<> AlimentosDialog::elegir(int fila) {
    if (agregando_ || fila < 0 || fila >= modelo_->rowCount()) co_return;
    agregando_ = true;
    GuardiaPantalla vivo(this);
    const ModeloAlimentoBase alimento = modelo_->alimento(fila);
    const ResultadoAgregar resultado = co_await agregarAlimentoADieta(proveedor_, alimento);
    if (!vivo || resultado == ResultadoAgregar::dietaEliminada) co_return;
    agregando_ = false;
    if (resultado == ResultadoAgregar::agregado) {
        cerrarSinValor();
        co_return;
    }
    MostrarAlerta::simple(this, avisoNoSeAgrego(alimento.nombre));
}

int AlimentosDialog::filasMostradas() const { return modelo_->rowCount(); }

QString AlimentosDialog::nombreEn(int fila) const { return modelo_->data(modelo_->index(fila), Qt::DisplayRole).toString(); }

void AlimentosDialog::aplicarTema(bool oscuro) {
    colorearTexto(titulo_, colorTextoTema(oscuro));
    lista_->setStyleSheet(
        QStringLiteral("QListView { background: transparent; border: none; }"
                       "QListView::item { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                       " margin: 3px 2px; padding: 10px 12px; }"
                       "QListView::item:hover { border-color: #00875E; }")
            .arg(colorTarjeta(oscuro).name(), colorTextoTema(oscuro).name(), colorBordeTarjeta(oscuro).name()));
}

void abrirAlimentosDialog(QWidget* pantalla, std::shared_ptr<ProviderDietaNuevo> proveedor) {
    auto dialogo =
        std::make_unique<AlimentosDialog>(std::move(proveedor), alimentosLocales, pantalla->window()->height() / 2);
    AlimentosDialog* d = dialogo.get();
    mostrarEnVentana(pantalla, std::move(dialogo));
    iniciarSinEsperar(d->cargar());
}

}  // namespace ralvenix::editorDieta
