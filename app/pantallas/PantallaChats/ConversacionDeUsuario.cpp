#include "pantallas/PantallaChats/ConversacionDeUsuario.h"

#include "UI/Marco/Marco.h"
#include "pantallas/PantallaChat/PantallaChat.h"

namespace ralvenix {

UsuarioEncontrado usuarioEncontrado(const Mapa& usuario) {
    const auto texto = [&](const char* clave) {
        const Valor* v = usuario.buscar(clave);
        return v && v->esTexto() ? v->comoTexto() : std::string();
    };
    return {texto("id"), texto("nombre"), texto("correo-electronico")};
}

std::unique_ptr<QWidget> conversacionCon(const UsuarioEncontrado& usuario, const std::string& idChat) {
    return std::make_unique<PantallaChat>(idChat, usuario.nombre, usuario.correo, usuario.uid);
}

void reemplazarPorConversacion(QWidget* pantalla, const UsuarioEncontrado& usuario, const std::string& idChat) {
    Marco* marco = Marco::de(pantalla);
    if (!marco) return;
    marco->abrirEncima(conversacionCon(usuario, idChat));
    marco->cerrar(pantalla);
}

}  // namespace ralvenix
