#include "pantallas/Productores/ListaRegistrosDeCampo.h"

#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "pantallas/Productores/DialogoOpcionesProductor.h"
#include "pantallas/Productores/ListaFilasProductor.h"
#include "pantallas/Productores/Mediciones/PaginaDeMedicion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

ListaRegistrosDeCampo::ListaRegistrosDeCampo(const TipoRegistroDeCampo& tipo, std::function<void()> alCambiar,
                                             QWidget* padre)
    : QWidget(padre), tipo_(tipo), alCambiar_(std::move(alCambiar)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    filas_ = new ListaFilasProductor([this](int fila) { iniciarSinEsperar(abrir(fila)); },
                                     [this](int fila, bool largo) { pedirEliminar(fila, largo); }, this);
    columna->addWidget(filas_);
}

QCoro::Task<> ListaRegistrosDeCampo::cargar(std::int64_t idProductor) {
    GuardiaPantalla viva(this);
    const int esta = ++cargas_;
    filas_->mostrarCargando();
    std::optional<std::vector<FilaRegistroDeCampo>> leidos;
    auto consultar = tipo_.consultar;
    try {
        std::vector<FilaRegistroDeCampo> filas = co_await consultar(idProductor);
        leidos = std::move(filas);
    } catch (const std::exception&) {
        // The kind's failure text says it; the next redraw reads again.
    }
    if (!viva || esta != cargas_) co_return;
    if (!leidos) {
        registros_.clear();
        filas_->mostrarTexto(tipo_.textoFallo);
        co_return;
    }
    registros_ = std::move(*leidos);
    if (registros_.empty()) {
        filas_->mostrarTexto(tipo_.textoVacio);
        co_return;
    }
    std::vector<ContenidoFilaProductor> contenido;
    contenido.reserve(registros_.size());
    for (const auto& r : registros_) contenido.push_back(r.contenido);
    filas_->mostrarFilas(std::move(contenido));
}

QCoro::Task<> ListaRegistrosDeCampo::abrir(int fila) {
    if (fila < 0 || fila >= static_cast<int>(registros_.size())) co_return;
    GuardiaPantalla viva(this);
    std::any registro = registros_[static_cast<std::size_t>(fila)].registro;
    auto abrirRegistro = tipo_.abrir;
    std::unique_ptr<QWidget> pantalla;
    std::optional<std::string> fallo;
    try {
        std::unique_ptr<QWidget> hecha = co_await abrirRegistro(registro);
        pantalla = std::move(hecha);
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!viva) co_return;
    if (fallo) {
        MostrarAlerta::error(this, QStringLiteral("No se pudo abrir el análisis: ") + QString::fromStdString(*fallo));
        co_return;
    }
    QPointer<ListaRegistrosDeCampo> lista(this);
    // A measurement screen's last stores may still run when it closes: the hub redraws
    // after them, so that it shows what was stored.
    QObject* cierre = pantalla.get();
    if (auto* medicion = dynamic_cast<PaginaDeMedicion*>(pantalla.get())) cierre = medicion->testigoDeGuardados();
    connect(cierre, &QObject::destroyed, this, [lista] {
        if (lista && lista->alCambiar_) lista->alCambiar_();
    });
    abrirEncima(this, std::move(pantalla));
}

void ListaRegistrosDeCampo::pedirEliminar(int fila, bool largo) {
    if (fila < 0 || fila >= static_cast<int>(registros_.size())) return;
    const std::int64_t id = registros_[static_cast<std::size_t>(fila)].id;
    const QString titulo = largo ? tipo_.tituloPulsacionLarga : tipo_.tituloInformacion;
    QPointer<ListaRegistrosDeCampo> lista(this);
    auto opciones = std::make_shared<QPointer<DialogoEnVentana>>();
    auto dialogo = std::make_unique<DialogoOpcionesProductor>(std::vector<OpcionProductor>{
        {QStringLiteral("delete"), QStringLiteral("Eliminar Análisis"), true, [lista, id, titulo, opciones] {
             if (lista) lista->confirmarEliminar(id, titulo, *opciones);
         }}});
    *opciones = dialogo.get();
    mostrarEnVentana(this, std::move(dialogo));
}

void ListaRegistrosDeCampo::confirmarEliminar(std::int64_t id, const QString& titulo,
                                              QPointer<DialogoEnVentana> opciones) {
    QPointer<ListaRegistrosDeCampo> lista(this);
    auto confirmacion = std::make_shared<QPointer<DialogoEnVentana>>();
    auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
        [lista, id, confirmacion, opciones] {
            if (lista && !lista->eliminando_) iniciarSinEsperar(lista->eliminar(id, *confirmacion, opciones));
        },
        [confirmacion] {
            if (*confirmacion) (*confirmacion)->cerrarSinValor();
        },
        titulo,
        QStringLiteral("Al hacer clic en aceptar el análisis se eliminará para siempre y no habrá forma de recuperarlo."),
        EfectoPrincipal::destructivo);
    *confirmacion = dialogo.get();
    mostrarEnVentana(this, std::move(dialogo));
}

QCoro::Task<> ListaRegistrosDeCampo::eliminar(std::int64_t id, QPointer<DialogoEnVentana> confirmacion,
                                              QPointer<DialogoEnVentana> opciones) {
    GuardiaPantalla viva(this);
    eliminando_ = true;
    auto eliminarRegistro = tipo_.eliminar;
    std::optional<std::string> fallo;
    try {
        co_await eliminarRegistro(id);
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!viva) co_return;
    eliminando_ = false;
    if (fallo) {
        MostrarAlerta::error(this, QStringLiteral("No se pudo eliminar el análisis: ") + QString::fromStdString(*fallo));
        co_return;
    }
    if (confirmacion) confirmacion->cerrarSinValor();
    if (opciones) opciones->cerrarSinValor();
    if (alCambiar_) alCambiar_();
}

}  // namespace ralvenix
