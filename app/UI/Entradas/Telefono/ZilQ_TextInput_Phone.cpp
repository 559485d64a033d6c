#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Entradas/Telefono/DialogoPaises.h"
#include "UI/Validacion/ReglasCampos.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoTelefono() {
    AspectoCampo a;
    a.etiqueta = QString::fromUtf8(ZilQ_TextInput_Phone::kPista);
    a.rellenoOscuro = 0xFF282D33;
    a.rellenoClaro = 0xFFEBE7E7;
    a.textoOscuro = 0xFFFFFFFF;
    a.textoClaro = 0xFF000000;
    a.lineasMensaje = 10;
    a.teclado = Qt::ImhDialableCharactersOnly;
    return a;
}

QCoro::Task<> elegirPais(QPointer<ZilQ_TextInput_Phone> entrada) {
    auto r = co_await abrirDialogo<std::string>(entrada, std::make_unique<DialogoPaises>());
    if (entrada && r) entrada->fijarRegion(*r);
}

}  // namespace

ZilQ_TextInput_Phone::ZilQ_TextInput_Phone(ControladorTexto& controlador, AlReportar alReportar, QWidget* padre,
                                           bool requerido)
    : QWidget(padre), alReportar_(std::move(alReportar)) {
    setMaximumWidth(400);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(8);
    pais_ = new QPushButton(this);
    pais_->setMinimumHeight(46);
    pais_->setCursor(Qt::PointingHandCursor);
    campo_ = new CampoTexto(
        controlador,
        [this, requerido](const QString& t) {
            return requerido ? reglas::telefonoRequerido(e164_, valido_) : reglas::telefono(t.toStdString(), valido_);
        },
        aspectoTelefono(), this);
    fila->addWidget(pais_, 0, Qt::AlignTop);
    fila->addWidget(campo_, 1);
    connect(pais_, &QPushButton::clicked, this, [this] { abrirPaises(); });
    campo_->alCambiar([this](const QString& t) { alEscribir(t); });
    fijarRegion("MX");
}

void ZilQ_TextInput_Phone::fijarRegion(const std::string& region) {
    numero_ = NumeroTelefonico(region);
    pais_->setText(QString::fromStdString(banderaDe(region)) + QStringLiteral(" +") +
                   QString::number(numero_.codigoPais()));
    if (!campo_->controlador().texto().isEmpty()) alEscribir(campo_->controlador().texto());
}

void ZilQ_TextInput_Phone::alEscribir(const QString& texto) {
    const QString formateado = QString::fromStdString(numero_.formatearAlEscribir(texto.toStdString()));
    if (formateado != texto) {
        campo_->edicion()->setText(formateado);
        campo_->controlador().fijarTexto(formateado);
    }
    reportar();
}

void ZilQ_TextInput_Phone::reportar() {
    const std::string texto = campo_->controlador().texto().toStdString();
    valido_ = numero_.esValido(texto);
    e164_ = numero_.e164(texto);
    if (alReportar_) alReportar_(e164_, *valido_);
}

void ZilQ_TextInput_Phone::abrirPaises() { iniciarSinEsperar(elegirPais(this)); }

}  // namespace ralvenix
