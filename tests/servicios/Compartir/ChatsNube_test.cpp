// The chat's cloud operations against an embedded backend with three accounts.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "servicios/Compartir/ChatsNube.h"
#include "servicios/Compartir/CuentasDeChat.h"

namespace ralvenix::chat {
namespace {

using pruebas::esperarTarea;

// GoogleTest builds a new fixture for each test, so a chat or extra account made in one test is
// not there in the next.
class ChatsNubeTest : public ::testing::Test {
protected:
    pruebas::CuentasDeChat c;

    std::vector<plugins::InstantaneaDocumento> chatsDe(const pruebas::CuentaDeChat& quien) {
        return esperarTarea(consultaChatsDe(quien.db(), quien.uid).obtener()).documentos;
    }
    std::size_t mensajes(const std::string& idChat) {
        return esperarTarea(c.ana.db().coleccion(rutaMensajes(idChat)).obtener()).documentos.size();
    }
};

TEST_F(ChatsNubeTest, LaBusquedaCreaUnaVezYLuegoEncuentraDesdeAmbosLados) {
    // Beto searches for ana, so the name and address stored in the chat are those of the person
    // found, not of the creator.
    const ResultadoChat creado = esperarTarea(crearChatSiNoExiste(c.beto.db(), c.beto.uid, c.ana.uid, "Ana", c.ana.correo));
    EXPECT_EQ(creado.mensaje, ResultadoChat::kCreado);
    const auto chats = chatsDe(c.ana);
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].id, creado.idChat);
    // List equality depends on order, so this also pins that the pair is stored sorted although
    // beto, not ana, made the chat.
    EXPECT_EQ(*chats[0].datos.buscar("participantes"), Valor(parOrdenado(c.ana.uid, c.beto.uid)));
    // The key must be present and hold null; a chat without it would fail differently, since the
    // pointer is dereferenced.
    EXPECT_TRUE(chats[0].datos.buscar("ultimoMensaje")->esNulo());
    EXPECT_EQ(chats[0].datos.buscar("correo")->comoTexto(), c.ana.correo);
    const ResultadoChat desdeAna = esperarTarea(crearChatSiNoExiste(c.ana.db(), c.ana.uid, c.beto.uid, "Beto", c.beto.correo));
    EXPECT_EQ(desdeAna.mensaje, ResultadoChat::kExistente);
    EXPECT_EQ(desdeAna.idChat, creado.idChat);
    EXPECT_EQ(mensajes(creado.idChat), 0u);
}

TEST_F(ChatsNubeTest, EnviarDietaAUnChatExistenteYAUnoNuevo) {
    // One call does both steps: it creates the chat when the pair has none and then writes the
    // diet as its first message.
    const ResultadoChat nuevo = esperarTarea(enviarDietaAUsuario(c.ana.db(), c.ana.uid, c.beto.uid, Mapa{{"nombre", "D1"}}));
    EXPECT_EQ(nuevo.mensaje, ResultadoChat::kCreado);
    const auto chat = esperarTarea(c.beto.db().documento("chats/" + nuevo.idChat).obtener());
    EXPECT_EQ(chat.datos.size(), 3u);  // participantes, fechaCreacion, tipo
    EXPECT_EQ(mensajes(nuevo.idChat), 1u);
    // The search finds the chat the send-diet screen created, and a second send reuses it.
    EXPECT_EQ(esperarTarea(crearChatSiNoExiste(c.beto.db(), c.beto.uid, c.ana.uid, "Ana", c.ana.correo)).idChat, nuevo.idChat);
    const ResultadoChat otra = esperarTarea(enviarDietaAUsuario(c.beto.db(), c.beto.uid, c.ana.uid, Mapa{{"nombre", "D2"}}));
    EXPECT_EQ(otra.mensaje, ResultadoChat::kExistente);
    EXPECT_EQ(otra.idChat, nuevo.idChat);
    const auto escritos = esperarTarea(c.ana.db().coleccion(rutaMensajes(nuevo.idChat)).obtener()).documentos;
    ASSERT_EQ(escritos.size(), 2u);
    for (const auto& m : escritos) {
        EXPECT_EQ(formaMensaje(m.datos), FormaMensaje::dieta);
        // The writer sends a server-time placeholder; reading a real timestamp back shows the
        // backend resolved it on writing.
        EXPECT_TRUE(m.datos.buscar("fechaEnvio")->esMarcaTiempo());
    }
}

