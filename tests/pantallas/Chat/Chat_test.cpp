// The chat screens on an embedded backend with three accounts and a temporary store: the
// chat list and its cards, the user search and the creation of a conversation, the paging
// of a conversation, sending texts and diets, a received diet's "Guardar" and "Abrir", a
// partner whose account is gone, and the send-a-diet screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>

#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Teclado/AnilloFoco.h"
#include "UI/apoyo/Inspeccion.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/DietaClasicaDeMuestra.h"
#include "apoyo/EsperarTarea.h"
#include "base/Consola.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "pantallas/CompartirDieta/CompartirDieta.h"
#include "pantallas/PantallaChat/DelegadoMensaje.h"
#include "pantallas/PantallaChat/ModeloMensajes.h"
#include "pantallas/PantallaChat/PantallaAddDieta.h"
#include "pantallas/PantallaChat/PantallaChat.h"
#include "pantallas/PantallaChat/TarjetaDietaSimple.h"
#include "pantallas/PantallaChats/BusquedaUsuarios.h"
#include "pantallas/PantallaChats/PantallaBuscarUsuario.h"
#include "pantallas/PantallaChats/Pantallachats.h"
#include "pantallas/PantallaChats/TarjetaChat.h"
#include "pantallas/apoyo/DocumentosVigilados.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/PantallaDieta/AbrirPantallaDieta.h"
#include "pantallas/PantallaDieta/PantallaDieta.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "servicios/Compartir/ChatsNube.h"
#include "servicios/Compartir/DietaParaChat.h"
#include "servicios/Compartir/DocumentosChat.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

using namespace pruebas;

class ChatPantallasTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.crearCuenta("jefa@ejemplo.com", "Clave123", "Jefa");
        e.crearCuenta("beto@ejemplo.com", "Clave123", "Beto");
        e.crearCuenta("carla@ejemplo.com", "Clave123", "Carla");
        e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
        beto = clienteDe("beto@ejemplo.com");
        betoUid = beto.autenticacion->usuarioActual()->uid;
        carla = clienteDe("carla@ejemplo.com");
        carlaUid = carla.autenticacion->usuarioActual()->uid;
        anaUid = e.entrarComo("ana@ejemplo.com", "Clave123");
        puertosPantallas().dietaClasica = estado;
    }
    void TearDown() override {
        esperarTarea(estado->esperarEscrituras());
        puertosPantallas().dietaClasica = nullptr;
    }

    plugins::ClienteNube clienteDe(const std::string& correo) {
        auto c = esperarTarea(plugins::crearClienteEmbebido(e.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        esperarTarea(c.autenticacion->iniciarSesion(correo, "Clave123"));
        return c;
    }

    std::string chatConBeto() {
        return esperarTarea(chat::crearChatSiNoExiste(beto.baseDatos(), betoUid, anaUid, "Ana", "ana@ejemplo.com")).idChat;
    }

    // `n` texts from beto, in `n` commits (each its own server time).
    void textosDeBeto(const std::string& idChat, int n) {
        for (int i = 0; i < n; ++i)
            esperarTarea(chat::enviarMensaje(beto.baseDatos(), idChat, chat::mensajeTexto("m" + std::to_string(i), betoUid, anaUid)));
    }

    template <class P>
    P* abrir(std::unique_ptr<P> p) {
        P* r = p.get();
        e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
        return r;
    }

    // The conversation with beto, its cloud reached through `vigilados` (held back or
    // failed on demand).
    PantallaChat* conversacionVigilada(const std::string& idChat) {
        vigilados = std::make_shared<DocumentosVigilados>(e.cliente.documentos);
        puertosPantallas().nube = [v = vigilados] { return plugins::BaseDatosNube(v); };
        return abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    }
    std::vector<plugins::InstantaneaDocumento> mensajesGuardados(const std::string& idChat) {
        return esperarTarea(beto.baseDatos().coleccion(chat::rutaMensajes(idChat)).obtener()).documentos;
    }

    // A row's rectangle in the conversation screen's coordinates.
    static QRect filaEnPantalla(PantallaChat* c, int fila) {
        const QRect r = c->lista()->visualRect(c->modelo()->index(fila));
        return {c->lista()->viewport()->mapTo(c, r.topLeft()), r.size()};
    }
    static int arribaDeLaEntrada(PantallaChat* c) { return c->campo()->mapTo(c, QPoint(0, 0)).y(); }
    // Once the conversation shows `filas` rows (the oldest end's among them), laid out.
    static bool esperarFilas(PantallaChat* c, int filas) {
        const bool si = esperarQue([&] { return c->modelo()->rowCount() == filas; });
        VentanaPrueba::procesar();
        return si;
    }

    DialogoEnVentana* arriba() {
        VentanaPrueba::procesar();
        return dialogoSuperior(e.marco());
    }
    QString barra() { return e.marco()->alertas().textoVisible(); }

    // A classic diet's copy map, from a diet stored under `nombre`.
    Mapa copiaDeMuestra(const std::string& nombre) {
        IsarService isar = puertosPantallas().isar();
        const std::int64_t id = esperarTarea(isar.crearDietaCompleta(dietaClasicaDeMuestra(nombre)));
        return *esperarTarea(copiaDietaGuardada(isar, id));
    }
    Productor productorDeAna(const std::string& nombre) {
        Productor p;
        p.nombre = nombre;
        return esperarTarea(puertosPantallas().isar().createProductor(p));
    }
    // Beto sends `contenido` as a diet; ana's conversation shows it on row 1 with its
    // choice of "Guardar" and "Abrir" open.
    PantallaChat* dietaDeBetoElegida(Mapa contenido) {
        const std::string idChat = chatConBeto();
        esperarTarea(chat::enviarMensaje(beto.baseDatos(), idChat, chat::mensajeDieta(std::move(contenido), betoUid, anaUid)));
        auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
        EXPECT_TRUE(esperarFilas(c, 2));
        EXPECT_EQ(c->modelo()->forma(1), chat::FormaMensaje::dieta);
        c->tocarFila(1);
        return c;
    }
    // The received-diet editor, as start-up links it, for one test.
    struct EditorRecibidas {
        EditorRecibidas() : anterior(puertosPantallas().abrirDietaRecibida) {
            puertosPantallas().abrirDietaRecibida = [](QWidget* contexto, UserDietaResult d, std::string idChat,
                                                  std::string destinatario) {
                abrirPantallaDietaRecibida(contexto, std::move(d), std::move(idChat), std::move(destinatario));
            };
        }
        ~EditorRecibidas() { puertosPantallas().abrirDietaRecibida = anterior; }
        decltype(PuertosPantallas::abrirDietaRecibida) anterior;
    };
    std::vector<UserDieta> dietasLlamadas(const std::string& nombre) {
        std::vector<UserDieta> r;
        for (auto& d : esperarTarea(puertosPantallas().isar().getAllDietas()))
            if (d.nombre == nombre) r.push_back(d);
        return r;
    }
    // The send-a-diet screen over `debajo`, beto's card shown.
    CompartirDieta* compartirConBeto(Mapa copia) {
        auto* p = abrir(std::make_unique<CompartirDieta>(std::move(copia)));
        QTest::keyClicks(p->busqueda()->campo()->edicion(), QStringLiteral("beto"));
        EXPECT_TRUE(esperarQue([&] { return p->busqueda()->tarjetas().size() == 1; }));
        return p;
    }

    EntornoPantallas e;
    std::shared_ptr<ProviderDieta> estado = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
    plugins::ClienteNube beto, carla;
    std::shared_ptr<DocumentosVigilados> vigilados;
    std::string anaUid, betoUid, carlaUid;
};

QFont fuenteBurbuja() {
    QFont f;
    f.setPixelSize(15);
    return f;
}

TEST(TextoAjustado, UnTextoLargoSeParteEnLosEspacios) {
    QString texto;
    for (int i = 0; texto.size() < 300; ++i) texto += QStringLiteral("palabra%1 ").arg(i);
    texto = texto.left(300);
    const TextoAjustado t(texto, fuenteBurbuja(), 200);
    const QStringList lineas = t.lineas();
    ASSERT_GT(lineas.size(), 3);
    EXPECT_EQ(lineas.join(QString()), texto);
    // Every line but the last ends at a space: no word is cut.
    for (int i = 0; i + 1 < lineas.size(); ++i) EXPECT_TRUE(lineas[i].endsWith(QLatin1Char(' '))) << lineas[i].toStdString();
    EXPECT_LE(t.rect().width(), 200);
}

TEST(TextoAjustado, UnaPalabraMasAnchaQueLaBurbujaSeParteDondeSea) {
    const QString palabra(120, QLatin1Char('m'));
    const TextoAjustado t(QStringLiteral("ok ") + palabra, fuenteBurbuja(), 200);
    const QStringList lineas = t.lineas();
    ASSERT_GT(lineas.size(), 2);
    const QFontMetrics m(fuenteBurbuja());
    for (const QString& l : lineas) EXPECT_LE(m.horizontalAdvance(l.trimmed()), 200) << l.toStdString();
    EXPECT_NEAR(t.rect().height(), lineas.size() * m.height(), lineas.size());
}

TEST(TextoAjustado, LosSaltosEscritosSeConservan) {
    const TextoAjustado t(QStringLiteral("uno\ndos"), fuenteBurbuja(), 400);
    ASSERT_EQ(t.lineas().size(), 2);
    EXPECT_TRUE(t.lineas()[0].startsWith(QStringLiteral("uno")));
    EXPECT_EQ(t.lineas()[1], QStringLiteral("dos"));
}

TEST_F(ChatPantallasTest, ListaDeChatsConSusTarjetas) {
    auto* lista = abrir(std::make_unique<Pantallachats>());
    ASSERT_TRUE(esperarQue([&] { return !lista->esperando(); }));
    EXPECT_EQ(lista->aviso(), QStringLiteral("No hay chats disponibles."));
    const std::string idChat = chatConBeto();
    // A chat with an account whose profile is gone.
    esperarTarea(chat::crearChatSiNoExiste(e.cliente.baseDatos(), anaUid, "sinPerfil", "X", "x@ejemplo.com"));
    ASSERT_TRUE(esperarQue([&] { return lista->tarjetas().size() == 2; }));
    ASSERT_TRUE(esperarQue([&] {
        for (auto* t : lista->tarjetas())
            if (t->nombre() == QStringLiteral("Cargando...")) return false;
        return true;
    }));
    TarjetaChat* deBeto = nullptr;
    TarjetaChat* sinPerfil = nullptr;
    for (auto* t : lista->tarjetas()) (t->idChat() == idChat ? deBeto : sinPerfil) = t;
    ASSERT_TRUE(deBeto && sinPerfil);
    EXPECT_EQ(deBeto->nombre(), QStringLiteral("Beto"));
    EXPECT_EQ(deBeto->correo(), QStringLiteral("beto@ejemplo.com"));
    EXPECT_EQ(deBeto->inicial(), QStringLiteral("B"));
    EXPECT_EQ(sinPerfil->nombre(), QStringLiteral("Usuario no encontrado"));
    // A partner whose profile is gone: the conversation opens and says why it cannot be answered.
    sinPerfil->tocar();
    PantallaChat* huerfana = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (huerfana = dynamic_cast<PantallaChat*>(e.marco()->pantallaActual())); }));
    ASSERT_TRUE(esperarQue([&] { return huerfana->cuentaEliminada(); }));
    EXPECT_EQ(huerfana->subtitulo(), QString::fromUtf8(PantallaChat::kCuentaEliminada));
    e.marco()->cerrar(huerfana);
    deBeto->tocar();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<PantallaChat*>(e.marco()->pantallaActual()) != nullptr; }));
    EXPECT_EQ(static_cast<PantallaChat*>(e.marco()->pantallaActual())->idChat(), idChat);
}

