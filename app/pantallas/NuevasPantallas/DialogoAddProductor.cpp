#include "pantallas/NuevasPantallas/DialogoAddProductor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

// At most 650 wide with the card's margins.
constexpr int kAnchoContenidoAddProductor = 560;

QWidget* encabezadoNuevoProductor() {
    auto* caja = new QWidget;
    auto* fila = new QHBoxLayout(caja);
    fila->setContentsMargins(0, 0, 0, 8);
    fila->setSpacing(14);
    fila->addWidget(new EtiquetaIcono(QStringLiteral("person_add"), 36, QColor(0x2E, 0x7D, 0x32)), 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(4);
    auto* titulo = new QLabel(QStringLiteral("Nuevo Productor"));
    titulo->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700;"));
    auto* subtitulo = new QLabel(QStringLiteral("Agrega un nuevo productor al sistema."));
    subtitulo->setStyleSheet(QStringLiteral("font-size: 14px; color: #757575;"));
    textos->addWidget(titulo);
    textos->addWidget(subtitulo);
    fila->addLayout(textos, 1);
    return caja;
}

}  // namespace

DialogoAddProductor::DialogoAddProductor()
    : DialogoDatosProductor(QString(), kAnchoContenidoAddProductor, Productor{}) {
    agregarWidget(encabezadoNuevoProductor());
    agregarCamposProductor(
        {QStringLiteral("Nombre"), QStringLiteral("Correo electrónico"), QStringLiteral("Teléfono"), false});
    OpcionesBotonSimple o = opcionesBotonDeDialogo(0xFF2E7D32);
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = QStringLiteral("save");
    o.colorText = 0xFFFFFFFF;
    guardar_ = new BotonSimple([this] { aceptar(); }, QStringLiteral("Guardar"), o, this);
    agregarAcciones(new ZilQ_Boton_Red(QStringLiteral("Cancelar"), [this] { alCancelar(); }, this), guardar_);
}

void DialogoAddProductor::alAceptar() {
    if (guardando()) return;
    iniciarSinEsperar(guardar());
}

QCoro::Task<> DialogoAddProductor::guardar() {
    GuardiaPantalla vivo(this);
    fijarGuardando(true, guardar_);
    Productor nuevo;
    nuevo.uid = nuevoIdDocumentoNube();
    nuevo.nombre = nombreEscrito();
    nuevo.correo = correoEscrito();
    nuevo.noTelefono = telefonoEscrito();
    std::optional<std::string> fallo;
    try {
        co_await puertosPantallas().isar().createProductor(std::move(nuevo));
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!vivo) co_return;
    if (fallo) {
        fijarGuardando(false, guardar_);
        MostrarAlerta::error(this, QStringLiteral("No se pudo guardar el productor: ") + QString::fromStdString(*fallo));
        co_return;
    }
    cerrarCon(true);
}

}  // namespace ralvenix
