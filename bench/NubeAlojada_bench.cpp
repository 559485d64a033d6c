// The hosted document client on the local Cloud Firestore emulator (run it through
// scripts/emuladores.sh): one commit, how soon a listener on a 1,000-document collection
// hears of a commit, and a query that brings 1,000 documents. The emulator runs on this
// machine: the figures say what the client and the protocol cost, not the network.
#include <benchmark/benchmark.h>

#include <optional>

#include "apoyo/AplicacionBench.h"
#include "apoyo/AvisoAUnaEscucha.h"
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "plugins/nube/EmuladorDocumentos.h"

using namespace ralvenix;
using namespace ralvenix::plugins;

namespace {

// A project of its own on the emulator, with the administrator's access.
struct BancoAlojado {
    std::string emulador, proyecto, coleccion = "databaseAlimentos";
    std::optional<BaseDatosNube> db;

    bool abrir(benchmark::State& estado) {
        bench::aplicacionNucleo();
        const char* e = std::getenv("RALVENIX_EMULADOR_DOCUMENTOS");
        if (!e || !*e) {
            estado.SkipWithError("sin emulador de documentos: scripts/emuladores.sh scripts/bench.sh NubeAlojada_bench");
            return false;
        }
        emulador = e;
        proyecto = plugins::pruebas::proyectoDePrueba();
        db.emplace(std::make_shared<alojado::DocumentosAlojados>(
            std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{proyecto, emulador}),
            std::make_shared<plugins::pruebas::AccesoDueno>()));
        return true;
    }
    ~BancoAlojado() {
        if (db) plugins::pruebas::vaciarProyecto(emulador, proyecto);
    }

    static Mapa documento(int i) {
        return {{"nombre", "Alimento " + std::to_string(i)}, {"kg", i}, {"eliminado", false},
                {"fechaActualizacion", MarcaTiempoServidor{}}};
    }
    void cargarMil() {
        for (int lote = 0; lote < 2; ++lote) {
            LoteEscritura escritura = db->lote();
            for (int i = lote * 500; i < (lote + 1) * 500; ++i)
                escritura.establecer(db->documento(coleccion + "/d" + std::to_string(i)), documento(i));
            ralvenix::pruebas::esperarTarea(escritura.confirmar());
        }
    }
};

void BM_UnCommit(benchmark::State& estado) {
    BancoAlojado banco;
    if (!banco.abrir(estado)) return;
    int n = 0;
    for (auto _ : estado) {
        ++n;
        ralvenix::pruebas::esperarTarea(banco.db->documento(banco.coleccion + "/d" + std::to_string(n % 100))
                                            .establecer(BancoAlojado::documento(n)));
    }
}
BENCHMARK(BM_UnCommit)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the start of a commit to the listener's event, with 1,000 documents listened to.
void BM_AvisoAUnaEscuchaDeMilDocumentos(benchmark::State& estado) {
    BancoAlojado banco;
    if (!banco.abrir(estado)) return;
    banco.cargarMil();
    bench::medirAvisoAUnaEscucha(estado, *banco.db, banco.coleccion, 1'000);
}
BENCHMARK(BM_AvisoAUnaEscuchaDeMilDocumentos)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_ConsultaDeMilDocumentos(benchmark::State& estado) {
    BancoAlojado banco;
    if (!banco.abrir(estado)) return;
    banco.cargarMil();
    const ConsultaNube consulta = banco.db->coleccion(banco.coleccion).donde("eliminado", Operador::igual, false);
    std::size_t encontrados = 0;
    for (auto _ : estado) encontrados = ralvenix::pruebas::esperarTarea(consulta.obtener()).documentos.size();
    estado.counters["documentos"] = static_cast<double>(encontrados);
}
BENCHMARK(BM_ConsultaDeMilDocumentos)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