TEST_F(ChatsNubeTest, DosPrimerosMensajesALaVezHacenUnSoloChat) {
    std::optional<ResultadoChat> deAna, deBeto;
    const Mapa dieta{{"nombre", "D"}};
    // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame. The
    // closure therefore has to be a named local that outlives its task; a temporary would leave
    // the references dangling at the first suspension.
    auto enviarAna = [&]() -> QCoro::Task<> {
        deAna = co_await enviarDietaAUsuario(c.ana.db(), c.ana.uid, c.beto.uid, dieta);
    };
    auto enviarBeto = [&]() -> QCoro::Task<> {
        deBeto = co_await enviarDietaAUsuario(c.beto.db(), c.beto.uid, c.ana.uid, dieta);
    };
    // A QCoro task starts running when it is called, so both sends are under way before either is
    // awaited. Awaiting the first before starting the second would remove the race this test
    // needs.
    auto a = enviarAna();
    auto b = enviarBeto();
    esperarTarea(std::move(a));
    esperarTarea(std::move(b));
    ASSERT_TRUE(deAna && deBeto);
    EXPECT_EQ(deAna->idChat, deBeto->idChat);
    EXPECT_EQ(chatsDe(c.ana).size(), 1u);
    EXPECT_EQ(mensajes(deAna->idChat), 2u);
}

TEST_F(ChatsNubeTest, LosFallosSeDicenEnElResultado) {
    // Signed out: the lookup is refused; nothing is written.
    const ResultadoChat r = esperarTarea(crearChatSiNoExiste(c.anonimo().baseDatos(), c.ana.uid, c.beto.uid, "B", "b"));
    // Searching backwards from position 0 can match only at the start, so this fixes the prefix
    // and leaves the backend's own text free.
    EXPECT_EQ(r.mensaje.rfind("Error de Firebase: ", 0), 0u) << r.mensaje;
    EXPECT_EQ(r.idChat, ResultadoChat::kNo);
    // Sending reports the same refusal as a bare kNo, whereas the search returns the error text
    // for display.
    const ResultadoChat e = esperarTarea(enviarDietaAUsuario(c.anonimo().baseDatos(), c.ana.uid, c.beto.uid, Mapa{}));
    EXPECT_EQ(e.mensaje, ResultadoChat::kNo);
    EXPECT_TRUE(chatsDe(c.ana).empty());
    // A third account cannot write into a pair's chat.
    const ResultadoChat ajeno = esperarTarea(enviarDietaAUsuario(c.carla.db(), c.ana.uid, c.beto.uid, Mapa{}));
    // The call names ana as the sender but goes through carla's client, so the signed-in account
    // decides, not the uid passed in.
    EXPECT_FALSE(ajeno.encontrado());
}

TEST_F(ChatsNubeTest, BuscarUsuariosPorElPrincipioDelCorreo) {
    // Address and uid are joined into one string so that a single comparison checks both fields
    // and the order of the results.
    const auto correos = [&](const std::string& texto, const pruebas::CuentaDeChat& quien) {
        std::vector<std::string> r;
        for (const Mapa& m : esperarTarea(buscarUsuarios(quien.db(), texto, quien.correo)))
            r.push_back(m.buscar("correo-electronico")->comoTexto() + "|" + m.buscar("id")->comoTexto());
        return r;
    };
    EXPECT_EQ(correos("beto", c.ana), std::vector<std::string>{c.beto.correo + "|" + c.beto.uid});
    EXPECT_TRUE(correos("ana", c.ana).empty());  // never oneself
    EXPECT_TRUE(correos("BETO", c.ana).empty());  // case-sensitive
    EXPECT_TRUE(correos("", c.ana).empty());
    // With ana there are now six addresses starting with "an". The limit of five is applied before
    // the own address is removed: ana gets herself and four others, so four remain. Removing it
    // first would give her five.
    for (int i = 0; i < 5; ++i) c.cuenta("anz" + std::to_string(i) + "@ejemplo.com", "Anz" + std::to_string(i));
    // Five at most, and the own address among them leaves four.
    EXPECT_EQ(correos("an", c.ana).size(), 4u);
    EXPECT_EQ(correos("an", c.beto).size(), 5u);
}

}  // namespace
}  // namespace ralvenix::chat
