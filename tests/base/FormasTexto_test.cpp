/*
 * Pins down the text written for numbers, amounts and dates, and the strict readers that turn text
 * back into values. Tables give the exact text for edge values, while two random loops compare
 * many more values with std::to_chars and snprintf. Those loops skip values for which the
 * comparison would not hold, and count the rest so that a test cannot pass by skipping nearly
 * everything. Readers must throw ErrorFormato on bad text, and round trips tie them to the
 * writers.
 */
#include "base/FormasTexto.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace ralvenix;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(TextoNumero, FormasDeLaTabla) {
    // Plain notation holds from 0.000001 up to just below 1e21; outside that range an exponent is
    // used. A whole number in plain notation ends in ".0", and negative zero keeps its sign.
    // Digits are those needed to read the same double back, so 433 * 0.025 shows its rounding
    // error instead of 10.825.
    struct Caso {
        double valor;
        const char* texto;
    } casos[] = {
        {1.0, "1.0"},          {0.0, "0.0"},
        {-0.0, "-0.0"},        {12.5, "12.5"},
        {0.1, "0.1"},          {-3.0, "-3.0"},
        {433 * 0.025, "10.825000000000001"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},       {1.5e22, "1.5e+22"},
        {123456789012345680000.0, "123456789012345680000.0"},
        {0.000001, "0.000001"}, {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},    {-2.5e-10, "-2.5e-10"},
        {kNaN, "NaN"},         {kInf, "Infinity"},
        {-kInf, "-Infinity"},  {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {1234.5678, "1234.5678"}, {-0.00012345, "-0.00012345"}, {-1e21, "-1e+21"},
        // Whole numbers up to 2^53 are their own digits; above, the shortest digits pad with zeros.
        {9007199254740991.0, "9007199254740991.0"}, {-9007199254740991.0, "-9007199254740991.0"},
        {9007199254740992.0, "9007199254740992.0"}, {1152921504606846976.0, "1152921504606847000.0"},
        {50.0, "50.0"}, {-7.0, "-7.0"}, {4503599627370495.5, "4503599627370495.5"},
    };
    for (const auto& c : casos) EXPECT_EQ(textoNumero(c.valor), c.texto) << c.texto;
}

TEST(TextoNumero, VuelveAlMismoValor) {
    // 9007199254740993 is 2^53 + 1, which no double can hold: the literal is already
    // 9007199254740992 before it is written.
    for (double v : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-5, 9007199254740993.0, 1e-6, 123.456e-9})
        EXPECT_EQ(parseDecimalEstricto(textoNumero(v)), v);
}

// The digits of a decimal's text are the shortest ones the standard library finds for it
// (the same digits, not only as many), and the text reads back as the value: for amounts of a
// few decimals, as most stored ones are, and for values of every magnitude and precision.
TEST(TextoNumero, LasCifrasSonLasMasCortasDeLaBibliotecaYVuelvenAlValor) {
    // Keeps only the significant digits, without sign, point, exponent or leading zeros:
    // "-0.00012345" gives "12345" and "1.5e-7" gives "15". Zeros at the end stay, so 100.0 would
    // give "1000" against "1" from the scientific form; the loop below therefore leaves whole
    // numbers out.
    const auto cifrasDelTexto = [](const std::string& t) {
        std::string c;
        for (char ch : t.substr(0, t.find('e')))
            if (ch >= '0' && ch <= '9' && !(c.empty() && ch == '0')) c += ch;
        return c;
    };
    const auto cifrasMasCortas = [&](double v) {
        char b[64];
        // Without a precision to_chars writes the shortest digits that read back as the value. It
        // adds no terminating zero, so the string is built up to `r.ptr`.
        const auto r = std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::scientific);
        return cifrasDelTexto(std::string(b, r.ptr));
    };
    // The fixed seed repeats the same run with the same standard library. Another library may draw
    // other values, because the standard does not fix how distributions compute theirs.
    std::mt19937_64 azar(49);
    std::uniform_int_distribution<std::int64_t> entero(1, 2'000'000'000);
    std::uniform_int_distribution<int> decimales(1, 9);
    std::uniform_int_distribution<int> exponente(-25, 60);
    std::uniform_real_distribution<double> mantisa(1.0, 2.0);
    int comparados = 0;
    for (int i = 0; i < 200000; ++i) {
        // Odd turns give amounts with up to nine decimals, even turns a random mantissa at a scale
        // from 2^-25 to 2^60.
        double v = i % 2 ? static_cast<double>(entero(azar)) / std::pow(10.0, decimales(azar))
                         : std::ldexp(mantisa(azar), exponente(azar));
        if (i % 3 == 0) v = -v;
        if (std::trunc(v) == v) continue;  // whole numbers have a table of their own
        const std::string texto = textoNumero(v);
        ASSERT_EQ(parseDecimalEstricto(texto), v) << texto;
        ASSERT_EQ(cifrasDelTexto(texto), cifrasMasCortas(v)) << texto;
        ++comparados;
    }
    // From 2^52 up every double is whole, so 9 of the 86 exponents yield nothing to compare. The
    // limit leaves room for that.
    EXPECT_GT(comparados, 150000);
}