TEST_F(ChatPantallasTest, BuscarYCrearUnaConversacion) {
    auto* lista = abrir(std::make_unique<Pantallachats>());
    lista->botonNuevo()->click();
    auto* buscar = dynamic_cast<PantallaBuscarUsuario*>(e.marco()->pantallaActual());
    ASSERT_NE(buscar, nullptr);
    BusquedaUsuarios* b = buscar->busqueda();
    ASSERT_TRUE(esperarQue([&] { return !b->esperando(); }));
    EXPECT_EQ(b->aviso(), QStringLiteral("No se encontraron usuarios."));
    // Typed quickly: one query, 700 ms after the last key.
    QTest::keyClicks(b->campo()->edicion(), QStringLiteral(" be"), Qt::NoModifier, 20);
    QTest::qWait(BusquedaUsuarios::kMilisegundosEspera / 2);
    EXPECT_EQ(b->consultas(), 0);
    ASSERT_TRUE(esperarQue([&] { return b->tarjetas().size() == 1; }));
    EXPECT_EQ(b->consultas(), 1);
    EXPECT_EQ(b->tarjetas()[0]->correo(), QStringLiteral("beto@ejemplo.com"));
    // Capitals find the address stored in lower case; the own address is never offered.
    b->campo()->edicion()->setText(QString());
    QTest::keyClicks(b->campo()->edicion(), QStringLiteral("ANA"));
    ASSERT_TRUE(esperarQue([&] { return b->consultas() == 2 && !b->esperando(); }));
    EXPECT_TRUE(b->tarjetas().empty());
    b->campo()->edicion()->setText(QString());
    QTest::keyClicks(b->campo()->edicion(), QStringLiteral("a"));
    ASSERT_TRUE(esperarQue([&] { return b->consultas() == 3 && !b->esperando(); }));
    EXPECT_TRUE(b->tarjetas().empty());

    b->campo()->edicion()->setText(QString());
    QTest::keyClicks(b->campo()->edicion(), QStringLiteral("beto"));
    ASSERT_TRUE(esperarQue([&] { return b->consultas() == 4 && b->tarjetas().size() == 1; }));
    b->tarjetas()[0]->tocar();
    ASSERT_NE(arriba(), nullptr);
    EXPECT_TRUE(textosDe(arriba()).contains(QStringLiteral("¿Deseas crear una conversación con beto@ejemplo.com?")));
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<PantallaChat*>(e.marco()->pantallaActual()) != nullptr; }));
    auto* conversacion = static_cast<PantallaChat*>(e.marco()->pantallaActual());
    EXPECT_EQ(conversacion->uidDestinatario(), betoUid);
    // Going back lands on the chat list.
    e.marco()->cerrar(conversacion);
    EXPECT_EQ(e.marco()->pantallaActual(), lista);
    ASSERT_TRUE(esperarQue([&] { return lista->tarjetas().size() == 1; }));

    // Again: the chat exists; "Cancelar" leaves the search as it was.
    lista->botonNuevo()->click();
    buscar = dynamic_cast<PantallaBuscarUsuario*>(e.marco()->pantallaActual());
    b = buscar->busqueda();
    QTest::keyClicks(b->campo()->edicion(), QStringLiteral("beto"));
    ASSERT_TRUE(esperarQue([&] { return b->tarjetas().size() == 1; }));
    b->tarjetas()[0]->tocar();
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return arriba() && textosDe(arriba()).contains(QStringLiteral("Chat Existente")); }));
    botonCon(arriba(), QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarQue([&] { return !buscar->ocupado(); }));
    EXPECT_EQ(e.marco()->pantallaActual(), buscar);
}

TEST_F(ChatPantallasTest, CuarentaYCincoMensajesEnTresPaginas) {
    const std::string idChat = chatConBeto();
    textosDeBeto(idChat, 45);
    auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    ModeloMensajes* m = c->modelo();
    ASSERT_TRUE(esperarQue([&] { return m->rowCount() == 21; }));
    EXPECT_EQ(m->data(m->index(0), Qt::DisplayRole).toString(), QStringLiteral("Cargar más"));
    EXPECT_EQ(m->data(m->index(20), Qt::DisplayRole).toString(), QStringLiteral("m44"));  // newest at the bottom
    esperarTarea(c->cargarMasMensajes());
    EXPECT_EQ(m->rowCount(), 41);
    // A message arriving while paging lands at the bottom, once.
    textosDeBeto(idChat, 1);
    ASSERT_TRUE(esperarQue([&] { return m->rowCount() == 42; }));
    esperarTarea(c->cargarMasMensajes());
    EXPECT_EQ(m->rowCount(), 47);
    EXPECT_EQ(m->data(m->index(0), Qt::DisplayRole).toString(), QStringLiteral("No hay más mensajes"));
    EXPECT_EQ(m->data(m->index(1), Qt::DisplayRole).toString(), QStringLiteral("m0"));
    EXPECT_EQ(m->data(m->index(46), Qt::DisplayRole).toString(), QStringLiteral("m0"));
}

TEST_F(ChatPantallasTest, UnaConversacionCortaQuedaAbajoJuntoALaEntrada) {
    const std::string idChat = chatConBeto();
    textosDeBeto(idChat, 3);
    auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    ASSERT_TRUE(esperarFilas(c, 4));
    // The newest right above the text field, "Cargar más" right above the oldest, the
    // empty part of the list above them all.
    const int entrada = arribaDeLaEntrada(c);
    EXPECT_NEAR(filaEnPantalla(c, 3).bottom(), entrada, 20);
    for (int fila = 1; fila < 4; ++fila) EXPECT_EQ(filaEnPantalla(c, fila).top(), filaEnPantalla(c, fila - 1).bottom() + 1);
    EXPECT_GT(filaEnPantalla(c, 0).top() - c->lista()->mapTo(c, QPoint(0, 0)).y(), 200);
    // A new message takes the bottom and pushes the others up.
    const QRect ultima = filaEnPantalla(c, 3);
    textosDeBeto(idChat, 1);
    ASSERT_TRUE(esperarFilas(c, 5));
    EXPECT_NEAR(filaEnPantalla(c, 4).bottom(), entrada, 20);
    EXPECT_EQ(filaEnPantalla(c, 3), ultima.translated(0, -filaEnPantalla(c, 4).height()));
}

