// The shared feeds' pager on the embedded backend with 5,000 full shared feeds (every
// catalogue nutrient): the first page, a prefix-search page and the page after a cursor.
// Target: under 100 ms each.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceAlimentos.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/ClienteEmbebido.h"

using namespace ralvenix;
using namespace ralvenix::plugins;

namespace {

constexpr int kAlimentos = 5000;

// One backend with the shared catalogue written by an administrator, made once.
struct Catalogo {
    QTemporaryDir carpeta;
    std::shared_ptr<embebido::BackendEmbebido> backend;
    ClienteNube cliente;

    Catalogo() {
        bench::aplicacionNucleo();
        embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath("nube.sqlite").toStdString();
        o.costeHash = embebido::CosteHash::minimo();
        backend = embebido::BackendEmbebido::abrir(o);
        cliente = esperarTarea(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
        esperarTarea(cliente.funcionesCuenta().createUser("admin@ejemplo.com", "secreto", "Admin", "1", "Bovino"));
        const UsuarioNube u = esperarTarea(cliente.autenticacion->iniciarSesion("admin@ejemplo.com", "secreto"));
        esperarTarea(backend->asignarTipoUsuario(u.uid, "admin"));
        const BaseDatosNube db = cliente.baseDatos();
        const char* raices[] = {"Maíz", "Heno", "Ensilaje", "Pasta", "Sorgo", "Salvado", "Melaza", "Rastrojo"};
        for (int inicio = 0; inicio < kAlimentos; inicio += 500) {
            LoteEscritura lote = db.lote();
            for (int i = inicio; i < inicio + 500; ++i) {
                ModeloAlimentoBase a;
                a.uid = "a" + std::to_string(i);
                a.nombre = std::string(raices[i % 8]) + " " + std::to_string(i);
                a.tipos = {"grano", "energia"};
                a.eliminado = i % 50 == 0;
                for (const auto& fila : CatalogoComponentesNutricionales::lista())
                    a.componentesNutricionales.push_back({fila.id, 1.0 + i % 7});
                Mapa m = a.toMap();
                m.poner("fechaActualizacion", MarcaTiempoServidor{});
                lote.establecer(db.documento("databaseAlimentos/" + a.uid), std::move(m));
            }
            esperarTarea(lote.confirmar());
        }
    }
};

Catalogo& catalogo() {
    static Catalogo c;
    return c;
}

void BM_PrimeraPagina(benchmark::State& estado) {
    Catalogo& c = catalogo();
    for (auto _ : estado) {
        auto p = std::make_shared<FirestoreServiceAlimentos>(c.cliente.baseDatos());
        esperarTarea(p->fetchNext20());
        benchmark::DoNotOptimize(p->items().size());
    }
}
BENCHMARK(BM_PrimeraPagina)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaginaDeBusquedaPorPrefijo(benchmark::State& estado) {
    Catalogo& c = catalogo();
    for (auto _ : estado) {
        auto p = std::make_shared<FirestoreServiceAlimentos>(c.cliente.baseDatos());
        esperarTarea(p->fetchNext20(std::string("sorgo 1")));
        benchmark::DoNotOptimize(p->items().size());
    }
}
BENCHMARK(BM_PaginaDeBusquedaPorPrefijo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaginaTrasElCursor(benchmark::State& estado) {
    Catalogo& c = catalogo();
    for (auto _ : estado) {
        estado.PauseTiming();
        auto p = std::make_shared<FirestoreServiceAlimentos>(c.cliente.baseDatos());
        esperarTarea(p->fetchNext20());
        estado.ResumeTiming();
        esperarTarea(p->fetchNext20());
        benchmark::DoNotOptimize(p->items().size());
    }
}
BENCHMARK(BM_PaginaTrasElCursor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
