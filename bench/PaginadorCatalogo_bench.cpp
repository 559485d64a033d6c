// The shared feeds' pager on the embedded backend with 5,000 full shared feeds (every
// catalogue nutrient): the first page, a prefix-search page and the page after a cursor.
// Target: under 100 ms each.
#include <benchmark/benchmark.h>

#include <memory>

#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceAlimentos.h"
#include "apoyo/CatalogoAlimentosBench.h"

using namespace ralvenix;
using namespace ralvenix::plugins;
using ralvenix::pruebas::esperarTarea;

namespace {

// Made once, on first use.
bench::CatalogoAlimentosBench& catalogo() {
    static bench::CatalogoAlimentosBench c(5000);
    return c;
}

void BM_PrimeraPagina(benchmark::State& estado) {
    bench::CatalogoAlimentosBench& c = catalogo();
    for (auto _ : estado) {
        auto p = std::make_shared<FirestoreServiceAlimentos>(c.cliente.baseDatos());
        esperarTarea(p->fetchNext20());
        benchmark::DoNotOptimize(p->items().size());
    }
}
BENCHMARK(BM_PrimeraPagina)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaginaDeBusquedaPorPrefijo(benchmark::State& estado) {
    bench::CatalogoAlimentosBench& c = catalogo();
    for (auto _ : estado) {
        auto p = std::make_shared<FirestoreServiceAlimentos>(c.cliente.baseDatos());
        esperarTarea(p->fetchNext20(std::string("sorgo 1")));
        benchmark::DoNotOptimize(p->items().size());
    }
}
BENCHMARK(BM_PaginaDeBusquedaPorPrefijo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaginaTrasElCursor(benchmark::State& estado) {
    bench::CatalogoAlimentosBench& c = catalogo();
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