TEST_F(ChatPantallasTest, UnaPaginaAnteriorDejaEnSuSitioLoQueSeVe) {
    const std::string idChat = chatConBeto();
    textosDeBeto(idChat, 25);
    auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    ASSERT_TRUE(esperarFilas(c, 21));
    // A full list opens at its newest end.
    QScrollBar* barra = c->lista()->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    const int entrada = arribaDeLaEntrada(c);
    EXPECT_NEAR(filaEnPantalla(c, 20).bottom(), entrada, 20);
    const QRect m24 = filaEnPantalla(c, 20), m19 = filaEnPantalla(c, 15);
    esperarTarea(c->cargarMasMensajes());
    ASSERT_TRUE(esperarFilas(c, 26));
    EXPECT_EQ(filaEnPantalla(c, 25), m24);
    EXPECT_EQ(filaEnPantalla(c, 20), m19);
    // At the newest end, a new message is followed.
    textosDeBeto(idChat, 1);
    ASSERT_TRUE(esperarFilas(c, 27));
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_NEAR(filaEnPantalla(c, 26).bottom(), entrada, 20);
}

TEST_F(ChatPantallasTest, ElTrigoDelSelectorSigueAlTema) {
    Productor p;
    p.nombre = "Rancho";
    p = esperarTarea(puertosPantallas().isar().createProductor(p));
    UserDietaResult d = dietaClasicaDeMuestra("Vacas");
    d.dieta.idProductor = p.id;
    esperarTarea(puertosPantallas().isar().crearDietaCompleta(d));
    auto* picker = abrir(std::make_unique<PantallaAddDieta>([](std::optional<std::int64_t>) {}));
    picker->elegirProductor(p);
    ASSERT_TRUE(esperarQue([&] { return !picker->cargando() && picker->mostrados().size() == 1; }));
    // The card's picture (the screens' classes have no meta-object of their own: dynamic_cast).
    const auto trigo = [&] {
        for (auto* l : picker->findChildren<QLabel*>())
            if (dynamic_cast<TarjetaDietaSimple*>(l->parentWidget()) && !l->pixmap().isNull())
                return claridadMedia(l->pixmap().toImage());
        return -1;
    };
    ASSERT_NE(trigo(), -1);
    EXPECT_LT(trigo(), 55);
    e.sistema().set_theme_bool(true);
    VentanaPrueba::procesar();
    EXPECT_GT(trigo(), 200);
}

TEST_F(ChatPantallasTest, EnviarTextos) {
    const std::string idChat = chatConBeto();
    auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    c->campo()->setPlainText(QStringLiteral("   \n "));
    esperarTarea(c->enviarMensaje());
    c->campo()->setPlainText(QStringLiteral("  hola  "));
    esperarTarea(c->enviarMensaje());
    EXPECT_TRUE(c->campo()->toPlainText().isEmpty());
    const auto escritos = esperarTarea(beto.baseDatos().coleccion(chat::rutaMensajes(idChat)).obtener()).documentos;
    ASSERT_EQ(escritos.size(), 1u);
    EXPECT_EQ(escritos[0].datos.buscar("contenido")->comoTexto(), "hola");
    ModeloMensajes* m = c->modelo();
    ASSERT_TRUE(esperarQue([&] { return m->rowCount() == 2; }));
    EXPECT_TRUE(m->propio(1));
    EXPECT_FALSE(m->data(m->index(1), ModeloMensajes::rolHora).toString().isEmpty());
}

TEST_F(ChatPantallasTest, UnEnvioFallidoAvisaYGuardaElTexto) {
    const std::string idChat = chatConBeto();
    auto* c = conversacionVigilada(idChat);
    vigilados->fallarEscrituras = true;
    c->campo()->setPlainText(QStringLiteral("hola"));
    esperarTarea(c->enviarMensaje());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("No se pudo enviar el mensaje."));
    EXPECT_EQ(c->campo()->toPlainText(), QStringLiteral("hola"));
    EXPECT_TRUE(mensajesGuardados(idChat).empty());
    // Sent again once the cloud answers: the text goes and the field empties.
    vigilados->fallarEscrituras = false;
    esperarTarea(c->enviarMensaje());
    EXPECT_TRUE(c->campo()->toPlainText().isEmpty());
    EXPECT_EQ(mensajesGuardados(idChat).size(), 1u);
}

TEST_F(ChatPantallasTest, LoEscritoDuranteUnEnvioSeConserva) {
    const std::string idChat = chatConBeto();
    auto* c = conversacionVigilada(idChat);
    vigilados->retenerEscrituras = true;
    c->campo()->setPlainText(QStringLiteral("primero"));
    auto envio = c->enviarMensaje();
    VentanaPrueba::procesar();
    c->campo()->setPlainText(QStringLiteral("primero y segundo"));
    vigilados->retenerEscrituras = false;
    esperarTarea(std::move(envio));
    EXPECT_EQ(c->campo()->toPlainText(), QStringLiteral("primero y segundo"));
    const auto escritos = mensajesGuardados(idChat);
    ASSERT_EQ(escritos.size(), 1u);
    EXPECT_EQ(escritos[0].datos.buscar("contenido")->comoTexto(), "primero");
}

