// Number check, money text and password rule.
#include <gtest/gtest.h>

#include "UI/Herramientas/Herraminetas.h"
#include "UI/Herramientas/ValidarContrasena.h"
#include "apoyo/EsperarTarea.h"

using namespace ralvenix;

TEST(Herraminetas, IsDoubleTabla) {
    const Herraminetas h;
    const std::pair<const char*, bool> casos[] = {
        {"1.5", true},  {".5", true},       {"5.", true},   {"1e3", true},    {"-2.5E-3", true}, {"  7  ", true},
        {"+NaN", true}, {"Infinity", true}, {"", false},    {"   ", false},   {"1,5", false},    {"e3", false},
        {"1e", false},  {".", false},       {"abc", false}, {"1.5.2", false},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(esperarTarea(h.isDouble(texto)), esperado) << texto;
}

TEST(Herraminetas, FormatNumberTabla) {
    const Herraminetas h;
    const std::pair<double, const char*> casos[] = {
        {2500.5, "2,500.5 $"}, {3, "3 $"},        {2.0 / 3.0, "0.667 $"}, {-1234567.125, "-1,234,567.125 $"},
        {0.0004, "0 $"},       {1000, "1,000 $"},
    };
    for (const auto& [valor, esperado] : casos) EXPECT_EQ(h.formatNumber(valor), esperado) << valor;
}

TEST(Herraminetas, ValidarContrasenaTabla) {
    const std::pair<const char*, bool> casos[] = {
        {"Ab1", true},       {"Abcdef1", true},  {"abcdef1", false},  {"ABCDEF1", false}, {"Abcdefg", false},
        {"Abc def1", false}, {"Abcdéf1", false}, {"Abc-def1", false}, {"", false},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(validarContrasena(texto), esperado) << texto;
}
