// Renders the chat and share-code screens to PNG files, light and dark, on an embedded
// backend (three accounts) and a temporary store: the chat list, the user search with a
// result, a conversation (both bubbles and a diet card), the diet picker, the send-diet
// screen and the import screen with a found diet. Run by tools/render_chat.sh under Xvfb.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <iostream>

#include "UI/Entradas/CampoTexto.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/RegistroEscenas.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "pantallas/CompartirDieta/CompartirDieta.h"
#include "pantallas/PantallaChat/TarjetaPersona.h"
#include "pantallas/CompartirCodigo/HojaCompartir.h"
#include "pantallas/CompartirDieta/PantallaImportarDieta.h"
#include "pantallas/PantallaChat/PantallaAddDieta.h"
#include "pantallas/PantallaChat/PantallaChat.h"
#include "pantallas/PantallaChats/BusquedaUsuarios.h"
#include "pantallas/PantallaChats/PantallaBuscarUsuario.h"
#include "pantallas/PantallaChats/Pantallachats.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/Compartir/ChatsNube.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

struct Cuentas {
    std::string ana, beto, carla;
    plugins::ClienteNube clienteBeto;
};

plugins::ClienteNube clienteDe(EntornoPantallas& e, const std::string& correo) {
    auto c = esperarTarea(plugins::crearClienteEmbebido(e.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    esperarTarea(c.autenticacion->iniciarSesion(correo, "Clave123"));
    return c;
}

Cuentas sembrarCuentas(EntornoPantallas& e) {
    for (auto [correo, nombre] : {std::pair{"jefa@ejemplo.com", "Jefa"}, std::pair{"beto@ejemplo.com", "Beto Ramírez"},
                                  std::pair{"bety@ejemplo.com", "Beatriz Soto"}, std::pair{"ana@ejemplo.com", "Ana López"}})
        e.crearCuenta(correo, "Clave123", nombre);
    Cuentas c;
    c.clienteBeto = clienteDe(e, "beto@ejemplo.com");
    c.beto = c.clienteBeto.autenticacion->usuarioActual()->uid;
    c.carla = clienteDe(e, "bety@ejemplo.com").autenticacion->usuarioActual()->uid;
    c.ana = e.entrarComo("ana@ejemplo.com", "Clave123");
    return c;
}

UserDietaResult dietaDeMuestra(const char* nombre, std::int64_t idProductor) {
    UserDietaResult d{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    d.dieta.nombre = nombre;
    d.dieta.descripcion = "Ración de invierno";
    d.dieta.tipo = "GL";
    d.dieta.idProductor = idProductor;
    d.dieta.fechaMod = FechaHora::local(2025, 1, 10);
    d.requerimiento.nombre = "Lactancia temprana";
    for (const char* n : {"Ensilado de maíz", "Maíz rolado", "Pasta de soya"}) {
        AlimentosDietas l;
        l.nombre = n;
        l.BH_kg = 5;
        d.alimentos.push_back(l);
    }
    return d;
}

// A conversation of ana and beto: texts both ways and a diet from beto.
std::string sembrarConversacion(EntornoPantallas& e, const Cuentas& c) {
    const std::string id =
        esperarTarea(chat::crearChatSiNoExiste(e.cliente.baseDatos(), c.ana, c.beto, "Beto Ramírez", "beto@ejemplo.com")).idChat;
    const auto enviar = [&](bool deAna, Mapa m) {
        esperarTarea(chat::enviarMensaje(deAna ? e.cliente.baseDatos() : c.clienteBeto.baseDatos(), id, std::move(m)));
    };
    enviar(false, chat::mensajeTexto("Hola Ana, ¿cómo va la ración de las vacas en producción?", c.beto, c.ana));
    enviar(true, chat::mensajeTexto("Muy bien, subió la producción a 32 litros.", c.ana, c.beto));
    const UserDietaResult d = dietaDeMuestra("Vacas en producción", 0);
    enviar(false, chat::mensajeDieta(CopiaUserDieta::toCopyFirestore(d.dieta, d.alimentos, d.requerimiento), c.beto, c.ana));
    enviar(false, chat::mensajeTexto("Te mando la dieta con el ajuste de pasta de soya.", c.beto, c.ana));
    enviar(true, chat::mensajeTexto("¡Gracias! La reviso hoy.", c.ana, c.beto));
    enviar(false, chat::mensajeTexto("Para la próxima semana conviene revisar la materia seca del ensilado, porque con "
                                     "las lluvias bajó bastante, y ajustar la pasta de soya si la producción se mantiene "
                                     "arriba de treinta litros; también hay que confirmar el precio del maíz rolado con "
                                     "el proveedor antes del viernes.",
                                     c.beto, c.ana));
    return id;
}

Productor sembrarProductor(const char* nombre, bool conUid) {
    Productor p;
    p.nombre = nombre;
    p.correo = "contacto@rancho.mx";
    if (conUid) p.uid = std::string("uid-") + nombre;
    return esperarTarea(puertosPantallas().isar().createProductor(p));
}

void teclear(BusquedaUsuarios* b, const char* texto) {
    QTest::keyClicks(b->campo()->edicion(), QString::fromUtf8(texto));
    QTest::qWait(BusquedaUsuarios::kMilisegundosEspera + 300);
}

}  // namespace

GrupoEscenas ralvenix::pruebas::escenasChat() {
    std::vector<EscenaRender> escenas = {
        {QStringLiteral("chat_lista"),
         [](EntornoPantallas& e) {
             const Cuentas c = sembrarCuentas(e);
             sembrarConversacion(e, c);
             esperarTarea(chat::crearChatSiNoExiste(e.cliente.baseDatos(), c.ana, c.carla, "Beatriz", "bety@ejemplo.com"));
             e.marco()->abrirEncima(std::make_unique<Pantallachats>());
         }},
        {QStringLiteral("chat_busqueda"),
         [](EntornoPantallas& e) {
             sembrarCuentas(e);
             auto p = std::make_unique<PantallaBuscarUsuario>();
             BusquedaUsuarios* b = p->busqueda();
             e.marco()->abrirEncima(std::move(p));
             teclear(b, "be");
         }},
        {QStringLiteral("chat_conversacion"),
         [](EntornoPantallas& e) {
             const Cuentas c = sembrarCuentas(e);
             const std::string id = sembrarConversacion(e, c);
             auto p = std::make_unique<PantallaChat>(id, "Beto Ramírez", "beto@ejemplo.com", c.beto);
             PantallaChat* chat = p.get();
             e.marco()->abrirEncima(std::move(p));
             QTest::qWait(600);
             chat->toggleMenu();
         }},
        {QStringLiteral("chat_cuenta_eliminada"),
         [](EntornoPantallas& e) {
             const Cuentas c = sembrarCuentas(e);
             const std::string id = sembrarConversacion(e, c);
             const std::string prueba = esperarTarea(c.clienteBeto.autenticacion->eliminarUsuario());
             esperarTarea(c.clienteBeto.funcionesCuenta().deleteUser(c.beto, prueba));
             auto p = std::make_unique<PantallaChat>(id, "Usuario no encontrado", "", c.beto);
             PantallaChat* chat = p.get();
             e.marco()->abrirEncima(std::move(p));
             QTest::qWait(600);
             chat->campo()->setPlainText(QStringLiteral("¿Sigues ahí?"));
             esperarTarea(chat->enviarMensaje());
         }},
        {QStringLiteral("chat_selector_dietas"),
         [](EntornoPantallas& e) {
             sembrarCuentas(e);
             const Productor p = sembrarProductor("Rancho El Sauz", true);
             sembrarProductor("Granja La Esperanza", true);
             for (const char* n : {"Vacas en producción", "Vaquillas", "Secas"})
                 esperarTarea(puertosPantallas().isar().crearDietaCompleta(dietaDeMuestra(n, p.id)));
             auto s = std::make_unique<PantallaAddDieta>([](std::optional<std::int64_t>) {});
             PantallaAddDieta* selector = s.get();
             e.marco()->abrirEncima(std::move(s));
             QTest::qWait(300);
             selector->elegirProductor(p);
         }},
        {QStringLiteral("chat_enviar_dieta"),
         [](EntornoPantallas& e) {
             sembrarCuentas(e);
             const UserDietaResult d = dietaDeMuestra("Vacas en producción", 0);
             auto p = std::make_unique<CompartirDieta>(CopiaUserDieta::toCopyFirestore(d.dieta, d.alimentos, d.requerimiento));
             BusquedaUsuarios* b = p->busqueda();
             e.marco()->abrirEncima(std::move(p));
             teclear(b, "b");
         }},
        // Sending cannot be undone: the confirmation opens on "Cancelar", ringed.
        {QStringLiteral("chat_enviar_dieta_confirmacion"),
         [](EntornoPantallas& e) {
             sembrarCuentas(e);
             const UserDietaResult d = dietaDeMuestra("Vacas en producción", 0);
             auto p = std::make_unique<CompartirDieta>(CopiaUserDieta::toCopyFirestore(d.dieta, d.alimentos, d.requerimiento));
             CompartirDieta* pantalla = p.get();
             e.marco()->abrirEncima(std::move(p));
             activarVentana(e);
             teclear(pantalla->busqueda(), "b");
             if (!pantalla->busqueda()->tarjetas().empty()) pantalla->busqueda()->tarjetas()[0]->tocar();
         }},
        {QStringLiteral("importar_dieta"),
         [](EntornoPantallas& e) {
             sembrarCuentas(e);
             sembrarProductor("Rancho El Sauz", true);
             sembrarProductor("Sin uid", false);
             ModeloDieta d;
             d.nombre = "Engorda novillos invierno";
             ServicioContenidoCompartido::Puertos puertos;
             puertos.nube = e.cliente.baseDatos();
             puertos.autenticacion = e.cliente.autenticacion;
             puertos.apertura = e.apertura.get();
             ServicioContenidoCompartido servicio(puertos);
             const std::string codigo = esperarTarea(servicio.compartirDieta(d));
             auto p = std::make_unique<PantallaImportarDieta>();
             PantallaImportarDieta* pantalla = p.get();
             e.marco()->abrirEncima(std::move(p));
             QTest::keyClicks(pantalla->campoCodigo()->edicion(), QString::fromStdString(codigo).toLower());
             esperarTarea(pantalla->buscar());
             pantalla->productores()->setCurrentIndex(0);
         }},
    };
    for (EscenaRender& escena : escenas) escena.anchos = {900};
    // Each scene's classic diet state on its own store; its writes end before the store closes.
    return {QStringLiteral("chat"), std::move(escenas),
            {.antes =
                 [](EntornoPantallas& e) {
                     puertosPantallas().dietaClasica =
                         std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
                 },
             .despues = [](EntornoPantallas&) { esperarTarea(puertosPantallas().dietaClasica->esperarEscrituras()); },
             .esperaMs = 1200}};
}