TEST_F(ChatPantallasTest, EnviarUnaDietaYAbrirla) {
    const std::string idChat = chatConBeto();
    Productor p;
    p.nombre = "Rancho";
    p.correo = "rancho@x.com";
    p = esperarTarea(puertosPantallas().isar().createProductor(p));
    UserDietaResult d = dietaClasicaDeMuestra("Vacas");
    d.dieta.idProductor = p.id;
    esperarTarea(puertosPantallas().isar().crearDietaCompleta(d));
    auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    c->toggleMenu();
    EXPECT_TRUE(c->menuAbierto());
    auto envio = c->enviarDieta();
    PantallaAddDieta* picker = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (picker = dynamic_cast<PantallaAddDieta*>(e.marco()->pantallaActual())); }));
    ASSERT_TRUE(esperarQue([&] { return !picker->cargando(); }));
    EXPECT_EQ(picker->mostrados(), QStringList{QStringLiteral("Rancho")});
    picker->elegirProductor(p);
    ASSERT_TRUE(esperarQue([&] { return !picker->cargando() && picker->mostrados().size() == 1; }));
    picker->tocarDieta(0);
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    esperarTarea(std::move(envio));
    EXPECT_FALSE(c->menuAbierto());
    ModeloMensajes* m = c->modelo();
    ASSERT_TRUE(esperarQue([&] { return m->rowCount() == 2; }));
    EXPECT_EQ(m->forma(1), chat::FormaMensaje::dieta);
    // "Abrir" on one's own diet: the legacy editor, in message mode for this chat.
    c->tocarFila(1);
    ASSERT_NE(arriba(), nullptr);
    botonCon(arriba(), QStringLiteral("Abrir"))->click();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<DietaEditv3Legacy*>(e.marco()->pantallaActual()) != nullptr; }));
    EXPECT_TRUE(estado->modoMensaje);
    EXPECT_EQ(estado->idChat, idChat);
    EXPECT_EQ(estado->destinatarioId, betoUid);
    EXPECT_EQ(estado->dieta.nombre, "Vacas");
}

TEST_F(ChatPantallasTest, LaBusquedaEnMayusculasEncuentraYElCampoSigueEscribiendo) {
    auto* buscar = abrir(std::make_unique<PantallaBuscarUsuario>());
    BusquedaUsuarios* b = buscar->busqueda();
    QLineEdit* campo = b->campo()->edicion();
    campo->setFocus();
    VentanaPrueba::procesar();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    QTest::keyClicks(campo, QStringLiteral("BETO"));
    ASSERT_TRUE(esperarQue([&] { return b->consultas() == 1 && b->tarjetas().size() == 1; }));
    EXPECT_EQ(b->tarjetas()[0]->correo(), QStringLiteral("beto@ejemplo.com"));
    // The keys go on landing in the field, after what was typed.
    EXPECT_EQ(QApplication::focusWidget(), campo);
    EXPECT_EQ(campo->cursorPosition(), 4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("@EJ"));
    EXPECT_EQ(campo->text(), QStringLiteral("BETO@EJ"));
    ASSERT_TRUE(esperarQue([&] { return b->consultas() == 2 && b->tarjetas().size() == 1; }));
    EXPECT_EQ(QApplication::focusWidget(), campo);
}

TEST_F(ChatPantallasTest, UnaCuentaEliminadaDejaLeerLaConversacionPeroNoEscribirle) {
    const std::string idChat = chatConBeto();
    textosDeBeto(idChat, 1);
    esperarTarea(chat::enviarMensaje(beto.baseDatos(), idChat, chat::mensajeDieta(copiaDeMuestra("Vacas"), betoUid, anaUid)));
    const std::string prueba = esperarTarea(beto.autenticacion->eliminarUsuario());
    ASSERT_EQ(esperarTarea(beto.funcionesCuenta().deleteUser(betoUid, prueba)).estado, 200);

    auto* lista = abrir(std::make_unique<Pantallachats>());
    ASSERT_TRUE(esperarQue([&] { return lista->tarjetas().size() == 1 && lista->tarjetas()[0]->cargada(); }));
    lista->tarjetas()[0]->tocar();
    PantallaChat* c = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (c = dynamic_cast<PantallaChat*>(e.marco()->pantallaActual())); }));
    EXPECT_EQ(arriba(), nullptr);
    ASSERT_TRUE(esperarFilas(c, 3));
    EXPECT_EQ(c->modelo()->data(c->modelo()->index(1), Qt::DisplayRole).toString(), QStringLiteral("m0"));
    EXPECT_EQ(c->modelo()->forma(2), chat::FormaMensaje::dieta);
    ASSERT_TRUE(esperarQue([&] { return c->cuentaEliminada(); }));
    const QString aviso = QString::fromUtf8(PantallaChat::kCuentaEliminada);
    EXPECT_EQ(c->subtitulo(), aviso);

    c->campo()->setPlainText(QStringLiteral("¿sigues ahí?"));
    esperarTarea(c->enviarMensaje());
    EXPECT_EQ(barra(), aviso);
    EXPECT_EQ(c->campo()->toPlainText(), QStringLiteral("¿sigues ahí?"));
    esperarTarea(c->enviarDieta());
    EXPECT_EQ(e.marco()->pantallaActual(), c);  // no diet picker
    const auto escritos = esperarTarea(e.cliente.baseDatos().coleccion(chat::rutaMensajes(idChat)).obtener()).documentos;
    EXPECT_EQ(escritos.size(), 2u);
    // Its diet card still opens.
    EditorRecibidas editor;
    c->tocarFila(2);
    botonCon(arriba(), QStringLiteral("Abrir"))->click();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<PantallaDieta*>(e.marco()->pantallaActual()) != nullptr; }));
}

TEST_F(ChatPantallasTest, UnMensajeIlegibleSeMuestraComoNoSoportado) {
    ModeloMensajes m(anaUid);
    auto doc = [](const char* id, Mapa datos) {
        plugins::InstantaneaDocumento d;
        d.id = id;
        d.existe = true;
        d.datos = std::move(datos);
        return d;
    };
    // Newest first, as the live page comes.
    m.tomarPaginaViva({doc("c", {{"tipo", "dieta"}, {"contenido", "no es un mapa"}}),
                       doc("b", {{"tipo", "texto"}, {"contenido", "hola"}, {"fechaEnvio", "ayer"}}),
                       doc("a", {{"tipo", "texto"}, {"contenido", "hola"}})});
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.forma(1), chat::FormaMensaje::texto);
    for (int fila : {2, 3}) {
        EXPECT_EQ(m.forma(fila), chat::FormaMensaje::noSoportado) << fila;
        EXPECT_EQ(m.data(m.index(fila), ModeloMensajes::rolForma).toInt(), static_cast<int>(chat::FormaMensaje::noSoportado));
    }
}

