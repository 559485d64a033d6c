// The embedded cloud backend: writing many small documents, how soon a listener on a
// 1,000-document collection hears of a commit (target: within 20 ms), and the costs that
// must not grow with a 50,000-document collection: a write while one listener follows the
// collection, and a limit-10 ordered query (targets: under 5 ms each); and one edit of a
// full shared feed among 5,000, which writes every order key the feed carries.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/AvisoAUnaEscucha.h"
#include "apoyo/CatalogoAlimentosBench.h"
#include "apoyo/EscuchaContada.h"
#include "apoyo/EsperarTarea.h"

using namespace ralvenix;
using namespace ralvenix::plugins;
using ralvenix::pruebas::esperarTarea;

namespace {

// One backend in a temporary folder with one signed-in client.
struct Banco {
    QTemporaryDir carpeta;
    std::shared_ptr<embebido::BackendEmbebido> backend;
    ClienteNube cliente;
    std::string coleccion;

    Banco() {
        bench::aplicacionNucleo();
        embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath("nube.sqlite").toStdString();
        o.costeHash = embebido::CosteHash::minimo();
        backend = embebido::BackendEmbebido::abrir(o);
        cliente = esperarTarea(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
        const FuncionesCuenta f = cliente.funcionesCuenta();
        esperarTarea(f.createUser("banco@ejemplo.com", "secreto", "Banco", "1", "Bovino"));
        const UsuarioNube u = esperarTarea(cliente.autenticacion->iniciarSesion("banco@ejemplo.com", "secreto"));
        coleccion = "user/" + u.uid + "/datosSincronizados/dietas/registros";
    }

    Mapa documento(int i) const {
        return {{"nombre", "Dieta " + std::to_string(i)}, {"kg", i}, {"eliminado", false},
                {"fechaActualizacion", MarcaTiempoServidor{}}};
    }
};

void BM_EscribirDiezMilDocumentos(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Banco banco;
        const BaseDatosNube db = banco.cliente.baseDatos();
        estado.ResumeTiming();
        for (int i = 0; i < 10'000; ++i)
            esperarTarea(db.documento(banco.coleccion + "/d" + std::to_string(i)).establecer(banco.documento(i)));
    }
    estado.counters["documentos/s"] = benchmark::Counter(10'000.0 * estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EscribirDiezMilDocumentos)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EscribirDiezMilDocumentosEnLotes(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Banco banco;
        const BaseDatosNube db = banco.cliente.baseDatos();
        estado.ResumeTiming();
        for (int lote = 0; lote < 20; ++lote) {
            LoteEscritura escritura = db.lote();
            for (int i = lote * 500; i < (lote + 1) * 500; ++i)
                escritura.establecer(db.documento(banco.coleccion + "/d" + std::to_string(i)), banco.documento(i));
            esperarTarea(escritura.confirmar());
        }
    }
    estado.counters["documentos/s"] = benchmark::Counter(10'000.0 * estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EscribirDiezMilDocumentosEnLotes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the start of a write to the listener's event, with 1,000 documents listened to.
void BM_AvisoAUnaEscuchaDeMilDocumentos(benchmark::State& estado) {
    Banco banco;
    const BaseDatosNube db = banco.cliente.baseDatos();
    LoteEscritura carga = db.lote();
    for (int i = 0; i < 1'000; ++i) carga.establecer(db.documento(banco.coleccion + "/d" + std::to_string(i)), banco.documento(i));
    esperarTarea(carga.confirmar());
    bench::medirAvisoAUnaEscucha(estado, db, banco.coleccion, 1'000);
}
BENCHMARK(BM_AvisoAUnaEscuchaDeMilDocumentos)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// A collection of 50,000 documents written in batches, each batch with its own commit time.
void cargarCincuentaMil(Banco& banco, const BaseDatosNube& db) {
    for (int lote = 0; lote < 100; ++lote) {
        LoteEscritura escritura = db.lote();
        for (int i = lote * 500; i < (lote + 1) * 500; ++i)
            escritura.establecer(db.documento(banco.coleccion + "/d" + std::to_string(i)), banco.documento(i));
        esperarTarea(escritura.confirmar());
    }
}

// One write, from its start to its completion, while a listener follows the collection.
void BM_EscrituraConEscuchaEnCincuentaMil(benchmark::State& estado) {
    Banco banco;
    const BaseDatosNube db = banco.cliente.baseDatos();
    cargarCincuentaMil(banco, db);
    const bench::EscuchaContada escucha(db.coleccion(banco.coleccion));
    int n = 0;
    for (auto _ : estado) esperarTarea(db.documento(banco.coleccion + "/d" + std::to_string(n++ * 7 % 50'000)).actualizar({{"kg", n}}));
}
BENCHMARK(BM_EscrituraConEscuchaEnCincuentaMil)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// The ten most recently changed documents of 50,000.
void BM_ConsultaOrdenadaDeDiezEnCincuentaMil(benchmark::State& estado) {
    Banco banco;
    const BaseDatosNube db = banco.cliente.baseDatos();
    cargarCincuentaMil(banco, db);
    const ConsultaNube consulta = db.coleccion(banco.coleccion).ordenarPor("fechaActualizacion", true).limitar(10);
    std::size_t encontrados = 0;
    for (auto _ : estado) encontrados = esperarTarea(consulta.obtener()).documentos.size();
    estado.counters["documentos"] = static_cast<double>(encontrados);
}
BENCHMARK(BM_ConsultaOrdenadaDeDiezEnCincuentaMil)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// One edit of a full shared feed in a catalogue of 5,000 (the feed editor's write of the
// whole map, its name changed), so that its name, lower-case name and change-date keys are
// all written again.
void BM_EdicionDeUnAlimentoEnCincoMil(benchmark::State& estado) {
    static bench::CatalogoAlimentosBench catalogo(5000);  // once, across repetitions too
    const BaseDatosNube db = catalogo.cliente.baseDatos();
    static int n = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const int i = n * 7 % 5000;
        ModeloAlimentoBase a = bench::CatalogoAlimentosBench::alimento(i);
        a.nombre += " editado " + std::to_string(n++);
        Mapa datos = bench::CatalogoAlimentosBench::documento(std::move(a));
        estado.ResumeTiming();
        esperarTarea(db.documento(bench::CatalogoAlimentosBench::ruta(i)).actualizar(std::move(datos)));
    }
}
BENCHMARK(BM_EdicionDeUnAlimentoEnCincoMil)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
