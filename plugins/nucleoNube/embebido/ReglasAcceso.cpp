#include "nucleoNube/embebido/ReglasAcceso.h"

#include <algorithm>
#include <cctype>

#include "documentosNube/CodigoCompartido.h"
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

// The longest a share may live beyond its creation: seven days, and an hour for the
// publisher's clock running ahead of the server's.
constexpr std::int64_t kVidaMaximaCompartido = (7LL * 24 + 1) * 3600 * 1'000'000;

// A timestamp field that the server set at this commit (the server-time placeholder).
bool esHoraDelServidor(const Mapa& m, const char* clave, std::int64_t instanteMicros) {
    const Valor* v = m.buscar(clave);
    return v && v->esMarcaTiempo() && v->comoMarcaTiempo() == MarcaTiempo::desdeMicrosegundos(instanteMicros);
}

// Two different uids in ascending order: the one form of a pair, so that the pair lookup
// (equality on the whole list) finds the chat whichever of the two created it.
bool parOrdenado(const Mapa* chat) {
    const Valor* p = chat ? chat->buscar("participantes") : nullptr;
    if (!p || !p->esLista() || p->comoLista().size() != 2) return false;
    const Valor& a = p->comoLista()[0];
    const Valor& b = p->comoLista()[1];
    return a.esTexto() && b.esTexto() && !a.comoTexto().empty() && a.comoTexto() < b.comoTexto();
}

bool compartidoAdmisible(const std::string& uid, const std::string& codigo, const Mapa& d, std::int64_t instante) {
    if (!esCodigoCompartido(codigo) || !textoIgual(&d, "creadoPor", uid)) return false;
    if (!esHoraDelServidor(d, "creadoEn", instante)) return false;
    const Valor* expira = d.buscar("expiraEn");
    if (!expira || !expira->esMarcaTiempo()) return false;
    const MarcaTiempo fin = expira->comoMarcaTiempo();
    const MarcaTiempo inicio = MarcaTiempo::desdeMicrosegundos(instante);
    const MarcaTiempo tope = MarcaTiempo::desdeMicrosegundos(instante + kVidaMaximaCompartido);
    const auto menor = [](const MarcaTiempo& x, const MarcaTiempo& y) {
        return x.segundos < y.segundos || (x.segundos == y.segundos && x.nanosegundos < y.nanosegundos);
    };
    if (!menor(inicio, fin) || menor(tope, fin)) return false;
    const Valor* version = d.buscar("version");
    if (!version || !version->esEntero() || version->comoEntero() != 1) return false;
    return textoIgual(&d, "tipo", "dieta") || textoIgual(&d, "tipo", "alimento");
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
        if (s[0] == "user") return consultaDePerfilesAcotada(uid, c);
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

bool ReglasAcceso::consultaDePerfilesAcotada(const std::string& uid, const Consulta& c) {
    // Hidden profile fields must not be reachable through filters or order either.
    const auto campos = camposDeConsultaSinId(c);
    if (campos.empty()) return false;
    for (const auto& campo : campos)
        if (campo != "correo-electronico") return false;
    // Bounded, so that a search by e-mail never turns into the list of every account.
    const std::size_t maximo = esSuperAdministrador(uid) ? kMaximoPerfilesVisor : kMaximoPerfilesPorConsulta;
    return c.limite && *c.limite <= maximo;
}

std::vector<std::string> ReglasAcceso::camposDeConsultaSinId(const Consulta& c) {
    std::vector<std::string> campos;
    for (const auto& f : c.filtros)
        if (f.campo != kCampoIdDocumento) campos.push_back(f.campo);
    for (const auto& o : c.orden)
        if (o.campo != kCampoIdDocumento) campos.push_back(o.campo);
    return campos;
}

bool ReglasAcceso::mensajeAdmisible(const std::string& uid, const std::string& rutaChat, const Mapa* m,
                                    std::int64_t instante) {
    const InstantaneaDocumento chat = almacen_.leer(rutaChat);
    if (!m || !chat.existe || !participa(uid, &chat.datos) || !textoIgual(m, "remitenteId", uid)) return false;
    // The recipient is the other participant: nobody plants a message addressed elsewhere.
    const Valor* p = chat.datos.buscar("participantes");
    std::string otro;
    for (const Valor& v : p->comoLista())
        if (v.esTexto() && v.comoTexto() != uid) otro = v.comoTexto();
    if (otro.empty() || !textoIgual(m, "destinatarioId", otro)) return false;
    // A date of the sender's choosing could pin a message above the live page for ever.
    return esHoraDelServidor(*m, "fechaEnvio", instante);
}

bool ReglasAcceso::escritura(const std::string& uid, const std::string& ruta, const Mapa* antes, const Mapa* despues,
                             std::int64_t instanteMicros) {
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
        if (s.size() == 2) return parOrdenado(despues) && participa(uid, despues);
        if (s.size() == 4 && s[2] == "mensajes") return mensajeAdmisible(uid, s[0] + "/" + s[1], despues, instanteMicros);
        return false;
    }
    if (s[0] == kColeccionCompartidos && s.size() == 2)
        return crea && compartidoAdmisible(uid, s[1], *despues, instanteMicros);
    return false;
}

}  // namespace ralvenix::plugins::embebido