TEST_F(ChatPantallasTest, UnMensajeLargoSeParteEntrePalabras) {
    const std::string idChat = chatConBeto();
    QString largo;
    for (int i = 0; largo.size() < 300; ++i) largo += QStringLiteral("palabra%1 ").arg(i);
    largo = largo.left(300).trimmed();
    esperarTarea(chat::enviarMensaje(beto.baseDatos(), idChat, chat::mensajeTexto(largo.toStdString(), betoUid, anaUid)));
    auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
    ASSERT_TRUE(esperarFilas(c, 2));
    // Several lines high, in a bubble no wider than the list.
    const QRect fila = filaEnPantalla(c, 1);
    EXPECT_GT(fila.height(), 3 * QFontMetrics(c->font()).height());
    EXPECT_LE(fila.width(), c->lista()->viewport()->width());
}

TEST_F(ChatPantallasTest, GuardarUnaDietaRecibidaConOtroNombre) {
    const Productor rancho = productorDeAna("Rancho");
    auto* c = dietaDeBetoElegida(copiaDeMuestra("Vacas"));
    botonCon(arriba(), QStringLiteral("Guardar"))->click();
    ASSERT_TRUE(esperarQue([&] { return arriba() && botonCon(arriba(), QStringLiteral("Rancho")); }));
    botonCon(arriba(), QStringLiteral("Rancho"))->click();
    QLineEdit* nombre = nullptr;
    ASSERT_TRUE(esperarQue([&] { return arriba() && (nombre = arriba()->findChild<QLineEdit*>()); }));
    EXPECT_EQ(nombre->text(), QStringLiteral("Vacas"));  // the message's name, proposed
    nombre->selectAll();
    QTest::keyClicks(nombre, QStringLiteral("  Vacas de Beto "));
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return barra() == QStringLiteral("Dieta guardada correctamente"); }));
    EXPECT_EQ(e.marco()->alertas().tiempoVisible(), std::chrono::seconds(2));
    // The name dialog, the producer list and the choice: all three closed, the conversation shown.
    EXPECT_EQ(arriba(), nullptr);
    EXPECT_EQ(e.marco()->pantallaActual(), c);
    const auto guardadas = esperarTarea(puertosPantallas().isar().getAllDietasByProductorAndFilter(rancho.id));
    ASSERT_EQ(guardadas.size(), 1u);
    EXPECT_EQ(guardadas[0].nombre, "Vacas de Beto");
    // The message keeps its own name.
    const Valor* contenido = c->modelo()->documento(1)->datos.buscar("contenido");
    EXPECT_EQ(chat::resumenDieta(contenido->comoMapa()).nombre, "Vacas");
}

TEST_F(ChatPantallasTest, UnaDietaRecibidaIlegibleNoSeGuardaYConservaLosDialogos) {
    productorDeAna("Rancho");
    dietaDeBetoElegida(Mapa{{"nombre", "Rota"}});
    botonCon(arriba(), QStringLiteral("Guardar"))->click();
    ASSERT_TRUE(esperarQue([&] { return arriba() && botonCon(arriba(), QStringLiteral("Rancho")); }));
    botonCon(arriba(), QStringLiteral("Rancho"))->click();
    ASSERT_TRUE(esperarQue([&] { return arriba() && arriba()->findChild<QLineEdit*>(); }));
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return barra().startsWith(QStringLiteral("No se pudo guardar la dieta: ")); }));
    // The name dialog stays for another try.
    ASSERT_NE(arriba(), nullptr);
    EXPECT_NE(arriba()->findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(dietasLlamadas("Rota").empty());
}

TEST_F(ChatPantallasTest, UnaDietaRecibidaIlegibleNoSeAbre) {
    EditorRecibidas editor;
    auto* c = dietaDeBetoElegida(Mapa{{"nombre", "Rota"}});
    botonCon(arriba(), QStringLiteral("Abrir"))->click();
    ASSERT_TRUE(esperarQue([&] { return barra().startsWith(QStringLiteral("No se pudo abrir la dieta: ")); }));
    EXPECT_NE(arriba(), nullptr);
    EXPECT_EQ(e.marco()->pantallaActual(), c);
    EXPECT_FALSE(estado->modoMensaje);
}

TEST_F(ChatPantallasTest, AbrirUnaDietaRecibidaLlevaAlEditorDeRecibidas) {
    auto* c = dietaDeBetoElegida(copiaDeMuestra("Vacas"));
    {
        // Without the editor linked, "Abrir" says so and stays.
        const auto anterior = puertosPantallas().abrirDietaRecibida;
        puertosPantallas().abrirDietaRecibida = nullptr;
        botonCon(arriba(), QStringLiteral("Abrir"))->click();
        EXPECT_EQ(barra(),
                  QStringLiteral("No se pudo abrir la dieta: el editor de dietas recibidas no está disponible"));
        EXPECT_EQ(e.marco()->pantallaActual(), c);
        puertosPantallas().abrirDietaRecibida = anterior;
    }
    EditorRecibidas editor;
    botonCon(arriba(), QStringLiteral("Abrir"))->click();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<PantallaDieta*>(e.marco()->pantallaActual()) != nullptr; }));
    EXPECT_EQ(arriba(), nullptr);
    EXPECT_TRUE(estado->modoMensaje);
    EXPECT_EQ(estado->idChat, c->idChat());
    EXPECT_EQ(estado->destinatarioId, betoUid);
    EXPECT_EQ(estado->dieta.nombre, "Vacas");
    EXPECT_TRUE(dietasLlamadas("Vacas").size() == 1u);  // only the sample it was copied from: nothing stored
}