// Blanks around the number are accepted, and so is a missing digit on one side of the point. A
// value too large for a double becomes infinity instead of an error.
TEST(ParseDecimalEstricto, Acepta) {
    struct Caso {
        const char* texto;
        double valor;
    } casos[] = {
        {"1", 1.0},      {" 2.5 ", 2.5}, {"-3", -3.0},   {"+4.0", 4.0}, {".5", 0.5}, {"5.", 5.0},
        {"1e3", 1000.0}, {"1E-2", 0.01}, {"\t7\n", 7.0}, {"-0", -0.0},  {"1e400", kInf},
    };
    for (const auto& c : casos) EXPECT_EQ(parseDecimalEstricto(c.texto), c.valor) << c.texto;
    // NaN differs from itself, so EXPECT_EQ could not check it. In the same way -0.0 equals 0.0,
    // and only signbit shows that the sign was read.
    EXPECT_TRUE(std::isnan(parseDecimalEstricto("NaN")));
    EXPECT_EQ(parseDecimalEstricto("Infinity"), kInf);
    EXPECT_EQ(parseDecimalEstricto("-Infinity"), -kInf);
    EXPECT_TRUE(std::signbit(parseDecimalEstricto("-0.0")));
}

// Several of these are accepted by strtod, such as "0x10", "nan" and "inf", so it cannot stand in
// for the reader unguarded. esDecimal must agree with the parser on each text.
TEST(ParseDecimalEstricto, Rechaza) {
    for (const char* t : {"", " ", "2,5", "abc", "1e", "1.2.3", "--1", "+", ".", "0x10", "nan", "inf", "1 2", "e5"}) {
        EXPECT_THROW(parseDecimalEstricto(t), ErrorFormato) << '"' << t << '"';
        EXPECT_FALSE(esDecimal(t)) << t;
    }
}

