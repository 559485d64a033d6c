#include "pantallas/PantallaChats/TarjetaChat.h"

#include <stdexcept>

#include "UI/Dialogos/showMyDialog.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/PantallaChat/PantallaChat.h"
#include "servicios/Compartir/DocumentosChat.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

// A profile field: its text, `defecto` when absent or null; nullopt when of another kind.
std::optional<QString> campoPerfil(const Mapa& perfil, const char* clave, const char* defecto) {
    const Valor* v = perfil.buscar(clave);
    if (!v || v->esNulo()) return QString::fromUtf8(defecto);
    if (!v->esTexto()) return std::nullopt;
    return QString::fromStdString(v->comoTexto());
}

}  // namespace

TarjetaChat::TarjetaChat(const plugins::InstantaneaDocumento& chat, const std::string& uidPropio, QWidget* padre)
    : TarjetaPersona(padre), idChat_(chat.id), uidPartner_(chat::otroParticipante(chat.datos, uidPropio)) {
    fijarTextos(QStringLiteral("Cargando..."), QStringLiteral("Cargando..."));
    alTocar([this] { abrir(); });
    iniciarSinEsperar(cargarPerfil());
}

QCoro::Task<> TarjetaChat::cargarPerfil() {
    GuardiaPantalla viva(this);
    std::optional<plugins::InstantaneaDocumento> perfil;
    try {
        if (uidPartner_.empty()) throw std::runtime_error("chat sin otro participante");
        perfil = co_await puertosPantallas().nube().documento("user/" + uidPartner_).obtener();
    } catch (const std::exception& e) {
        escribirEnConsola("No se pudo leer el perfil del chat " + idChat_ + ": " + e.what());
    }
    if (!viva) co_return;
    if (!perfil) {
        fijarTextos(QStringLiteral("Error al cargar"), QString());
        co_return;
    }
    if (!perfil->existe) {
        // A deleted account: its conversation stays readable (the screen says why it cannot be answered).
        fijarTextos(QStringLiteral("Usuario no encontrado"), QString());
        cargada_ = true;
        co_return;
    }
    const auto nombre = campoPerfil(perfil->datos, "nombre", "Sin nombre");
    const auto correo = campoPerfil(perfil->datos, "correo-electronico", "Sin correo");
    if (!nombre || !correo) {
        escribirEnConsola("Perfil con forma inesperada, omitido: " + uidPartner_);
        fijarTextos(QStringLiteral("Error al cargar"), QString());
        co_return;
    }
    fijarTextos(*nombre, *correo);
    cargada_ = true;
}

void TarjetaChat::abrir() {
    if (!cargada_) {
        iniciarSinEsperar(showMyDialog(
            QStringLiteral("No se puede cargar el chat verifica tu conexión a internet o intenta más tarde"), this,
            QStringLiteral("error")));
        return;
    }
    abrirEncima(this, std::make_unique<PantallaChat>(idChat_, nombre().toStdString(), correo().toStdString(), uidPartner_));
}

}  // namespace ralvenix
