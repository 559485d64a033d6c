#pragma once
// How soon a listener on a whole collection hears of a write, on any backend. Each
// iteration updates the next of the documents `<coleccion>/d0` … `d<documentos - 1>` and is
// timed (manual time) from the start of the write to the listener's event; the write is
// then awaited outside the timing. Counters: the worst wait (`peor_ms`) and the size of the
// last snapshot (`documentos`).

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "EscuchaContada.h"  // beside this file
#include "apoyo/EsperarTarea.h"
#include "documentosNube/BaseDatosNube.h"

namespace ralvenix::bench {

inline void medirAvisoAUnaEscucha(benchmark::State& estado, const plugins::BaseDatosNube& db,
                                  const std::string& coleccion, int documentos) {
    const EscuchaContada escucha(db.coleccion(coleccion));
    int n = 0;
    double peor = 0;
    for (auto _ : estado) {
        const int antes = escucha.eventos();
        QElapsedTimer reloj;
        reloj.start();
        // Document k holds kg k, or the value of an earlier turn: n, larger than both, changes it.
        const int i = n++;
        auto escritura = db.documento(coleccion + "/d" + std::to_string(i % documentos)).actualizar({{"kg", n}});
        escucha.esperarTras(antes);
        const double segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
        estado.SetIterationTime(segundos);
        peor = std::max(peor, segundos);
        pruebas::esperarTarea(std::move(escritura));
    }
    estado.counters["peor_ms"] = peor * 1000;
    estado.counters["documentos"] = static_cast<double>(escucha.documentos());
}

}  // namespace ralvenix::bench
