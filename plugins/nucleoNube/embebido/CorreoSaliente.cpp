#include "nucleoNube/embebido/CorreoSaliente.h"

#include <filesystem>

#include "almacenSeguro/ArchivoPrivado.h"
#include "comunNube/ErrorNube.h"
#include "nucleoNube/embebido/Aleatorio.h"

namespace ralvenix::plugins::embebido {

namespace fs = std::filesystem;

void CorreoSaliente::enviar(const std::string& para, const std::string& asunto, const std::string& cuerpo) {
    crearCarpetaPrivada(carpeta_);  // when it cannot be made, the file below fails
    const fs::path archivo = fs::path(carpeta_) / (std::to_string(reloj_()) + "-" + idAlfanumerico(8) + ".eml");
    // The e-mail carries a secret code: readable by the owner only.
    const std::string texto = "To: " + para + "\r\nFrom: Ralvenix <no-responder@localhost>\r\nSubject: " + asunto +
                              "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + cuerpo;
    if (!crearArchivoPrivado(archivo, texto))
        throw ErrorNube(codigoNube::kNoDisponible, "no se pudo escribir el correo en " + archivo.string());
}

}  // namespace ralvenix::plugins::embebido
