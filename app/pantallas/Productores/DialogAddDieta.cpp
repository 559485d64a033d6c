#include "pantallas/Productores/DialogAddDieta.h"

#include <QLabel>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

const QStringList& tiposDeDieta() {
    static const QStringList tipos{QStringLiteral("Ganado Engorda"), QStringLiteral("Ganado Lechero"),
                                   QStringLiteral("Ovinos")};
    return tipos;
}

QLabel* etiquetaDieta(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700;"));
    return l;
}

}  // namespace

DialogAddDieta::DialogAddDieta(std::array<std::vector<ModeloRequerimiento>, 3> requerimientos, Productor productor)
    : DialogoFormulario(QStringLiteral("Añadir Dieta"), 360),
      requerimientos_(std::move(requerimientos)),
      productor_(std::move(productor)) {
    fijarCierraAlTocarFuera(false);
    agregarWidget(etiquetaDieta(QStringLiteral("TÍTULO")));
    agregarCampo(new ZilQ_TextInput_String(titulo_, true, QStringLiteral("Ingresa el nombre aquí..."), 0xFFB6B7B8));
    agregarWidget(etiquetaDieta(QStringLiteral("DESCRIPCIÓN")));
    agregarCampo(
        new ZilQ_TextInput_String(descripcion_, true, QStringLiteral("Ingresa la descripción aquí..."), 0xFFB6B7B8));
    agregarWidget(etiquetaDieta(QStringLiteral("seleccionar un tipo")));
    sets_ = new ZilQ_DropdownButton({}, [this](const QString&) {
        if (sets_ && sets_->currentIndex() >= 0) elegido_ = static_cast<std::size_t>(sets_->currentIndex());
    });
    tipos_ = new ZilQ_DropdownButton(tiposDeDieta(), [this](const QString& t) { elegirTipo(t); });
    agregarWidget(tipos_);
    agregarWidget(sets_);
    agregarAccionesEstandar();
}

void DialogAddDieta::elegirTipo(const QString& tipo) {
    tipo_ = std::max<int>(0, static_cast<int>(tiposDeDieta().indexOf(tipo)));
    const auto& lista = requerimientos_[static_cast<std::size_t>(tipo_)];
    QStringList nombres;
    for (const auto& r : lista) nombres << QString::fromStdString(r.nombre);
    sets_->clear();
    sets_->addItems(nombres);
    sets_->setEnabled(!lista.empty());
    elegido_ = lista.empty() ? std::nullopt : std::optional<std::size_t>(0);
    if (!lista.empty()) sets_->setCurrentIndex(0);
}

void DialogAddDieta::alAceptar() {
    if (guardando_) return;
    iniciarSinEsperar(guardar());
}

QCoro::Task<> DialogAddDieta::guardar() {
    const std::string uid = nuevoIdDocumentoNube();
    const auto& lista = requerimientos_[static_cast<std::size_t>(tipo_)];
    if (!elegido_ || *elegido_ >= lista.size()) {
        MostrarAlerta::error(this, QStringLiteral("No existen requerimientos disponibles para este tipo de ganado."));
        co_return;
    }
    if (!productor_.uid || productor_.uid->empty()) {
        MostrarAlerta::error(this, QStringLiteral("No se encontró el productor."));
        co_return;
    }
    const ModeloRequerimiento& set = lista[*elegido_];
    ModeloDieta dieta;
    dieta.uid = uid;
    dieta.nombre = titulo_.texto().toStdString();
    dieta.descripcion = descripcion_.texto().toStdString();
    dieta.fechaCreacion = FechaHora::ahora();
    dieta.fechaActualizacion = dieta.fechaCreacion;
    dieta.uidProductor = *productor_.uid;
    dieta.uidRequerimiento = set.uid;
    dieta.tipoGanado = set.tipoGanado;
    GuardiaPantalla vivo(this);
    guardando_ = true;
    std::optional<std::string> error;
    try {
        IsarService isar = puertosPantallas().isar();
        std::optional<std::string> r = co_await isar.guardarModeloDieta(dieta);
        error = std::move(r);
    } catch (const std::exception& e) {
        error = std::string("Error guardar alimento: ") + e.what();
    }
    if (!vivo) co_return;
    guardando_ = false;
    if (error)
        MostrarAlerta::error(this, QString::fromStdString(*error));
    else
        MostrarAlerta::exito(this, QStringLiteral("La dieta se ha guardado exitosamente."));
    cerrarSinValor();
}

}  // namespace ralvenix
