/*
 * Builds the account screen once in the constructor; after that only the labels' texts and the
 * colours change. Each account action yields a button that opens the sign-in dialog with that
 * action's change text, and the first three actions also get a label row above their button. Two
 * observers owned by the screen drive the updates: the session one calls redibujar, the theme one
 * calls aplicarTemaBotones. Both methods walk the label and button lists, which the constructor
 * fills before it creates the observers.
 */
#include "pantallas/pantalla_usuario.h"

#include <QFrame>
#include <QHBoxLayout>

#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Textos/TextoUtf8.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BandaOndulada.h"
#include "UI/Marco/OyenteSesion.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/DialogoIniciarSesion.h"
#include "pantallas/cuenta/AccionesCuenta.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

QFrame* divisor() {
    auto* f = new QFrame;
    f->setFrameShape(QFrame::HLine);
    f->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    return f;
}

// Only the delete button gets its colours here; the others receive theirs from aplicarTemaBotones.
OpcionesBotonSimple opcionesAccion(bool eliminar) {
    OpcionesBotonSimple o;
    o.ajustarAlPadre = true;
    o.fontWeight = 600;
    if (eliminar) {
        o.colorFondo = 0xFFD32F2F;
        o.colorText = 0xFFFFFFFF;
    }
    return o;
}

}  // namespace

pantalla_usuario::pantalla_usuario(QWidget* padre)
    : PantallaCuenta(QString(), QStringLiteral("account_circle"), true, true) {
    setParent(padre);
    const auto& acciones = cuenta::accionesCuenta();
    // The name, e-mail and phone rows, each above the button that changes it.
    const char* rotulos[] = {"Nombre: ", "Correo: ", "Teléfono: "};
    for (std::size_t i = 0; i < acciones.size(); ++i) {
        // Row i shows rotulos[i], so the first three actions must stay in the order name, e-mail,
        // phone.
        if (i < 3) {
            auto* fila = new QWidget;
            auto* h = new QHBoxLayout(fila);
            h->setContentsMargins(0, 10, 0, 0);
            auto* rotulo = new QLabel(textoUtf8(rotulos[i]), fila);
            auto* valor = new QLabel(fila);
            // With the label's automatic format, a name such as "<b>Ana</b>" would be rendered as
            // markup instead of shown as typed.
            valor->setTextFormat(Qt::PlainText);
            valor->setWordWrap(true);
            h->addWidget(rotulo);
            h->addWidget(valor, 1);
            rotulos_.push_back(rotulo);
            valores_.push_back(valor);
            agregarWidget(fila);
        } else {
            agregarWidget(divisor());
        }
        const bool eliminar = acciones[i].destino == cuenta::DestinoCambio::eliminar;
        auto* b = new BotonSimple([this, cambio = textoUtf8(acciones[i].cambio)] { DialogoIniciarSesion::abrir(this, cambio); },
                                  textoUtf8(acciones[i].boton), opcionesAccion(eliminar));
        // The delete button stays out of the list, so a theme change does not overwrite its red.
        if (!eliminar) botonesTema_.push_back(b);
        agregarWidget(b);
    }
    temaBotones_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTemaBotones(oscuro); });
    oyente_ = std::make_unique<OyenteSesion>([this] { redibujar(); });
    redibujar();
}

// Defined here because unique_ptr needs the complete observer types, which the header only
// forward-declares.
pantalla_usuario::~pantalla_usuario() = default;

void pantalla_usuario::redibujar() {
    const ProviderSystem* s = puertosPantallas().sistema;
    // Without a provider a default record stands in. The pointers in campos refer to this local
    // copy.
    const UserConfig registro = s ? s->userConfig : UserConfig{};
    banda()->fijarTitulo(QString::fromStdString(registro.name.value_or("")));
    // An absent value shows as empty.
    const std::optional<std::string>* campos[] = {&registro.name, &registro.mail, &registro.phone};
    // campos has three entries, so valores_ must not grow past three labels.
    for (std::size_t i = 0; i < valores_.size(); ++i)
        valores_[i]->setText(QString::fromStdString(campos[i]->value_or("")));
}

void pantalla_usuario::aplicarTemaBotones(bool oscuro) {
    const QString color = colorTextoTema(oscuro).name();
    for (QLabel* r : rotulos_) r->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; font-size: 15px;").arg(color));
    for (QLabel* v : valores_) v->setStyleSheet(QStringLiteral("color: %1; font-style: italic; font-size: 15px;").arg(color));
    for (BotonSimple* b : botonesTema_) {
        // Starting from the current options keeps the width and weight set by opcionesAccion.
        OpcionesBotonSimple o = b->opciones();
        o.colorFondo = oscuro ? 0xFF282D33 : 0xFFF5F5F5;
        o.colorText = oscuro ? 0xFFFFFFFF : 0xFF000000;
        b->fijarOpciones(o);
    }
}

}  // namespace ralvenix
