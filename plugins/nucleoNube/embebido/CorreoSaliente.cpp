#include "nucleoNube/embebido/CorreoSaliente.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "nucleoNube/ErrorNube.h"
#include "nucleoNube/embebido/Aleatorio.h"

namespace ralvenix::plugins::embebido {

namespace fs = std::filesystem;

void CorreoSaliente::enviar(const std::string& para, const std::string& asunto, const std::string& cuerpo) {
    std::error_code ec;
    fs::create_directories(carpeta_, ec);
    ::chmod(carpeta_.c_str(), 0700);
    const fs::path archivo = fs::path(carpeta_) / (std::to_string(reloj_()) + "-" + idAlfanumerico(8) + ".eml");
    // The e-mail carries a secret code: readable by the owner only.
    const int fd = ::open(archivo.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) throw ErrorNube(codigoNube::kNoDisponible, "no se pudo escribir el correo en " + archivo.string());
    const std::string texto = "To: " + para + "\r\nFrom: Ralvenix <no-responder@localhost>\r\nSubject: " + asunto +
                              "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + cuerpo;
    const bool completo = ::write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    ::close(fd);
    if (!completo) throw ErrorNube(codigoNube::kNoDisponible, "no se pudo escribir el correo en " + archivo.string());
}

}  // namespace ralvenix::plugins::embebido
