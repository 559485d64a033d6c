#include "servicios/sincronizacion/AvisoDeRechazo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ralvenix::espejo {
namespace {

// The cloud's codes of a refusal that waiting does not mend, in the user's words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kMotivos{{
    {"permission-denied", "la cuenta no tiene permiso"},
    {"invalid-argument", "la nube no acepta uno de sus valores"},
    {"failed-precondition", "la nube no lo acepta en su estado actual"},
    {"not-found", "la nube no encuentra el registro"},
    {"already-exists", "el registro ya existe en la nube"},
    {"unimplemented", "la nube no admite ese cambio"},
}};

// The records named one by one before the rest are only counted.
constexpr std::size_t kNombrados = 3;

// "de" joined to the record's article: "del productor", "de la dieta".
std::string deRegistro(const std::string& registro) {
    if (registro.starts_with("el ")) return "del " + registro.substr(3);
    return "de " + registro;
}

// What was refused: "el cambio de la dieta «Lactancia»", "la eliminación del productor «Rancho»".
std::string queSeRechazo(const CambiosDeRegistros::EscrituraRechazada& r) {
    const std::string registro = r.registro.empty() ? std::string("un registro") : r.registro;
    return (r.eliminacion ? "la eliminación " : "el cambio ") + deRegistro(registro);
}

}  // namespace

std::string motivoDeRechazo(std::string_view codigo) {
    for (const auto& [clave, motivo] : kMotivos)
        if (clave == codigo) return std::string(motivo);
    return "la nube lo rechazó";
}

std::string textoDeRechazadas(const std::vector<CambiosDeRegistros::EscrituraRechazada>& rechazadas) {
    if (rechazadas.empty()) return {};
    // A save refused stays here only; a deletion refused leaves the record in the cloud and on
    // the other machines (here too, when the deletion waited for the cloud first).
    const auto eliminaciones = static_cast<std::size_t>(std::count_if(
        rechazadas.begin(), rechazadas.end(), [](const auto& r) { return r.eliminacion; }));
    if (rechazadas.size() == 1) {
        const auto& r = rechazadas.front();
        return "La nube no aceptó " + queSeRechazo(r) + " (" + motivoDeRechazo(r.codigo) + "): " +
               (r.eliminacion ? "sigue en la nube y en los demás equipos." : "sigue solo en este equipo.");
    }
    std::string texto = "La nube no aceptó " + std::to_string(rechazadas.size()) + " cambios" +
                        (eliminaciones == 0 ? ", que siguen solo en este equipo: " : ": ");
    const std::size_t nombrados = std::min(rechazadas.size(), kNombrados);
    for (std::size_t i = 0; i < nombrados; ++i) {
        if (i > 0) texto += (i + 1 == nombrados && nombrados == rechazadas.size()) ? " y " : ", ";
        texto += queSeRechazo(rechazadas[i]) + " (" + motivoDeRechazo(rechazadas[i].codigo) + ")";
    }
    if (rechazadas.size() > nombrados) texto += " y " + std::to_string(rechazadas.size() - nombrados) + " más";
    texto += ".";
    if (eliminaciones == rechazadas.size()) return texto + " Lo eliminado sigue en la nube y en los demás equipos.";
    if (eliminaciones > 0)
        texto += " Lo cambiado sigue solo en este equipo, y lo eliminado sigue en la nube y en los demás equipos.";
    return texto;
}

std::string preguntaDeDescarte(std::size_t cuantas) {
    const std::string que = cuantas == 1 ? "El cambio se quedará" : "Los " + std::to_string(cuantas) + " cambios se quedarán";
    return que +
           " solo en este equipo, sin llegar a la nube ni a los demás equipos. Al volver a abrir Ralvenix se "
           "intentará subir otra vez lo guardado aquí que siga siendo más reciente que lo de la nube; si otro "
           "equipo lo cambia antes, aquí quedará su versión, y un registro eliminado aquí puede volver desde la nube.";
}

}  // namespace ralvenix::espejo