// "Comparitir dieta" on an edited received diet, sent into a new chat that opens over the
// editor: back from the chat, the editor closes without asking about changes "no se han
// enviado", for they were just sent; an edit made after the sending asks again.
TEST_F(ChatPantallasTest, TrasCompartirLaDietaVolverNoPreguntaPorLoYaEnviado) {
    EditorRecibidas editor;
    dietaDeBetoElegida(copiaDeMuestra("Vacas"));
    botonCon(arriba(), QStringLiteral("Abrir"))->click();
    PantallaDieta* p = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (p = dynamic_cast<PantallaDieta*>(e.marco()->pantallaActual())); }));
    QPointer<PantallaDieta> vivo(p);
    // "Comparitir dieta" to carla, confirmed.
    const auto compartirConCarla = [&] {
        p->elegirEntradaMenu(QStringLiteral("Comparitir dieta"));
        CompartirDieta* envio = nullptr;
        ASSERT_TRUE(esperarQue([&] { return (envio = dynamic_cast<CompartirDieta*>(e.marco()->pantallaActual())); }));
        QTest::keyClicks(envio->busqueda()->campo()->edicion(), QStringLiteral("carla"));
        ASSERT_TRUE(esperarQue([&] { return envio->busqueda()->tarjetas().size() == 1; }));
        envio->busqueda()->tarjetas()[0]->tocar();
        botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    };
    estado->set_nota("Editada antes de enviarla");
    compartirConCarla();
    PantallaChat* c = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (c = dynamic_cast<PantallaChat*>(e.marco()->pantallaActual())); }));
    EXPECT_EQ(c->uidDestinatario(), carlaUid);
    e.marco()->cerrar(c);
    ASSERT_EQ(e.marco()->pantallaActual(), p);  // a new chat opens in the send screen's place

    estado->set_nota("Editada despues de enviarla");
    iniciarSinEsperar(p->volver());
    ASSERT_NE(arriba(), nullptr);
    EXPECT_TRUE(textosDe(arriba()).contains(QStringLiteral("Descartar cambios")));
    botonCon(arriba(), QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarQue([&] { return arriba() == nullptr; }));
    EXPECT_EQ(e.marco()->pantallaActual(), p);

    compartirConCarla();
    // The pair's chat now exists: it takes the place of the editor too.
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<PantallaChat*>(e.marco()->pantallaActual()) != nullptr; }));
    VentanaPrueba::procesar();
    EXPECT_FALSE(vivo);
    EXPECT_EQ(arriba(), nullptr);
}

// A sent diet cannot be called back: each confirmation of a send opens with the focus, and
// the ring, on "Cancelar", and Enter there sends nothing.
TEST_F(ChatPantallasTest, LasConfirmacionesDeEnvioEmpiezanEnCancelarYEnterNoEnvia) {
    struct Envio {
        const char* nombre;
        // Opens the confirmation as the user does; gives what counts as sent.
        std::function<std::function<std::size_t()>()> abrir;
    };
    const std::vector<Envio> envios = {
        {"¿Deseas enviar la dieta a …?",
         [this] {
             auto* p = compartirConBeto(copiaDeMuestra("Vacas"));
             p->busqueda()->tarjetas()[0]->tocar();
             // The send marks the screen busy first, then opens the chat in its place.
             return std::function<std::size_t()>([this, p] {
                 return std::size_t(e.marco()->pantallaActual() != p || p->ocupado());
             });
         }},
        {"Enviar Dieta (a un chat)",
         [this] {
             const std::string idChat = chatConBeto();
             Productor p = productorDeAna("Rancho");
             UserDietaResult d = dietaClasicaDeMuestra("Vacas");
             d.dieta.idProductor = p.id;
             esperarTarea(puertosPantallas().isar().crearDietaCompleta(d));
             auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
             iniciarSinEsperar(c->enviarDieta());
             PantallaAddDieta* picker = nullptr;
             EXPECT_TRUE(esperarQue([&] { return (picker = dynamic_cast<PantallaAddDieta*>(e.marco()->pantallaActual())); }));
             picker->elegirProductor(p);
             EXPECT_TRUE(esperarQue([&] { return !picker->cargando() && picker->mostrados().size() == 1; }));
             picker->tocarDieta(0);
             return std::function<std::size_t()>([this, idChat] { return mensajesGuardados(idChat).size(); });
         }},
        {"Reenviar Dieta",
         [this] {
             const std::string idChat = chatConBeto();
             UserDietaResult r = CopiaUserDieta::fromCopyFirestore(copiaDeMuestra("Vacas"), std::nullopt);
             estado->dietaMensaje(r.alimentos, r.dieta, idChat, betoUid, r.requerimiento);
             auto* editor = abrir(std::make_unique<DietaEditv3Legacy>(estado));
             editor->elegirEntradaMenu(QStringLiteral("Reeviar Dieta"));
             return std::function<std::size_t()>([this, idChat] { return mensajesGuardados(idChat).size(); });
         }},
    };
    for (const Envio& envio : envios) {
        SCOPED_TRACE(envio.nombre);
        // Come with the mouse: the ring shows only because the dialog asks for it.
        QTest::mouseClick(e.marco(), Qt::LeftButton, {}, QPoint(2, 2));
        const std::function<std::size_t()> enviados = envio.abrir();
        DialogoEnVentana* d = arriba();
        ASSERT_NE(d, nullptr);
        const std::size_t antes = enviados();
        QAbstractButton* cancelar = botonCon(d, QStringLiteral("Cancelar"));
        ASSERT_NE(cancelar, nullptr);
        EXPECT_TRUE(d->destructivo());
        EXPECT_EQ(d->botonSeguro(), cancelar);
        EXPECT_EQ(QApplication::focusWidget(), cancelar);
        EXPECT_EQ(controlConAnilloFoco(), cancelar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(esperarQue([&] { return arriba() == nullptr; }));
        VentanaPrueba::procesar();
        EXPECT_EQ(enviados(), antes);
        while (e.marco()->profundidad() > 1) e.marco()->cerrar(e.marco()->pantallaActual());
        VentanaPrueba::procesar();
    }
}

TEST_F(ChatPantallasTest, EnviarUnaDietaAUnUsuarioNuevoAbreLaConversacionEnSuLugar) {
    auto* debajo = abrir(std::make_unique<Pantallachats>());
    auto* p = compartirConBeto(copiaDeMuestra("Vacas"));
    // "Cancelar" sends nothing.
    p->busqueda()->tarjetas()[0]->tocar();
    ASSERT_NE(arriba(), nullptr);
    EXPECT_TRUE(textosDe(arriba()).contains(QStringLiteral("Crear Chat")));
    EXPECT_TRUE(textosDe(arriba()).contains(QStringLiteral("¿Deseas enviar la dieta a beto@ejemplo.com?")));
    botonCon(arriba(), QStringLiteral("Cancelar"))->click();
    VentanaPrueba::procesar();
    EXPECT_EQ(arriba(), nullptr);
    EXPECT_EQ(e.marco()->pantallaActual(), p);
    EXPECT_FALSE(p->ocupado());

    vigilados = std::make_shared<DocumentosVigilados>(e.cliente.documentos);
    puertosPantallas().nube = [v = vigilados] { return plugins::BaseDatosNube(v); };
    vigilados->retenerEscrituras = true;
    p->busqueda()->tarjetas()[0]->tocar();
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    // The busy layer while the chat and its message are written.
    ASSERT_TRUE(esperarQue([&] { return vigilados->escriturasPedidas > 0; }));
    EXPECT_TRUE(p->ocupado());
    vigilados->retenerEscrituras = false;
    PantallaChat* c = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (c = dynamic_cast<PantallaChat*>(e.marco()->pantallaActual())); }));
    EXPECT_EQ(c->uidDestinatario(), betoUid);
    e.marco()->cerrar(c);
    EXPECT_EQ(e.marco()->pantallaActual(), debajo);  // the send screen is gone
    const auto mensajes = mensajesGuardados(chatConBeto());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(chat::formaMensaje(mensajes[0].datos), chat::FormaMensaje::dieta);
}

