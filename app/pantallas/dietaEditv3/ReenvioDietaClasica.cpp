#include "pantallas/dietaEditv3/ReenvioDietaClasica.h"

#include <QAbstractButton>
#include <QPointer>

#include "UI/Dialogos/Dialogs.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "servicios/Compartir/ChatsNube.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

QAbstractButton* botonAceptar(QWidget* dialogo) {
    for (auto* b : dialogo->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Aceptar")) return b;
    return nullptr;
}

QCoro::Task<> enviarReenvio(QPointer<QWidget> editor, QPointer<QWidget> dialogo, std::shared_ptr<ProviderDieta> estado) {
    QAbstractButton* aceptar = dialogo ? botonAceptar(dialogo) : nullptr;
    if (aceptar) {
        if (!aceptar->isEnabled()) co_return;
        aceptar->setEnabled(false);
    }
    bool enviado = false;
    try {
        const std::string remitente =
            puertosPantallas().sistema ? sistemaPantallas().userConfig.idFirebase.value_or("") : std::string();
        Mapa mensaje = mensajeReenvioDieta(*estado, remitente);
        co_await chat::enviarMensaje(puertosPantallas().nube(), estado->idChat, std::move(mensaje));
        enviado = true;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error reenviar dieta: ") + e.what());
    }
    if (!editor) co_return;
    if (enviado) {
        cerrarDialogoSuperior(editor);
        cerrarPantalla(editor);
        co_return;
    }
    if (aceptar && dialogo) aceptar->setEnabled(true);
    co_await showMyDialog(
        QStringLiteral("Error al enviar la dieta, verifica tu conexión a internet o intenta más tarde"), editor,
        QStringLiteral("Error"));
}

}  // namespace

Mapa mensajeReenvioDieta(const ProviderDieta& estado, const std::string& remitenteId) {
    return chat::mensajeDieta(estado.getDietaMap(), remitenteId, estado.destinatarioId);
}

QCoro::Task<> reenviarDietaClasica(QWidget* editor, std::shared_ptr<ProviderDieta> estado) {
    QPointer<QWidget> vivo(editor);
    // The send needs the dialog (to find its "Aceptar"), which exists only after its buttons.
    auto confirmacion = std::make_shared<QPointer<QWidget>>();
    auto alAceptar = [vivo, confirmacion, estado] { iniciarSinEsperar(enviarReenvio(vivo, *confirmacion, estado)); };
    auto alCancelar = [vivo] {
        if (vivo) cerrarDialogoSuperior(vivo);
    };
    auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
        alAceptar, alCancelar, QStringLiteral("Reenviar Dieta"),
        QStringLiteral("¡Deseas reenviar la dieta? los cambios hechos se enviarran como un nuevo mensaje"),
        EfectoPrincipal::destructivo);  // a sent message cannot be called back
    *confirmacion = dialogo.get();
    co_await abrirDialogoSinValor(editor, std::move(dialogo));
}

}  // namespace ralvenix
