// The local database with the program's biggest loads: opening it and listing 5,000 feeds
// (80 nutrient values each) sorted by name, and storing one diet of 30 lines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

using namespace ralvenix;
using plugins::IEscritura;

namespace {

// Shaped like the program's feed and diet records.
struct Nutriente {
    std::int64_t idComponente = 0;
    double valor = 0;
};

struct Ingrediente {
    std::string uidAlimento;
    double porcentajeBH = 0;
    double costoKg = 0;
};

enum class TipoAlimento { alimento, concentrado };

struct Alimento {
    std::int64_t id = kIdAutomatico;
    std::string uid, nombre, descripcion;
    std::vector<std::string> tipos;
    TipoAlimento tipoAlimento = TipoAlimento::alimento;
    std::vector<Ingrediente> ingredientesConcentrado;
    double precioManualConcentrado = 0;
    bool usarPrecioManualConcentrado = false, eliminado = false, creacionUsuario = false;
    FechaHora fechaActualizacion;
    std::vector<Nutriente> componentesNutricionales;
    bool esConcentrado() const { return tipoAlimento == TipoAlimento::concentrado; }
};

struct LineaDieta {
    std::string uidAlimento;
    double kgBH = 0, costoKg = 0, materiaSecaAlimento = 0;
};

struct Dieta {
    std::int64_t id = kIdAutomatico;
    std::string uid, nombre, descripcion, uidProductor, uidRequerimiento;
    FechaHora fechaActualizacion, fechaCreacion;
    bool eliminado = false;
    std::int64_t numeroAnimales = 0;
    double precioLeche = 0, produccionLeche = 0, pesoVivo = 0;
    std::vector<LineaDieta> ingredientes;
};

const FechaHora kEpoca = FechaHora::utc(1970, 1, 1);

const ColeccionLocal<Alimento>& alimentos() {
    static const EsquemaLocal<Nutriente> nutriente{"ValorComponenteNutricional", {
        campo("idComponente", &Nutriente::idComponente, kEnteroAusente),
        campo("valor", &Nutriente::valor, std::nan("")),
    }};
    static const EsquemaLocal<Ingrediente> ingrediente{"IngredienteConcentrado", {
        campo("costoKg", &Ingrediente::costoKg, 0.0),
        campo("porcentajeBH", &Ingrediente::porcentajeBH, 0.0),
        campo("uidAlimento", &Ingrediente::uidAlimento, ""),
    }};
    static const ColeccionLocal<Alimento> c{"ModeloAlimentoBase", &Alimento::id, IndiceUid::unico, {
        objeto("componentesNutricionales", &Alimento::componentesNutricionales, nutriente),
        campo("creacionUsuario", &Alimento::creacionUsuario, false),
        campo("descripcion", &Alimento::descripcion, ""),
        campo("eliminado", &Alimento::eliminado, false),
        derivado<Alimento>("esConcentrado", &Alimento::esConcentrado, false),
        campo("fechaActualizacion", &Alimento::fechaActualizacion, kEpoca),
        campo("nombre", &Alimento::nombre, ""),
        campo("precioManualConcentrado", &Alimento::precioManualConcentrado, 0.0),
        campo("tipos", &Alimento::tipos, {}),
        campo("uid", &Alimento::uid, ""),
        campo("usarPrecioManualConcentrado", &Alimento::usarPrecioManualConcentrado, false),
        objeto("zIngredientesConcentrado", &Alimento::ingredientesConcentrado, ingrediente),
        enumeracion("zTipoAlimento", &Alimento::tipoAlimento, {TipoAlimento::alimento, TipoAlimento::concentrado},
                    TipoAlimento::alimento),
    }};
    return c;
}

const ColeccionLocal<Dieta>& dietas() {
    static const EsquemaLocal<LineaDieta> linea{"IngredienteDieta", {
        campo("costoKg", &LineaDieta::costoKg, 0.0),
        campo("kgBH", &LineaDieta::kgBH, 0.0),
        campo("materiaSecaAlimento", &LineaDieta::materiaSecaAlimento, 0.0),
        campo("uidAlimento", &LineaDieta::uidAlimento, ""),
    }};
    static const ColeccionLocal<Dieta> c{"ModeloDieta", &Dieta::id, IndiceUid::unico, {
        campo("descripcion", &Dieta::descripcion, ""),
        campo("eliminado", &Dieta::eliminado, false),
        campo("fechaActualizacion", &Dieta::fechaActualizacion, kEpoca),
        campo("fechaCreacion", &Dieta::fechaCreacion, kEpoca),
        objeto("ingredientes", &Dieta::ingredientes, linea),
        campo("nombre", &Dieta::nombre, ""),
        campo("numeroAnimales", &Dieta::numeroAnimales, 0),
        campo("pesoVivo", &Dieta::pesoVivo, 0.0),
        campo("precioLeche", &Dieta::precioLeche, 0.0),
        campo("produccionLeche", &Dieta::produccionLeche, 0.0),
        campo("uid", &Dieta::uid, ""),
        campo("uidProductor", &Dieta::uidProductor, ""),
        campo("uidRequerimiento", &Dieta::uidRequerimiento, ""),
    }};
    return c;
}

Alimento alimento(int i) {
    Alimento a;
    a.uid = "uid-alimento-" + std::to_string(i);
    a.nombre = "Alimento " + std::to_string((i * 7919) % 5000);
    a.descripcion = "Alimento de prueba número " + std::to_string(i);
    a.tipos = {"forraje", "energético"};
    a.eliminado = i % 50 == 0;
    a.creacionUsuario = i % 10 == 0;
    a.fechaActualizacion = FechaHora::utc(2024, 1, 1 + i % 28, 10, 30);
    for (int k = 0; k < 80; ++k)
        a.componentesNutricionales.push_back({k + 1, k % 13 == 0 ? std::nan("") : 0.37 * k + i % 7});
    return a;
}

Dieta dieta() {
    Dieta d;
    d.uid = "dieta-1";
    d.nombre = "Vacas en producción";
    d.descripcion = "Dieta de prueba";
    d.uidProductor = "productor-1";
    d.uidRequerimiento = "requerimiento-1";
    d.fechaActualizacion = d.fechaCreacion = FechaHora::ahoraUtc();
    d.numeroAnimales = 120;
    d.precioLeche = 8.5;
    d.produccionLeche = 32;
    d.pesoVivo = 620;
    for (int k = 0; k < 30; ++k) d.ingredientes.push_back({"uid-alimento-" + std::to_string(k), 1.5 * k, 4.25 + k, 88});
    return d;
}

// A database file holding the 5,000 feeds, made once for the whole program.
struct Preparada {
    std::string carpeta;
    std::string ruta;
    std::vector<plugins::EsquemaColeccion> colecciones{alimentos().esquema(), dietas().esquema()};

