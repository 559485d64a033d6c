/*
 * Builds the maps stored for chats and messages, and reads such maps back. Both message builders
 * go through one helper, so the two kinds carry the same fields and differ only in content and
 * kind. The readers look up each field and test its type before using it, so a missing or mistyped
 * one yields an empty text, a default or a classification instead of a failed read.
 */
#include "servicios/Compartir/DocumentosChat.h"

#include <utility>

namespace ralvenix::chat {
namespace {

constexpr const char* kSinValor = "\xE2\x80\x94";  // "—"

// A missing key and a value that is not text both give the empty string, so resumenDieta needs a
// single test for either.
std::string textoDe(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    return v && v->esTexto() ? v->comoTexto() : std::string();
}

Mapa mensaje(Valor contenido, const std::string& remitenteId, const std::string& destinatarioId, const char* tipo) {
    return {{"contenido", std::move(contenido)},
            {"remitenteId", remitenteId},
            {"destinatarioId", destinatarioId},
            {"fechaEnvio", MarcaTiempoServidor{}},
            {"tipo", std::string(tipo)}};
}

}  // namespace

Lista parOrdenado(const std::string& a, const std::string& b) {
    // For "u9" and "u2" the comparison is false and the list is u2, u9, the same as with the
    // arguments swapped.
    return a < b ? Lista{Valor(a), Valor(b)} : Lista{Valor(b), Valor(a)};
}

std::string rutaMensajes(const std::string& idChat) { return std::string(kColeccionChats) + "/" + idChat + "/mensajes"; }

Mapa chatDeBusqueda(const Lista& par, const std::string& nombre, const std::string& correo) {
    return {{"participantes", par},          {"fechaCreacion", MarcaTiempoServidor{}},
            {"tipo", std::string("chat")},   {"ultimoMensaje", Valor()},
            {"nombre", nombre},              {"correo", correo}};
}

Mapa chatDeEnvio(const Lista& par) {
    return {{"participantes", par}, {"fechaCreacion", MarcaTiempoServidor{}}, {"tipo", std::string("chat")}};
}

Mapa mensajeTexto(const std::string& texto, const std::string& remitenteId, const std::string& destinatarioId) {
    return mensaje(Valor(texto), remitenteId, destinatarioId, kTipoTexto);
}

Mapa mensajeDieta(Mapa copiaDieta, const std::string& remitenteId, const std::string& destinatarioId) {
    return mensaje(Valor(std::move(copiaDieta)), remitenteId, destinatarioId, kTipoDieta);
}

std::string otroParticipante(const Mapa& chat, const std::string& propio) {
    const Valor* p = chat.buscar("participantes");
    if (!p || !p->esLista()) return {};
    for (const Valor& v : p->comoLista())
        if (v.esTexto() && v.comoTexto() != propio) return v.comoTexto();
    // Also reached when every text in the list equals `propio`.
    return {};
}

FormaMensaje formaMensaje(const Mapa& m) {
    const Valor* tipo = m.buscar("tipo");
    const Valor* contenido = m.buscar("contenido");
    const Valor* fecha = m.buscar("fechaEnvio");
    const Valor* remitente = m.buscar("remitenteId");
    // A date the reader cannot place, or a sender that is not a uid, is no message of ours.
    const bool fechaLegible = !fecha || fecha->esNulo() || fecha->esMarcaTiempo() || fecha->esFechaHora() ||
                              fecha->esEntero() || fecha->esMapa();
    // An absent or null date passes and so does an absent sender, but a sender that is present and
    // null is not text and makes the message malformed.
    if (!fechaLegible || (remitente && !remitente->esTexto())) return FormaMensaje::malformado;
    if (tipo && tipo->esTexto() && tipo->comoTexto() == kTipoTexto)
        return contenido && contenido->esTexto() ? FormaMensaje::texto : FormaMensaje::malformado;
    if (tipo && tipo->esTexto() && tipo->comoTexto() == kTipoDieta)
        return contenido && contenido->esMapa() ? FormaMensaje::dieta : FormaMensaje::malformado;
    // A missing kind or one that is not text ends here too, whatever the content holds.
    return FormaMensaje::noSoportado;
}

ResumenDieta resumenDieta(const Mapa& copia) {
    ResumenDieta r;
    r.nombre = textoDe(copia, "nombre");
    if (const Valor* req = copia.buscar("Requerimiento"); req && req->esMapa()) r.requerimiento = textoDe(req->comoMapa(), "nombre");
    if (const Valor* alimentos = copia.buscar("Alimentos"); alimentos && alimentos->esLista())
        r.alimentos = alimentos->comoLista().size();
    // Filled in after reading, so a name stored as empty text shows the dash just as an absent one
    // does.
    if (r.nombre.empty()) r.nombre = kSinValor;
    if (r.requerimiento.empty()) r.requerimiento = kSinValor;
    return r;
}

}  // namespace ralvenix::chat
