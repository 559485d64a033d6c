#include "servicios/baseDeDatos/CambiosDeRegistros.h"

#include <algorithm>

namespace ralvenix {
namespace {

// Calls the listeners present when the call began that are still there when their turn comes.
template <class Oyentes, class Aviso>
void llamar(const Oyentes& oyentes, const Aviso& aviso) {
    std::vector<typename Oyentes::key_type> ids;
    ids.reserve(oyentes.size());
    for (const auto& [id, f] : oyentes) ids.push_back(id);
    for (auto id : ids) {
        auto it = oyentes.find(id);
        if (it == oyentes.end()) continue;
        auto f = it->second;  // a listener may remove itself while it runs
        f(aviso);
    }
}

// The stored keys users meet most, by their screen names; any other key is shown as stored.
std::string nombreDeCampo(const std::string& clave) {
    static const std::pair<const char*, const char*> kNombres[] = {
        {"nombre", "nombre"},
        {"descripcion", "descripción"},
        {"observaciones", "observaciones"},
        {"ubicacion", "ubicación"},
        {"pesoVivo", "peso vivo"},
        {"ingredientes", "alimentos de la dieta"},
        {"numeroDeAnimales", "número de animales"},
        {"precioLeche", "precio de la leche"},
        {"promedioLitrosAnimalLeche", "litros por animal"},
        {"correo", "correo"},
        {"noTelefono", "teléfono"},
        {"imagen", "imagen"},
        {"corrales", "corrales"},
        {"fecha", "fecha"},
        {"componentesNutricionales", "nutrientes"},
        {"ingredientesConcentrado", "ingredientes del concentrado"},
        {"corral", "corrales"},
        {"kgBH", "kg en base húmeda"},
        {"costoKg", "costo por kg"},
        {"porcentajeBH", "porcentaje en base húmeda"},
        {"valor", "valor"},
        {"siRumia", "rumia sí"},
        {"noRumia", "rumia no"},
        {"masticando", "masticando"},
    };
    for (const auto& [k, nombre] : kNombres)
        if (clave == k) return nombre;
    return clave;
}

}  // namespace

std::string CambiosDeRegistros::Reemplazo::aviso() const {
    std::string lista;
    for (const CampoCedido& c : campos) {
        std::string campo = nombreDeCampo(c.campo);
        if (c.fila) campo += ", " + (c.fila->empty() ? std::string("(sin nombre)") : *c.fila);
        if (!c.campoFila.empty()) campo += ", " + nombreDeCampo(c.campoFila);
        std::string valor;
        if (!c.queda)
            valor = "se quitó";
        else if (c.fila && c.campoFila.empty())
            valor = "sigue";
        else
            valor = c.queda->empty() ? "(vacío)" : *c.queda;
        lista += (lista.empty() ? "" : "; ") + campo + ": " + valor;
    }
    const std::string quien = registro.empty() ? "estos campos" : registro;
    return "Otro equipo guardó después " + quien + " y quedaron sus valores: " + lista;
}

bool CambiosDeRegistros::Cambio::eliminado(const std::string& uid) const {
    return std::find(eliminados.begin(), eliminados.end(), uid) != eliminados.end();
}

bool CambiosDeRegistros::Cambio::guardado(const std::string& uid) const {
    return tipo == kTodos || std::find(guardados.begin(), guardados.end(), uid) != guardados.end();
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alCambiar(std::function<void(const Cambio&)> oyente) {
    cambios_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alReemplazar(std::function<void(const Reemplazo&)> oyente) {
    reemplazos_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alFallarEspejo(std::function<void(const FalloDelEspejo&)> oyente) {
    fallos_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

std::string CambiosDeRegistros::FalloDelEspejo::aviso() const {
    const std::string motivo = codigo == "unauthenticated" ? "la sesión ya no es válida" : "la cuenta no tiene acceso";
    return "No se pudo sincronizar con la nube (" + motivo +
           "): los cambios de otros equipos no llegarán hasta que vuelvas a iniciar sesión.";
}

void CambiosDeRegistros::quitar(IdOyente id) {
    cambios_.erase(id);
    reemplazos_.erase(id);
    fallos_.erase(id);
}

void CambiosDeRegistros::anunciar(const Cambio& cambio) { llamar(cambios_, cambio); }
void CambiosDeRegistros::anunciar(const Reemplazo& reemplazo) { llamar(reemplazos_, reemplazo); }
void CambiosDeRegistros::anunciar(const FalloDelEspejo& fallo) { llamar(fallos_, fallo); }

CambiosDeRegistros& CambiosDeRegistros::delProceso() {
    static CambiosDeRegistros cambios;
    return cambios;
}

}  // namespace ralvenix