    Preparada() {
        carpeta = (std::filesystem::temp_directory_path() / "ralvenix-bench-XXXXXX").string();
        if (!mkdtemp(carpeta.data())) std::abort();
        ruta = carpeta + "/default.sqlite";
        abrir()->escribir([](IEscritura& e) {
            for (int i = 0; i < 5000; ++i) {
                Alimento a = alimento(i);
                alimentos().poner(e, a);
            }
        });
    }
    ~Preparada() { std::filesystem::remove_all(carpeta); }

    std::shared_ptr<plugins::IBaseDatos> abrir() const { return plugins::FabricaBaseDatosSqlite().abrir(ruta, colecciones); }
};

Preparada& preparada() {
    static Preparada p;
    return p;
}

// Every feed as a map document, sorted by name, all held at once.
void BM_AbrirYListarDocumentosPorNombre(benchmark::State& estado) {
    const Preparada& p = preparada();
    for (auto _ : estado) {
        auto bd = p.abrir();
        std::vector<Mapa> lista = bd->buscar("ModeloAlimentoBase", {{}, "nombre"});
        if (lista.size() != 5000) estado.SkipWithError("wrong count");
        benchmark::DoNotOptimize(lista.data());
    }
}
BENCHMARK(BM_AbrirYListarDocumentosPorNombre)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the feed pickers show: the feeds not deleted, as records, sorted by name.
void BM_AbrirYListarAlimentosPorNombre(benchmark::State& estado) {
    const Preparada& p = preparada();
    for (auto _ : estado) {
        auto bd = p.abrir();
        std::vector<Alimento> lista = alimentos().buscar(*bd, {{{"eliminado", false}}, "nombre"});
        if (lista.size() != 4900) estado.SkipWithError("wrong count");
        benchmark::DoNotOptimize(lista.data());
    }
}
BENCHMARK(BM_AbrirYListarAlimentosPorNombre)->Unit(benchmark::kMillisecond)->UseRealTime();

// A diet saved after an edit: one synchronous transaction replacing the stored record.
void BM_GuardarDietaDe30Lineas(benchmark::State& estado) {
    auto bd = preparada().abrir();
    bd->escribir([](IEscritura& e) { dietas().vaciar(e); });
    Dieta d = dieta();
    for (auto _ : estado) {
        bd->escribir([&](IEscritura& e) { dietas().poner(e, d); });
    }
}
BENCHMARK(BM_GuardarDietaDe30Lineas)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
