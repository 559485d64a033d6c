#include "nucleoNube/embebido/ReglasAcceso.h"

#include <algorithm>
#include <cctype>

#include "documentosNube/RutaNube.h"

namespace ralvenix::plugins::embebido {
namespace {

const char* const kClavesPerfilPublicas[] = {"nombre", "correo-electronico"};

// Compared as instants, without converting: a damaged timestamp far outside the calendar
// has no microsecond count.
bool antesDe(const MarcaTiempo& m, std::int64_t microsegundos) {
    const MarcaTiempo otra = MarcaTiempo::desdeMicrosegundos(microsegundos);
    return m.segundos < otra.segundos || (m.segundos == otra.segundos && m.nanosegundos < otra.nanosegundos);
}

bool esCatalogo(const std::string& coleccion) {
    return coleccion == "databaseAlimentos" || coleccion == "databaseRequerimientos";
}

std::string normalizado(std::string t) {
    const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
    t.erase(t.begin(), std::find_if_not(t.begin(), t.end(), blanco));
    t.erase(std::find_if_not(t.rbegin(), t.rend(), blanco).base(), t.end());
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

bool textoIgual(const Mapa* m, const char* clave, const std::string& esperado) {
    const Valor* v = m ? m->buscar(clave) : nullptr;
    return v && v->esTexto() && v->comoTexto() == esperado;
}

}  // namespace

std::string ReglasAcceso::tipoUsuario(const std::string& uid) {
    if (uid.empty()) return {};
    const InstantaneaDocumento perfil = almacen_.leer("user/" + uid);
    const Valor* t = perfil.datos.buscar("tipoUsuario");
    return t && t->esTexto() ? normalizado(t->comoTexto()) : std::string();
}

bool ReglasAcceso::esSuperAdministrador(const std::string& uid) { return tipoUsuario(uid) == "superadmin"; }

bool ReglasAcceso::esAdministrador(const std::string& uid) {
    const std::string t = tipoUsuario(uid);
    return t == "superadmin" || t == "admin";
}

bool ReglasAcceso::participa(const std::string& uid, const Mapa* chat) {
    const Valor* p = chat ? chat->buscar("participantes") : nullptr;
    if (!p || !p->esLista()) return false;
    return std::any_of(p->comoLista().begin(), p->comoLista().end(),
                       [&](const Valor& v) { return v.esTexto() && v.comoTexto() == uid; });
}

void ReglasAcceso::reducirPerfil(InstantaneaDocumento& perfil) {
    Mapa publico;
    for (const char* clave : kClavesPerfilPublicas)
        if (const Valor* v = perfil.datos.buscar(clave)) publico.poner(clave, *v);
    perfil.datos = std::move(publico);
}

DecisionLectura ReglasAcceso::lectura(const std::string& uid, const InstantaneaDocumento& d, bool listado) {
    if (uid.empty()) return DecisionLectura::denegada;
    const auto s = rutaNube::segmentos(d.ruta);
    const auto permitir = [](bool si) { return si ? DecisionLectura::completa : DecisionLectura::denegada; };
    if (s[0] == "user") {
        if (s[1] == uid) return DecisionLectura::completa;
        if (s.size() == 2) return DecisionLectura::perfilReducido;
        const bool sincronizadoAjeno = s.size() == 6 && s[2] == "datosSincronizados" &&
                                       (s[3] == "dietas" || s[3] == "alimentos") && s[4] == "registros";
        return permitir(sincronizadoAjeno && esSuperAdministrador(uid));
    }
    if (s.size() == 2 && esCatalogo(s[0])) return DecisionLectura::completa;
    if (s[0] == "chats") {
        if (s.size() == 2) return permitir(d.existe && participa(uid, &d.datos));
        if (s.size() == 4 && s[2] == "mensajes") {
            const InstantaneaDocumento chat = almacen_.leer(s[0] + "/" + s[1]);
            return permitir(chat.existe && participa(uid, &chat.datos));
        }
        return DecisionLectura::denegada;
    }
    if (s[0] == "contenidosCompartidos" && s.size() == 2 && !listado) {
        const Valor* expira = d.datos.buscar("expiraEn");
        const bool vencido = expira && expira->esMarcaTiempo() && antesDe(expira->comoMarcaTiempo(), reloj_());
        return permitir(!vencido);
    }
    return DecisionLectura::denegada;
}

bool ReglasAcceso::consultaAdmisible(const std::string& uid, const Consulta& c) {
    // Judged on the query, not on what the collection holds now: a query that could
    // return a forbidden document is refused even while there is none.
    if (uid.empty()) return false;
    const auto s = rutaNube::segmentos(c.coleccion);
    if (s.size() == 1) {
        if (esCatalogo(s[0])) return true;
        if (s[0] == "user") {
            // Hidden profile fields must not be reachable through filters or order either.
            for (const auto& campo : camposDeConsultaSinId(c))
                if (campo != "correo-electronico") return false;
            return true;
        }
        if (s[0] == "chats") return consultaSoloDeSusChats(uid, c);
        return false;  // contenidosCompartidos is read by code only
    }
    if (s[0] == "user") {
        if (s[1] == uid) return true;
        const bool sincronizadoAjeno =
            s.size() == 5 && s[2] == "datosSincronizados" && (s[3] == "dietas" || s[3] == "alimentos") && s[4] == "registros";
        return sincronizadoAjeno && esSuperAdministrador(uid);
    }
    if (s[0] == "chats" && s.size() == 3 && s[2] == "mensajes") {
        const InstantaneaDocumento chat = almacen_.leer(s[0] + "/" + s[1]);
        return chat.existe && participa(uid, &chat.datos);
    }
    return false;
}

bool ReglasAcceso::consultaSoloDeSusChats(const std::string& uid, const Consulta& c) {
    for (const auto& f : c.filtros) {
        if (f.campo != "participantes") continue;
        if (f.operador == Operador::contieneEnLista && f.valor.esTexto() && f.valor.comoTexto() == uid) return true;
        if (f.operador == Operador::igual && f.valor.esLista()) {
            Mapa conLista{{"participantes", f.valor}};
            if (participa(uid, &conLista)) return true;
        }
    }
    return false;
}

std::vector<std::string> ReglasAcceso::camposDeConsultaSinId(const Consulta& c) {
    std::vector<std::string> campos;
    for (const auto& f : c.filtros)
        if (f.campo != kCampoIdDocumento) campos.push_back(f.campo);
    for (const auto& o : c.orden)
        if (o.campo != kCampoIdDocumento) campos.push_back(o.campo);
    return campos;
}

bool ReglasAcceso::escritura(const std::string& uid, const std::string& ruta, const Mapa* antes, const Mapa* despues) {
    if (uid.empty()) return false;
    const auto s = rutaNube::segmentos(ruta);
    const bool crea = !antes && despues;
    if (s[0] == "user") {
        if (s.size() == 2 || s[1] != uid) return false;  // profiles belong to the account functions
        if (s.size() == 4 && s[2] == "CopiaSeguridad" && crea)
            return almacen_.contar(rutaNube::padre(ruta)) <= kMaximoCopiasSeguridad;
        return true;
    }
    // A catalogue entry is never removed, not even by an administrator: the users' downloads
    // by date learn of a deletion only from the soft mark, so a removed document would stay
    // on every machine that already holds it.
    if (s.size() == 2 && esCatalogo(s[0])) return despues && esAdministrador(uid);
    if (s[0] == "chats") {
        if (!crea) return false;
        if (s.size() == 2) return participa(uid, despues);
        if (s.size() == 4 && s[2] == "mensajes") {
            const InstantaneaDocumento chat = almacen_.leer(s[0] + "/" + s[1]);
            return chat.existe && participa(uid, &chat.datos) && textoIgual(despues, "remitenteId", uid);
        }
        return false;
    }
    if (s[0] == "contenidosCompartidos" && s.size() == 2) return crea && textoIgual(despues, "creadoPor", uid);
    return false;
}

}  // namespace ralvenix::plugins::embebido