// The sign goes before "0x", and both ends of the 64-bit range are read. One past the maximum
// throws instead of wrapping around. "50.0" and "1e3" are refused although their values are whole.
TEST(ParseEnteroEstricto, AceptaYRechaza) {
    EXPECT_EQ(parseEnteroEstricto("50"), 50);
    EXPECT_EQ(parseEnteroEstricto(" -7 "), -7);
    EXPECT_EQ(parseEnteroEstricto("+8"), 8);
    EXPECT_EQ(parseEnteroEstricto("0x1F"), 31);
    EXPECT_EQ(parseEnteroEstricto("-0x10"), -16);
    EXPECT_EQ(parseEnteroEstricto("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parseEnteroEstricto("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    for (const char* t : {"50.0", "", "1e3", "abc", "0x", "9223372036854775808", "- 5", "--5", "0xG", "5 5"})
        EXPECT_THROW(parseEnteroEstricto(t), ErrorFormato) << '"' << t << '"';
}

TEST(TextoDecimalesFijos, MitadesSeAlejanDelCero) {
    // Rounding looks at the exact binary value, not at the decimal as typed: 1.0625 is a true half
    // and becomes 1.063, while 9.995 is stored slightly below and becomes 9.99. A negative value
    // that rounds to zero keeps its sign. NaN, the infinities and 1e21 come out as textoNumero
    // writes them, whatever the places asked for.
    struct Caso {
        double valor;
        int decimales;
        const char* texto;
    } casos[] = {
        {1.0625, 3, "1.063"},  {-1.0625, 3, "-1.063"}, {2.5, 0, "3"},      {0.125, 2, "0.13"},
        {1.005, 2, "1.00"},  // 1.005 is really 1.00499999999999989…
        {-0.0, 2, "-0.00"},    {-0.001, 2, "-0.00"},   {0.0, 2, "0.00"},   {9.995, 2, "9.99"},
        {99.9999, 2, "100.00"}, {12.0, 1, "12.0"},     {kNaN, 2, "NaN"},   {kInf, 2, "Infinity"},
        {-kInf, 2, "-Infinity"}, {1e21, 2, "1e+21"},   {0.5, 3, "0.500"},
        // Exact halves at more places, and one whose doubled hundredfold (an odd integer
        // above 2^53) has no exact double.
        {0.375, 2, "0.38"}, {-2.5, 0, "-3"}, {1234.5, 0, "1235"}, {0.0625, 3, "0.063"}, {2.25, 1, "2.3"},
        {562949953421312.125, 2, "562949953421312.13"}, {1e-300, 2, "0.00"}, {0.3, 2, "0.30"},
        // Fewer digits than places, a carry into a new digit, the largest values of the
        // whole-number path and the first past it.
        {0.05, 2, "0.05"}, {0.004, 2, "0.00"}, {0.006, 3, "0.006"}, {0.2499, 0, "0"}, {0.75, 0, "1"},
        {9.9999999, 6, "10.000000"}, {22517998136852.47, 2, "22517998136852.47"},
        {22517998136852.49, 2, "22517998136852.49"}, {2251799813685248.0, 0, "2251799813685248"},
        {1e15 + 0.5, 1, "1000000000000000.5"}, {123456789.123456789, 15, "123456789.123456791043282"},
    };
    for (const auto& c : casos) EXPECT_EQ(textoDecimalesFijos(c.valor, c.decimales), c.texto) << c.texto;
}

// Away from exact halves the text is the correctly rounded one that the C library prints.
TEST(TextoDecimalesFijos, FueraDeLasMitadesComoLaBibliotecaDeC) {
    std::mt19937_64 azar(20261216);
    std::uniform_int_distribution<int> exponente(-20, 60);
    std::uniform_int_distribution<int> decimales(0, 6);
    std::uniform_real_distribution<double> mantisa(1.0, 2.0);
    int comparados = 0;
    for (int i = 0; i < 5000; ++i) {
        const double valor = std::ldexp(mantisa(azar), exponente(azar)) * (i % 2 ? -1 : 1);
        const int d = decimales(azar);
        // Every double from 2^-20 up has at most 72 fractional digits: 90 places are exact.
        std::string exacto(512, '\0');
        // snprintf returns the length without the terminating zero, and resizing to it cuts off
        // the unused rest of the buffer.
        exacto.resize(static_cast<std::size_t>(std::snprintf(exacto.data(), exacto.size(), "%.*f", d + 90, valor)));
        // `resto` holds the digits beyond place `d`. It is an exact half when it is a 5 followed
        // only by zeros; a C library that rounds ties to even would print 0.125 as 0.12, where the
        // table above wants 0.13, so such values are skipped.
        const std::string resto = exacto.substr(exacto.find('.') + 1 + static_cast<std::size_t>(d));
        if (resto.find_first_not_of('0', 1) == std::string::npos && resto[0] == '5') continue;  // an exact half
        std::string esperado(512, '\0');
        esperado.resize(static_cast<std::size_t>(std::snprintf(esperado.data(), esperado.size(), "%.*f", d, valor)));
        if (std::fabs(valor) >= 1e21) esperado = textoNumero(valor);
        ASSERT_EQ(textoDecimalesFijos(valor, d), esperado) << exacto << " a " << d;
        ++comparados;
    }
    EXPECT_GT(comparados, 4750);
}

// The minus sign goes before the "$". Rounding comes before grouping: 999.999 becomes 1000.00 and
// so gains a comma. NaN stands without the currency sign, but infinity keeps it.
TEST(TextoMoneda, Formas) {
    EXPECT_EQ(textoMoneda(1234.5), "$1,234.50");
    EXPECT_EQ(textoMoneda(-12.0), "-$12.00");
    EXPECT_EQ(textoMoneda(0.0), "$0.00");
    EXPECT_EQ(textoMoneda(1234567.125), "$1,234,567.13");
    EXPECT_EQ(textoMoneda(999.999), "$1,000.00");
    EXPECT_EQ(textoMoneda(kNaN), "NaN");
    EXPECT_EQ(textoMoneda(kInf), "$∞");
    EXPECT_EQ(textoConMiles(12345.6, 1), "12,345.6");
}

// The fraction has three digits when the microseconds are whole thousands and six otherwise:
// 123000 gives ".123" and 123456 gives ".123456". Only UTC times end in "Z". The date in 1969 is
// one microsecond before the epoch, where a division that rounds toward zero would land in 1970.
TEST(TextoFecha, UtcYLocal) {
    FechaHora utc = FechaHora::utc(2025, 3, 7, 14, 5, 9, 123000);
    EXPECT_EQ(textoFecha(utc), "2025-03-07 14:05:09.123Z");
    EXPECT_EQ(textoFechaIso(utc), "2025-03-07T14:05:09.123Z");
    EXPECT_EQ(textoFecha(FechaHora::utc(2025, 3, 7, 14, 5, 9, 123456)), "2025-03-07 14:05:09.123456Z");
    EXPECT_EQ(textoFecha(FechaHora::utc(2000, 1, 1)), "2000-01-01 00:00:00.000Z");
    EXPECT_EQ(textoFecha(FechaHora::utc(1969, 12, 31, 23, 59, 59, 999999)), "1969-12-31 23:59:59.999999Z");
    FechaHora local = FechaHora::local(2025, 3, 7, 8, 30);
    EXPECT_EQ(textoFecha(local), "2025-03-07 08:30:00.000");
    EXPECT_EQ(textoFechaLarga(utc), "7 de marzo de 2025");
    EXPECT_EQ(textoFechaLarga(FechaHora::utc(2024, 12, 31)), "31 de diciembre de 2024");
}

TEST(ParseFecha, LeeLoQueSeEscribe) {
    for (FechaHora f : {FechaHora::utc(2025, 3, 7, 14, 5, 9, 123456), FechaHora::utc(1999, 12, 31),
                        FechaHora::local(2025, 7, 1, 23, 59, 59, 1000)}) {
        EXPECT_EQ(parseFecha(textoFecha(f)), f) << textoFecha(f);
        EXPECT_EQ(parseFecha(textoFechaIso(f)), f) << textoFechaIso(f);
    }
    // Text without a zone is local time, and a missing hour means midnight. An offset is
    // subtracted to reach UTC, so 10:00+02:00 is 08:00. Years beyond four digits take a sign and
    // six digits.
    EXPECT_EQ(parseFecha("2025-03-07"), FechaHora::local(2025, 3, 7));
    EXPECT_EQ(parseFecha("2025-03-07T10:00:00+02:00"), FechaHora::utc(2025, 3, 7, 8));
    EXPECT_EQ(parseFecha("2025-03-07 10:00"), FechaHora::local(2025, 3, 7, 10));
    EXPECT_TRUE(parseFecha("2025-03-07T10:00:00Z").esUtc());
    EXPECT_EQ(parseFecha("+012025-03-07T10:00:00Z"), FechaHora::utc(12025, 3, 7, 10));
    EXPECT_FALSE(parseFecha("2025-03-07T10:00:00").esUtc());
}

// Days are checked against the calendar, so February 30 is refused and not carried into March.
// Month and day need two digits, and a point needs digits after it. The six-digit year form was
// accepted above for 12025, so the year 40000 fails for its size.
TEST(ParseFecha, Rechaza) {
    for (const char* t : {"", "hoy", "2025-13-01", "2025-02-30", "2025-3-7", "2025-03-07X", "2025-03-07 25:00",
                          "07/03/2025", "2025-03-07 10:00:00.", "null", "+040000-01-01"})
        EXPECT_THROW(parseFecha(t), ErrorFormato) << t;
}
