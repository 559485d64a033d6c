// Benchmark main: a run prints its table and nothing else. What the measured code writes to
// the console (std::cout, std::cerr, Qt's messages) is dropped; the table and its header go
// to the real standard output and error.
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::ostream salida(std::cout.rdbuf());
    std::ostream errores(std::cerr.rdbuf());
    std::ofstream nada("/dev/null");
    std::cout.rdbuf(nada.rdbuf());
    std::cerr.rdbuf(nada.rdbuf());
    std::clog.rdbuf(nada.rdbuf());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    benchmark::ConsoleReporter tabla;
    tabla.SetOutputStream(&salida);
    tabla.SetErrorStream(&errores);
    benchmark::RunSpecifiedBenchmarks(&tabla);
    benchmark::Shutdown();
    std::cout.rdbuf(salida.rdbuf());
    std::cerr.rdbuf(errores.rdbuf());
    std::clog.rdbuf(errores.rdbuf());
    return 0;
}
