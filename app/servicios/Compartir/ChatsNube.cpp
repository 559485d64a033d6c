/*
 * Finds or creates the one chat of two accounts, adds messages to it, builds the queries that list
 * chats and page through messages, and searches profiles by e-mail prefix. Both calls that may
 * create a chat build the pair with parOrdenado and give ready-made maps to buscarOCrear, which
 * looks up and writes in one transaction; they differ in whether a message goes along and in how a
 * failure is reported. The code keeps no state between calls: the database handle comes in with
 * each one.
 */
#include "servicios/Compartir/ChatsNube.h"

#include <exception>
#include <optional>

#include "base/Consola.h"
#include "comunNube/ErrorNube.h"

namespace ralvenix::chat {
namespace {

// The end of a prefix range: the highest character of the Private Use Area.
constexpr const char* kFinDePrefijo = "\xef\xa3\xbf";

// Equality on a list field compares the whole list, order included, so {a, b} does not find a chat
// stored as {b, a}. The pair must therefore be built the same way here and in the stored document.
plugins::ConsultaNube consultaPar(const plugins::BaseDatosNube& db, const Lista& par) {
    return db.coleccion(kColeccionChats).donde("participantes", plugins::Operador::igual, Valor(par)).limitar(1);
}

// One run of the lookup-or-create transaction. `mensaje`: the message to add in the same
// commit (none for the user search). `chatNuevo`: the chat document to create.
QCoro::Task<ResultadoChat> buscarOCrear(plugins::BaseDatosNube db, Lista par, Mapa chatNuevo, std::optional<Mapa> mensaje) {
    // The transaction may run this step again after a conflict, so it holds its own copies and
    // consumes none of them: a moved-out map would be empty on the second run.
    auto paso = [db, par, chatNuevo, mensaje](plugins::Transaccion& t) -> QCoro::Task<ResultadoChat> {
        const plugins::ConsultaNube consulta = consultaPar(db, par);
        const plugins::InstantaneaConsulta hallados = co_await t.consultar(consulta);
        ResultadoChat r;
        // No hit takes a reference with a new automatic id, which a rerun may replace with the
        // chat that won.
        plugins::RefDocumento chatRef = hallados.documentos.empty() ? db.coleccion(kColeccionChats).documento()
                                                                    : db.documento(hallados.documentos[0].ruta);
        if (hallados.documentos.empty()) {
            t.establecer(chatRef, chatNuevo);
            r.mensaje = ResultadoChat::kCreado;
        } else {
            r.mensaje = ResultadoChat::kExistente;
        }
        // The message shares the commit with the chat, so a failure leaves neither a new chat
        // without its first message nor a message without its chat.
        if (mensaje) t.crear(chatRef.coleccion("mensajes").documento(), *mensaje);
        r.idChat = chatRef.id();
        co_return r;
    };
    auto r = co_await db.ejecutarTransaccion(std::move(paso));
    co_return r;
}

// Gives "" for an absent field, a null or another type, so callers that must tell these apart have
// to look at the value themselves.
std::string textoPerfil(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    return v && v->esTexto() ? v->comoTexto() : std::string();
}

}  // namespace

QCoro::Task<ResultadoChat> crearChatSiNoExiste(plugins::BaseDatosNube db, std::string propio, std::string otro,
                                               std::string nombre, std::string correo) {
    ResultadoChat r;
    try {
        const Lista par = parOrdenado(propio, otro);
        r = co_await buscarOCrear(db, par, chatDeBusqueda(par, nombre, correo), std::nullopt);
    } catch (const plugins::ErrorNube& e) {
        // The narrower handler stands first, since the order of the handlers decides which prefix
        // the text gets.
        r = {std::string("Error de Firebase: ") + e.what(), ResultadoChat::kNo};
    } catch (const std::exception& e) {
        r = {std::string("Error inesperado: ") + e.what(), ResultadoChat::kNo};
    }
    co_return r;
}

QCoro::Task<ResultadoChat> enviarDietaAUsuario(plugins::BaseDatosNube db, std::string remitente,
                                               std::string destinatario, Mapa copiaDieta) {
    ResultadoChat r;
    try {
        const Lista par = parOrdenado(remitente, destinatario);
        // The message is built once, before the transaction, so every rerun writes the same
        // content.
        r = co_await buscarOCrear(db, par, chatDeEnvio(par), mensajeDieta(std::move(copiaDieta), remitente, destinatario));
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al enviar la dieta: ") + e.what());
        r = ResultadoChat{};
    }
    co_return r;
}

QCoro::Task<> enviarMensaje(plugins::BaseDatosNube db, std::string idChat, Mapa mensaje) {
    co_await db.coleccion(rutaMensajes(idChat)).agregar(std::move(mensaje));
}

plugins::ConsultaNube consultaChatsDe(const plugins::BaseDatosNube& db, const std::string& uid) {
    // Matches when the uid is any element of the list, unlike consultaPar, which needs both
    // members.
    return db.coleccion(kColeccionChats).donde("participantes", plugins::Operador::contieneEnLista, Valor(uid));
}

plugins::ConsultaNube consultaPaginaViva(const plugins::BaseDatosNube& db, const std::string& idChat) {
    return db.coleccion(rutaMensajes(idChat)).ordenarPor("fechaEnvio", true).limitar(kMensajesPorPagina);
}

plugins::ConsultaNube consultaPaginaAnterior(const plugins::BaseDatosNube& db, const std::string& idChat,
                                             const plugins::InstantaneaDocumento& ultimo) {
    // Built on the live page's query so that order and page size stay equal; with another order
    // the cursor would skip or repeat messages.
    return consultaPaginaViva(db, idChat).empezarDespues(ultimo);
}

QCoro::Task<std::vector<Mapa>> buscarUsuarios(plugins::BaseDatosNube db, std::string texto, std::string correoPropio) {
    std::vector<Mapa> r;
    // An empty prefix would make the range below run from "" to the end mark and match nearly any
    // address. With "ana" it runs from "ana" to "ana" plus that mark, which takes in "analopez"
    // but not "anb".
    if (texto.empty()) co_return r;
    // Ordered by the address, as the hosted database orders a range on one field.
    const auto consulta = db.coleccion("user")
                              .ordenarPor("correo-electronico")
                              .donde("correo-electronico", plugins::Operador::mayorIgual, Valor(texto))
                              .donde("correo-electronico", plugins::Operador::menorIgual, Valor(texto + kFinDePrefijo))
                              .limitar(kResultadosBusqueda);
    const plugins::InstantaneaConsulta hallados = co_await consulta.obtener();
    for (const auto& d : hallados.documentos) {
        const Valor* correo = d.datos.buscar("correo-electronico");
        const Valor* nombre = d.datos.buscar("nombre");
        // An absent or null field is accepted; only a value of another type drops the profile. The
        // query's limit was applied before these filters, so fewer results can come back than
        // there are matches.
        if ((correo && !correo->esTexto() && !correo->esNulo()) || (nombre && !nombre->esTexto() && !nombre->esNulo())) {
            escribirEnConsola("Perfil con forma inesperada, omitido: " + d.id);
            continue;
        }
        // The check for a real text matters when correoPropio is empty: textoPerfil also gives ""
        // for a null address, and that profile would be taken for the user's own.
        if (textoPerfil(d.datos, "correo-electronico") == correoPropio && correo && correo->esTexto()) continue;
        Mapa m = d.datos;
        m.poner("id", Valor(d.id));
        r.push_back(std::move(m));
    }
    co_return r;
}

}  // namespace ralvenix::chat
