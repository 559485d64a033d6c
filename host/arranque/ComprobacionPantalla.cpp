#include "arranque/ComprobacionPantalla.h"

#include <algorithm>
#include <cctype>

namespace ralvenix::host {

namespace {

std::string minusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
    return texto;
}

std::vector<std::string> separar(const std::string& lista) {
    std::vector<std::string> nombres;
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        const size_t fin = std::min(lista.find(';', inicio), lista.size());
        std::string nombre = lista.substr(inicio, fin - inicio);
        nombre = nombre.substr(0, nombre.find(':'));
        if (!nombre.empty()) nombres.push_back(nombre);
        inicio = fin + 1;
    }
    return nombres;
}

}  // namespace

std::vector<std::string> plataformasQt(const EntornoPantalla& entorno) {
    if (!entorno.qtQpaPlatform.empty()) return separar(entorno.qtQpaPlatform);
    // Without QT_QPA_PLATFORM, Qt follows the session type, except Wayland on GNOME.
    std::string nombre = entorno.plataformaPorDefecto;
    if (entorno.tipoSesion == "x11") nombre = "xcb";
    else if (entorno.tipoSesion == "wayland" && minusculas(entorno.escritorio).find("gnome") == std::string::npos)
        nombre = "wayland";
    return {nombre};
}

std::optional<std::string> faltaPantalla(const EntornoPantalla& entorno, const MotivoNoDisponible& motivo) {
    const auto candidatas = plataformasQt(entorno);
    std::string motivos;
    for (const auto& plataforma : candidatas) {
        const auto porQue = motivo(plataforma);
        if (!porQue) return std::nullopt;
        motivos += (motivos.empty() ? "" : "; ") + plataforma + ": " + *porQue;
    }
    if (candidatas.empty()) motivos = "QT_QPA_PLATFORM no nombra ninguna plataforma";
    return "ralvenix: no se puede abrir la ventana, no hay pantalla disponible (" + motivos + ")";
}

}  // namespace ralvenix::host