TEST_F(ChatPantallasTest, EnviarUnaDietaAUnChatExistenteReemplazaTambienLaPantallaDeAbajo) {
    const std::string idChat = chatConBeto();
    auto* base = abrir(std::make_unique<Pantallachats>());
    abrir(std::make_unique<QWidget>());  // the editor the send screen was opened from
    auto* p = compartirConBeto(copiaDeMuestra("Vacas"));
    p->busqueda()->tarjetas()[0]->tocar();
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    PantallaChat* c = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (c = dynamic_cast<PantallaChat*>(e.marco()->pantallaActual())); }));
    EXPECT_EQ(c->idChat(), idChat);
    e.marco()->cerrar(c);
    EXPECT_EQ(e.marco()->pantallaActual(), base);
    EXPECT_EQ(mensajesGuardados(idChat).size(), 1u);
}

TEST_F(ChatPantallasTest, UnEnvioDeDietaFallidoMuestraElErrorYQuitaLaEspera) {
    abrir(std::make_unique<Pantallachats>());
    auto* p = compartirConBeto(copiaDeMuestra("Vacas"));
    vigilados = std::make_shared<DocumentosVigilados>(e.cliente.documentos);
    puertosPantallas().nube = [v = vigilados] { return plugins::BaseDatosNube(v); };
    vigilados->fallarEscrituras = true;
    p->busqueda()->tarjetas()[0]->tocar();
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] {
        return arriba() && textosDe(arriba()).contains(QStringLiteral("Hubo un error al crear el chat. Intenta más tarde."));
    }));
    EXPECT_TRUE(textosDe(arriba()).contains(QStringLiteral("Error")));
    EXPECT_FALSE(p->ocupado());
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return arriba() == nullptr; }));
    EXPECT_EQ(e.marco()->pantallaActual(), p);
}

// "Abrir" on a diet another account sent goes through the ports' received-diet editor:
// handed the diet and the chat, or, when start-up left it empty, a message and a console line.
TEST_F(ChatPantallasTest, AbrirUnaDietaRecibida) {
    const std::string idChat = chatConBeto();
    const Mapa copia = mapaDeDietaClasica(dietaClasicaDeMuestra("De Beto"));
    esperarTarea(chat::enviarMensaje(beto.baseDatos(), idChat, chat::mensajeDieta(copia, betoUid, anaUid)));
    const std::string lineaConsola = "ERROR: el chat no tiene con qué abrir una dieta recibida";
    // With the editor first: the choice closes; without it, the choice stays under the message.
    for (const bool conEditor : {true, false}) {
        SCOPED_TRACE(conEditor ? "con editor" : "sin editor");
        std::vector<std::string> abiertas;  // "<diet>|<chat>|<recipient>"
        puertosPantallas().abrirDietaRecibida = nullptr;
        if (conEditor)
            puertosPantallas().abrirDietaRecibida = [&](QWidget*, UserDietaResult d, std::string idDelChat, std::string para) {
                abiertas.push_back(d.dieta.nombre.value_or("") + "|" + idDelChat + "|" + para);
            };
        CapturaConsola consola;
        auto* c = abrir(std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", betoUid));
        ASSERT_TRUE(esperarFilas(c, 2));
        c->tocarFila(1);
        ASSERT_NE(arriba(), nullptr);
        botonCon(arriba(), QStringLiteral("Abrir"))->click();
        VentanaPrueba::procesar();
        if (conEditor) {
            EXPECT_EQ(abiertas, std::vector<std::string>{"De Beto|" + idChat + "|" + betoUid});
            EXPECT_EQ(consola.texto().find(lineaConsola), std::string::npos);
            EXPECT_EQ(arriba(), nullptr);
        } else {
            EXPECT_TRUE(abiertas.empty());
            EXPECT_TRUE(esperarQue([&] {
                return e.marco()->alertas().textoVisible() ==
                       QStringLiteral("No se pudo abrir la dieta: el editor de dietas recibidas no está disponible");
            }));
            EXPECT_NE(consola.texto().find(lineaConsola), std::string::npos);
        }
    }
    puertosPantallas().abrirDietaRecibida = nullptr;
}

}  // namespace
}  // namespace ralvenix
