// A conversation of 10,000 messages on the embedded backend, one in ten a classic diet of
// 30 lines (some 600 numbers): opening it to the newest 20 painted; an older page of 20
// fetched and inserted, and the UI thread's part of it (the insertion and the relayout);
// a scroll step repainted; a message from the other account shown after its commit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

#include "UI/apoyo/VentanaPrueba.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "pantallas/PantallaChat/ModeloMensajes.h"
#include "pantallas/PantallaChat/PantallaChat.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/Compartir/ChatsNube.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

constexpr int kMensajes = 10'000;

void esperarChat(const std::function<bool()>& listo) {
    while (!listo()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

Mapa dietaDeTreintaLineas() {
    UserDieta d;
    d.nombre = "Vacas en producción";
    d.tipo = "GL";
    d.fechaMod = FechaHora::local(2025, 1, 1);
    std::vector<AlimentosDietas> lineas;
    for (int i = 0; i < 30; ++i) {
        AlimentosDietas l;
        l.nombre = "Alimento " + std::to_string(i);
        l.BH_kg = 1 + i % 7;
        l.MS = 30 + i;
        l.PC = 8 + i;
        lineas.push_back(l);
    }
    RequerimentsDietas r(kIdAutomatico);
    r.nombre = "Lactancia";
    return CopiaUserDieta::toCopyFirestore(d, lineas, r);
}

// One backend for the whole run: ana signed in on the screens, beto on a client of his own,
// their chat seeded once.
struct ChatGrande {
    EntornoPantallas e;
    plugins::ClienteNube beto;
    std::string ana, uidBeto, idChat;

    ChatGrande() {
        e.crearCuenta("jefa@ejemplo.com", "Clave123", "Jefa");
        e.crearCuenta("beto@ejemplo.com", "Clave123", "Beto");
        e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
        beto = esperarTarea(plugins::crearClienteEmbebido(e.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        uidBeto = esperarTarea(beto.autenticacion->iniciarSesion("beto@ejemplo.com", "Clave123")).uid;
        ana = e.entrarComo("ana@ejemplo.com", "Clave123");
        idChat = esperarTarea(chat::crearChatSiNoExiste(beto.baseDatos(), uidBeto, ana, "Ana", "ana@ejemplo.com")).idChat;
        const Mapa dieta = dietaDeTreintaLineas();
        const auto db = beto.baseDatos();
        for (int inicio = 0; inicio < kMensajes; inicio += 250) {
            auto lote = db.lote();
            for (int i = inicio; i < inicio + 250; ++i) {
                const auto ref = db.coleccion(chat::rutaMensajes(idChat)).documento();
                lote.crear(ref, i % 10 == 0 ? chat::mensajeDieta(dieta, uidBeto, ana)
                                            : chat::mensajeTexto("Mensaje " + std::to_string(i), uidBeto, ana));
            }
            esperarTarea(lote.confirmar());
        }
    }

    PantallaChat* abrir() {
        auto p = std::make_unique<PantallaChat>(idChat, "Beto", "beto@ejemplo.com", uidBeto);
        PantallaChat* r = p.get();
        e.marco()->abrirEncima(std::move(p));
        return r;
    }
};

ChatGrande& chatGrande() {
    bench::aplicacionGrafica();
    static ChatGrande* c = new ChatGrande;
    return *c;
}

void BM_AbrirChatPrimeros20Pintados(benchmark::State& estado) {
    ChatGrande& c = chatGrande();
    for (auto _ : estado) {
        PantallaChat* p = c.abrir();
        esperarChat([&] { return p->modelo()->rowCount() == 21; });
        p->lista()->viewport()->repaint();
        estado.PauseTiming();
        c.e.marco()->cerrar(p);
        VentanaPrueba::procesar();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirChatPrimeros20Pintados)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaAnteriorTraidaEInsertada(benchmark::State& estado) {
    ChatGrande& c = chatGrande();
    PantallaChat* p = c.abrir();
    esperarChat([&] { return p->modelo()->rowCount() == 21; });
    for (auto _ : estado) esperarTarea(p->cargarMasMensajes());
    estado.counters["filas"] = p->modelo()->rowCount();
    c.e.marco()->cerrar(p);
}
BENCHMARK(BM_PaginaAnteriorTraidaEInsertada)->Unit(benchmark::kMillisecond)->Iterations(100);

// The UI thread's share of an older page: the rows inserted and laid out, with the rows in
// view kept in place (the fetch itself runs on the backend's thread).
void BM_PaginaAnteriorSoloInsercion(benchmark::State& estado) {
    ChatGrande& c = chatGrande();
    PantallaChat* p = c.abrir();
    esperarChat([&] { return p->modelo()->rowCount() == 21; });
    ModeloMensajes* m = p->modelo();
    for (auto _ : estado) {
        estado.PauseTiming();
        const plugins::InstantaneaDocumento ultimo = *m->pagina().ultimoDocumento();
        const auto pagina =
            esperarTarea(chat::consultaPaginaAnterior(c.beto.baseDatos(), c.idChat, ultimo).obtener()).documentos;
        m->empezarPaginaAnterior();
        QScrollBar* barra = p->lista()->verticalScrollBar();
        const int desdeAbajo = barra->maximum() - barra->value();
        estado.ResumeTiming();
        m->tomarPaginaAnterior(pagina);
        p->lista()->doItemsLayout();
        barra->setValue(barra->maximum() - desdeAbajo);
        p->lista()->viewport()->repaint();
    }
    c.e.marco()->cerrar(p);
}
BENCHMARK(BM_PaginaAnteriorSoloInsercion)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_DesplazarUnPaso(benchmark::State& estado) {
    ChatGrande& c = chatGrande();
    PantallaChat* p = c.abrir();
    esperarChat([&] { return p->modelo()->rowCount() == 21; });
    for (int i = 0; i < 10; ++i) esperarTarea(p->cargarMasMensajes());
    QScrollBar* barra = p->lista()->verticalScrollBar();
    int sentido = -1;
    for (auto _ : estado) {
        if (barra->value() < 400) sentido = 1;
        if (barra->value() > barra->maximum() - 400) sentido = -1;
        barra->setValue(barra->value() + sentido * 120);
        p->lista()->viewport()->repaint();
    }
    c.e.marco()->cerrar(p);
}
BENCHMARK(BM_DesplazarUnPaso)->Unit(benchmark::kMillisecond);

void BM_MensajeNuevoVisto(benchmark::State& estado) {
    ChatGrande& c = chatGrande();
    PantallaChat* p = c.abrir();
    esperarChat([&] { return p->modelo()->rowCount() == 21; });
    int n = 0;
    for (auto _ : estado) {
        const int filas = p->modelo()->rowCount();
        esperarTarea(chat::enviarMensaje(c.beto.baseDatos(), c.idChat,
                                         chat::mensajeTexto("Nuevo " + std::to_string(n++), c.uidBeto, c.ana)));
        esperarChat([&] { return p->modelo()->rowCount() > filas; });
        p->lista()->viewport()->repaint();
    }
    c.e.marco()->cerrar(p);
}
BENCHMARK(BM_MensajeNuevoVisto)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
