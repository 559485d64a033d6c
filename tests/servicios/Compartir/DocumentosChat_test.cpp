// The chat's documents, send times and page merge as plain code.
#include <gtest/gtest.h>

#include "servicios/Compartir/DocumentosChat.h"
#include "servicios/Compartir/HoraMensaje.h"
#include "servicios/Compartir/PaginaMensajes.h"

namespace ralvenix::chat {
namespace {

using plugins::InstantaneaDocumento;

TEST(DocumentosChat, ElParSeOrdenaSeaQuienSeaElCreador) {
    // Both argument orders must give the same list, since a chat is looked up by its pair: an
    // unsorted pair would let each side create a chat of its own.
    EXPECT_EQ(parOrdenado("b", "a"), (Lista{"a", "b"}));
    EXPECT_EQ(parOrdenado("a", "b"), (Lista{"a", "b"}));
    // Code-unit order: capitals before small letters.
    EXPECT_EQ(parOrdenado("a", "B"), (Lista{"B", "a"}));
}

TEST(DocumentosChat, CadaEscritorPoneSusCampos) {
    const Lista par{"a", "b"};
    const Mapa busqueda = chatDeBusqueda(par, "Beto", "beto@x.com");
    // A chat made by the search has six fields and one made by sending has three, so readers must
    // cope with the name, address and last message being absent.
    EXPECT_EQ(busqueda.size(), 6u);
    EXPECT_TRUE(busqueda.buscar("ultimoMensaje")->esNulo());
    // Before writing, the date is only a placeholder that the backend replaces with its own time,
    // so the two machines' clocks do not matter.
    EXPECT_TRUE(busqueda.buscar("fechaCreacion")->esMarcaTiempoServidor());
    const Mapa envio = chatDeEnvio(par);
    EXPECT_EQ(envio, (Mapa{{"participantes", par}, {"fechaCreacion", MarcaTiempoServidor{}}, {"tipo", "chat"}}));
    EXPECT_EQ(mensajeTexto("hola", "a", "b"), (Mapa{{"contenido", "hola"},
                                                   {"remitenteId", "a"},
                                                   {"destinatarioId", "b"},
                                                   {"fechaEnvio", MarcaTiempoServidor{}},
                                                   {"tipo", "texto"}}));
    EXPECT_TRUE(mensajeDieta(Mapa{{"nombre", "D"}}, "a", "b").buscar("contenido")->esMapa());
    EXPECT_EQ(otroParticipante(envio, "a"), "b");
    // When the list holds nobody else the answer is an empty string, which callers have to tell
    // apart from a uid.
    EXPECT_EQ(otroParticipante(Mapa{{"participantes", Lista{"a"}}}, "a"), "");
}

TEST(DocumentosChat, FormaDeCadaMensaje) {
    // A known kind with unusable content, date or sender is malformed; an unknown or missing kind
    // is merely unsupported. An absent date or sender is accepted, as the first two rows show, and
    // only one of the wrong type is not.
    const struct {
        const char* caso;
        Mapa mensaje;
        FormaMensaje forma;
    } casos[] = {
        {"texto", {{"tipo", "texto"}, {"contenido", "hola"}}, FormaMensaje::texto},
        {"dieta", {{"tipo", "dieta"}, {"contenido", Mapa{}}}, FormaMensaje::dieta},
        {"texto sin texto", {{"tipo", "texto"}, {"contenido", Mapa{}}}, FormaMensaje::malformado},
        {"dieta sin mapa", {{"tipo", "dieta"}, {"contenido", "x"}}, FormaMensaje::malformado},
        {"fecha ilegible", {{"tipo", "texto"}, {"contenido", "x"}, {"fechaEnvio", "ayer"}}, FormaMensaje::malformado},
        {"remitente que no es texto", {{"tipo", "texto"}, {"contenido", "x"}, {"remitenteId", 3}}, FormaMensaje::malformado},
        {"imagen", {{"tipo", "imagen"}, {"contenido", "x"}}, FormaMensaje::noSoportado},
        {"sin tipo", {{"contenido", "x"}}, FormaMensaje::noSoportado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(formaMensaje(c.mensaje), c.forma);
    }
}

TEST(DocumentosChat, ResumenDeUnaTarjetaDeDieta) {
    const ResumenDieta completo =
        resumenDieta({{"nombre", "Vacas"}, {"Requerimiento", Mapa{{"nombre", "Lactancia"}}}, {"Alimentos", Lista{Mapa{}, Mapa{}}}});
    EXPECT_EQ(completo.nombre, "Vacas");
    EXPECT_EQ(completo.requerimiento, "Lactancia");
    EXPECT_EQ(completo.alimentos, 2u);
    // Here the name is absent, the requirement is a map without a name and the feeds are not a
    // list. Each part falls back separately, so one bad field does not spoil the card.
    const ResumenDieta vacio = resumenDieta({{"Requerimiento", Mapa{}}, {"Alimentos", "x"}});
    EXPECT_EQ(vacio.nombre, "\xE2\x80\x94");
    EXPECT_EQ(vacio.requerimiento, "\xE2\x80\x94");
    EXPECT_EQ(vacio.alimentos, 0u);
}

TEST(HoraMensaje, RelojDeDoceHoras) {
    // Midnight and noon are the edges: hour 0 shows as 12 AM and hour 12 as 12 PM, while 13
    // becomes 1 PM. The minute is padded to two digits, the hour is not.
    const struct {
        int hora, minuto;
        const char* texto;
    } casos[] = {{0, 5, "12:05 AM"}, {12, 30, "12:30 PM"}, {13, 7, "1:07 PM"}, {11, 59, "11:59 AM"}, {23, 0, "11:00 PM"}};
    for (const auto& c : casos) EXPECT_EQ(textoHora12(c.hora, c.minuto), c.texto);
}

TEST(HoraMensaje, CadaFormaDeLaFecha) {
    // The instant is built from local time, so the expected 1:07 PM holds in whichever time zone
    // the test runs.
    const FechaHora local = FechaHora::local(2024, 5, 6, 13, 7);
    const std::int64_t micros = local.microsegundosDesdeEpoca();
    const Valor marca = MarcaTiempo::desdeMicrosegundos(micros);
    EXPECT_EQ(textoHoraMensaje(&marca), "1:07 PM");
    const Valor segundos = Mapa{{"seconds", micros / 1'000'000}, {"nanoseconds", 0}};
    EXPECT_EQ(textoHoraMensaje(&segundos), "1:07 PM");
    // A bare integer is read as milliseconds since the epoch, hence the division of the
    // microseconds by 1000.
    const Valor milisegundos = micros / 1000;
    EXPECT_EQ(textoHoraMensaje(&milisegundos), "1:07 PM");
    const Valor fecha = local;
    EXPECT_EQ(textoHoraMensaje(&fecha), "1:07 PM");
    // Pending or absent: no time; unreadable: the value's own text.
    const Valor nulo;
    const Valor pendiente = MarcaTiempoServidor{};
    EXPECT_EQ(textoHoraMensaje(nullptr), "");
    EXPECT_EQ(textoHoraMensaje(&nulo), "");
    EXPECT_EQ(textoHoraMensaje(&pendiente), "");
    const Valor texto = "ayer";
    EXPECT_EQ(textoHoraMensaje(&texto), "ayer");
    // The number fits in 64 bits, but taken as milliseconds it would be 9e21 microseconds, which
    // does not. It must be shown as its digits rather than overflow into some false time.
    const Valor enorme = std::int64_t{9'000'000'000'000'000'000};
    EXPECT_EQ(textoHoraMensaje(&enorme), "9000000000000000000");
}

// Messages m0 (oldest) … m{n-1} (newest) of a chat; pages are newest first.
InstantaneaDocumento mensaje(int i, const char* tipo = "texto") {
    InstantaneaDocumento d;
    d.id = "m" + std::to_string(i);
    d.existe = true;
    d.datos = {{"tipo", tipo}, {"contenido", std::string("hola ") + std::to_string(i)}};
    return d;
}

// The range is half open: pagina(25, 45) gives m44 down to m25, twenty messages.
std::vector<InstantaneaDocumento> pagina(int desde, int hasta) {  // newest first: hasta-1 … desde
    std::vector<InstantaneaDocumento> r;
    for (int i = hasta - 1; i >= desde; --i) r.push_back(mensaje(i));
    return r;
}

std::vector<std::string> ids(const PaginaMensajes& p) {
    std::vector<std::string> r;
    for (const auto& d : p.mensajes()) r.push_back(d.id);
    return r;
}

TEST(PaginaMensajes, CuarentaYCincoEnPaginasDeVeinteVeinteYCinco) {
    PaginaMensajes p;
    EXPECT_FALSE(p.empezarPaginaAnterior());  // nothing to start from yet
    // The result is how many messages were new to the page, not how many the snapshot held.
    EXPECT_EQ(p.tomarPaginaViva(pagina(25, 45)), 20u);
    // The oldest message held is the starting point for the next older page, so it has to move
    // back as pages are added.
    EXPECT_EQ(p.ultimoDocumento()->id, "m25");
    ASSERT_TRUE(p.empezarPaginaAnterior());
    EXPECT_FALSE(p.empezarPaginaAnterior());  // one at a time
    // The second argument is the size asked for. Twenty messages fill the page, so there may be
    // more; the five that follow fall short of it, and that is how the end of the chat is
    // recognised.
    EXPECT_EQ(p.tomarPaginaAnterior(pagina(5, 25), kMensajesPorPagina), 20u);
    EXPECT_TRUE(p.hayMas());
    ASSERT_TRUE(p.empezarPaginaAnterior());
    EXPECT_EQ(p.tomarPaginaAnterior(pagina(0, 5), kMensajesPorPagina), 5u);
    EXPECT_FALSE(p.hayMas());
    EXPECT_FALSE(p.empezarPaginaAnterior());
    ASSERT_EQ(p.mensajes().size(), 45u);
    EXPECT_EQ(p.mensajes().front().id, "m44");
    EXPECT_EQ(p.mensajes().back().id, "m0");
}

TEST(PaginaMensajes, PocosMensajesYLuegoUnaPaginaVacia) {
    PaginaMensajes p;
    p.tomarPaginaViva(pagina(0, 3));
    EXPECT_TRUE(p.hayMas());  // the live page never says there is nothing older
    ASSERT_TRUE(p.empezarPaginaAnterior());
    // An empty page ends the history and also clears the loading state.
    EXPECT_EQ(p.tomarPaginaAnterior({}, kMensajesPorPagina), 0u);
    EXPECT_FALSE(p.hayMas());
    EXPECT_FALSE(p.cargandoMas());
}

TEST(PaginaMensajes, UnMensajeQueLlegaMientrasSeCargaVaAlFinalSinRepetir) {
    PaginaMensajes p;
    p.tomarPaginaViva(pagina(5, 25));
    ASSERT_TRUE(p.empezarPaginaAnterior());
    // m25 arrives: the live page now holds m6 … m25.
    EXPECT_EQ(p.tomarPaginaViva(pagina(6, 26)), 1u);
    EXPECT_EQ(p.tomarPaginaViva(pagina(6, 26)), 0u);  // a snapshot with nothing new
    EXPECT_EQ(p.tomarPaginaAnterior(pagina(0, 5), kMensajesPorPagina), 5u);
    const auto vistos = ids(p);
    // Twenty from the first live page, one arrival and five older ones; the nineteen that both
    // live pages share are counted once.
    ASSERT_EQ(vistos.size(), 26u);
    EXPECT_EQ(vistos.front(), "m25");
    EXPECT_EQ(vistos.back(), "m0");
}

TEST(PaginaMensajes, UnaPaginaFallidaSePuedePedirDeNuevo) {
    PaginaMensajes p;
    p.tomarPaginaViva(pagina(20, 40));
    ASSERT_TRUE(p.empezarPaginaAnterior());
    // A failure ends the loading without touching the mark for older messages, so the same page
    // can be asked for again.
    p.falloPaginaAnterior();
    EXPECT_FALSE(p.cargandoMas());
    EXPECT_TRUE(p.hayMas());
    EXPECT_TRUE(p.empezarPaginaAnterior());
}

TEST(PaginaMensajes, LoIlegibleSeConservaYSeAvisaUnaVez) {
    std::vector<std::string> ilegibles;
    PaginaMensajes p([&](const InstantaneaDocumento& d) { ilegibles.push_back(d.id); });
    auto viva = pagina(20, 40);
    viva.back().datos = {{"tipo", "texto"}, {"contenido", Mapa{}}};               // the oldest, wrong content
    viva[5].datos = {{"tipo", "texto"}, {"contenido", "x"}, {"fechaEnvio", "ayer"}};  // a date of another type
    viva.front().datos = {{"tipo", "imagen"}};                                    // an unknown kind
    // Malformed and unsupported messages are kept and counted like the others.
    EXPECT_EQ(p.tomarPaginaViva(viva), 20u);
    // Reports follow the page, newest first: index 5 is m34, then m20. The image is not reported,
    // because an unknown kind is not a malformed message.
    EXPECT_EQ(ilegibles, (std::vector<std::string>{viva[5].id, "m20"}));
    // The unreadable m20 still serves as the starting point; if it were dropped, the next older
    // page would start from m21 and bring m20 back.
    EXPECT_EQ(p.ultimoDocumento()->id, "m20");
    EXPECT_EQ(p.mensajes().front().id, "m39");
    EXPECT_EQ(p.mensajes().back().id, "m20");
    // Messages are recognised by id, so a repeated snapshot adds nothing and does not trigger the
    // reports a second time.
    EXPECT_EQ(p.tomarPaginaViva(viva), 0u);  // not taken again
    EXPECT_EQ(ilegibles.size(), 2u);
}

}  // namespace
}  // namespace ralvenix::chat
