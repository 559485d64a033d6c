#include "pantallas/CompartirDieta/CompartirDieta.h"

#include <QPointer>

#include "UI/Dialogos/showMyDialog.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/PantallaChat/TarjetaPersona.h"
#include "pantallas/PantallaChats/ConversacionDeUsuario.h"
#include "UI/Dialogos/Preguntar.h"
#include "servicios/Compartir/ChatsNube.h"
#include "pantallas/PantallaChat/CuentaEnSesion.h"

namespace ralvenix {

CompartirDieta::CompartirDieta(Mapa dieta, std::function<void()> alEnviar, QWidget* padre)
    : PantallaConBusqueda(QStringLiteral("Enviar Dieta"), padre), dieta_(std::move(dieta)), alEnviar_(std::move(alEnviar)) {}

QCoro::Task<> CompartirDieta::elegido(Mapa usuario, TarjetaPersona* tarjeta) {
    GuardiaPantalla viva(this);
    QPointer<TarjetaPersona> fila(tarjeta);
    const UsuarioEncontrado u = usuarioEncontrado(usuario);
    const bool si = co_await preguntar(this, QStringLiteral("Crear Chat"),
                                       QStringLiteral("¿Deseas enviar la dieta a %1?").arg(QString::fromStdString(u.correo)),
                                       EfectoPrincipal::destructivo);  // a sent diet cannot be called back
    if (!si || !viva) co_return;
    fijarOcupado(true);
    const std::string propio = uidEnSesion();
    const chat::ResultadoChat r = co_await chat::enviarDietaAUsuario(puertosPantallas().nube(), propio, u.uid, dieta_);
    if (!viva || !fila) co_return;
    if (!r.encontrado()) {
        fijarOcupado(false);
        co_await showMyDialog(QStringLiteral("Hubo un error al crear el chat. Intenta más tarde."), this,
                              QStringLiteral("Error"));
        co_return;
    }
    if (alEnviar_) alEnviar_();
    Marco* marco = Marco::de(this);
    if (!marco) co_return;
    if (r.mensaje == chat::ResultadoChat::kExistente) {
        // The existing chat takes the place of the screen this one was opened from.
        marco->cerrar(this);
        QWidget* debajo = marco->pantallaActual();
        marco->abrirEncima(conversacionCon(u, r.idChat));
        if (debajo && marco->profundidad() > 2) marco->cerrar(debajo);
        co_return;
    }
    reemplazarPorConversacion(this, u, r.idChat);
}

}  // namespace ralvenix
