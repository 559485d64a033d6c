#include "ModelosFirebase/CambioTipos.h"

#include <gtest/gtest.h>

using namespace ralvenix;

namespace {

// A date that falls back to "now" lies between the two clock readings around the call.
void esperarAhoraLocal(const Valor& valor) {
    auto antes = FechaHora::ahora();
    FechaHora leida = CambioTipos::dynamicToDate(valor);
    auto despues = FechaHora::ahora();
    EXPECT_FALSE(leida.esUtc());
    EXPECT_GE(leida.microsegundosDesdeEpoca(), antes.microsegundosDesdeEpoca());
    EXPECT_LE(leida.microsegundosDesdeEpoca(), despues.microsegundosDesdeEpoca());
}

TEST(CambioTipos, LoQueNoEsFechaDaLaHoraLocalActual) {
    const Valor casos[] = {
        Valor(),
        Valor("ayer"),
        Valor(""),
        Valor(true),
        Valor(Lista{"2024-05-01"}),
        Valor(Mapa{{"seconds", 1}}),
        Valor(MarcaTiempoServidor{}),
        Valor(MarcaTiempo{999'999'999'999'999, 0}),  // far beyond the year 9999
        Valor(MarcaTiempo{0, -1}),
        Valor(MarcaTiempo{0, 1'000'000'000}),
        Valor("2024-13-01"),
        // Dates the cloud cannot hold as timestamps (years 1 to 9999) count as unreadable.
        Valor("-000001-01-01"),
        Valor("+010000-01-01T00:00:00Z"),
    };
    for (const auto& v : casos) {
        SCOPED_TRACE(v.aTexto());
        esperarAhoraLocal(v);
    }
}

TEST(CambioTipos, FechasLeidas) {
    struct Caso {
        Valor valor;
        FechaHora esperada;
    };
    const FechaHora instante = FechaHora::utc(2024, 5, 1, 10, 0, 0, 123456);
    const Caso casos[] = {
        {Valor(instante), instante},
        {Valor(FechaHora::local(2020, 2, 29, 23, 59, 59)), FechaHora::local(2020, 2, 29, 23, 59, 59)},
        {Valor(CambioTipos::dateToTimestamp(instante)), instante.aLocal()},
        {Valor("2024-05-01T10:00:00.123456Z"), instante},
        {Valor("2024-05-01 10:00:00.000"), FechaHora::local(2024, 5, 1, 10)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor.aTexto());
        FechaHora leida = CambioTipos::dynamicToDate(c.valor);
        EXPECT_EQ(leida, c.esperada);  // instant and zone alike
    }
}

TEST(CambioTipos, MarcaDeTiempoIdaYVueltaAlMicrosegundo) {
    for (auto f : {FechaHora::utc(1969, 12, 31, 23, 59, 59, 999999), FechaHora::ahora(), FechaHora::utc(1, 1, 1),
                   FechaHora::utc(9999, 12, 31, 23, 59, 59, 999999)}) {
        MarcaTiempo m = CambioTipos::dateToTimestamp(f);
        EXPECT_TRUE(m.aFechaHora().mismoInstante(f));
        EXPECT_TRUE(CambioTipos::dynamicToDate(Valor(m)).mismoInstante(f));
    }
}

}  // namespace
