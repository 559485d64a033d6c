// The stored text must give back every value exactly, including those JSON cannot hold.
#include "baseDatosLocal/FormatoDocumento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/IdLocal.h"
#include "baseDatosLocal/ErrorBaseDatos.h"

using namespace ralvenix;
using namespace ralvenix::plugins;

namespace {

Valor idaYVuelta(const Valor& v) {
    Mapa m = leerDocumento(escribirDocumento(Mapa{{"v", v}}));
    return *m.buscar("v");
}

bool mismoDecimal(double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

TEST(FormatoDocumento, DecimalesIncluidosLosQueJsonNoAdmite) {
    const double casos[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -0.0, 0.1, 1e300, 5e-324, 5.0};
    for (double d : casos) {
        Valor leido = idaYVuelta(d);
        ASSERT_TRUE(leido.esDecimal()) << d;
        EXPECT_TRUE(mismoDecimal(leido.comoDecimal(), d)) << d;
    }
}

TEST(FormatoDocumento, ValoresQueVuelvenIguales) {
    const Valor casos[] = {
        Valor(5),
        Valor(kEnteroAusente),
        Valor(std::numeric_limits<std::int64_t>::max()),
        Valor(true),
        Valor(),
        Valor("$decimal"),
        Valor("texto con \"comillas\" y ñ"),
        Valor(MarcaTiempo{1700000000, 123456789}),
        Valor(Lista{Valor(1), Valor(std::nan("")), Valor(Lista{Valor(HUGE_VAL)})}),
        // Maps that look like tagged values stay maps.
        Valor(Mapa{{"$decimal", "NaN"}}),
        Valor(Mapa{{"$mapa", Mapa{{"$x", 1}}}}),
        Valor(Mapa{{"a", Mapa{{"$fechaHora", 3}}}, {"b", 2.5}}),
    };
    for (const Valor& v : casos) {
        Valor leido = idaYVuelta(v);
        if (v.esLista()) {  // NaN never equals itself: compare the text
            EXPECT_EQ(escribirDocumento(Mapa{{"v", leido}}), escribirDocumento(Mapa{{"v", v}}));
        } else {
            EXPECT_EQ(leido, v) << v.aTexto();
        }
    }
}

TEST(FormatoDocumento, FechasGuardanElInstanteConMicrosegundosYVuelvenEnUtc) {
    const FechaHora local = FechaHora::local(2024, 2, 29, 23, 59, 58, 123456);
    Valor leido = idaYVuelta(local);
    ASSERT_TRUE(leido.esFechaHora());
    EXPECT_TRUE(leido.comoFechaHora().esUtc());
    EXPECT_EQ(leido.comoFechaHora().microsegundosDesdeEpoca(), local.microsegundosDesdeEpoca());
    EXPECT_EQ(idaYVuelta(FechaHora::utc(1969, 12, 31, 23, 59, 59, 1)), Valor(FechaHora::utc(1969, 12, 31, 23, 59, 59, 1)));
}

TEST(FormatoDocumento, ElIdLocalNoSeGuardaEnElTexto) {
    Mapa m = leerDocumento(escribirDocumento(Mapa{{"id", 7}, {"a", 1}}));
    EXPECT_EQ(m, (Mapa{{"a", 1}}));
}

TEST(FormatoDocumento, RechazaLoQueNoPuedeGuardarOLeer) {
    EXPECT_THROW(escribirDocumento(Mapa{{"f", MarcaTiempoServidor{}}}), ErrorBaseDatos);
    const char* textos[] = {"", "[1]", "{\"a\":", "{\"a\":{\"$decimal\":\"uno\"}}", "{\"a\":{\"$otro\":1}}",
                            "{\"a\":{\"$fechaHora\":\"2024\"}}", "{\"a\":{\"$marcaTiempo\":[1]}}"};
    for (const char* t : textos) EXPECT_THROW(leerDocumento(t), ErrorBaseDatos) << t;
}
