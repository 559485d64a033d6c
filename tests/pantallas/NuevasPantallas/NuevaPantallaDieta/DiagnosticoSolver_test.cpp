// The diagnosis card's reading of the pending text, and the target of the dialog
// "Optimizar", as tables.
#include <gtest/gtest.h>

#include <cmath>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolver.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ObjetivoOptimizacion.h"

namespace ralvenix::editorDieta {
namespace {

const std::string kPrimerParrafo = "No se encontró una dieta que cumpla con todas las restricciones duras.";

// The pending text as the calculation state writes it, for n blocking restrictions.
std::string textoConBloqueos(int n, bool fuente, bool sugerencia) {
    std::string t = kPrimerParrafo;
    if (fuente) t += "\n\nNo hay alimentos fuente para: Lisina, Metionina.";
    if (n > 0) {
        t += "\n\nRestricciones que bloquean la solución:";
        for (int i = 1; i <= std::min(n, 6); ++i) t += "\n• PC " + std::to_string(i) + ": Restricción dura (mínimo)";
        if (n > 6) t += "\n• Y " + std::to_string(n - 6) + " más.";
    }
    if (n > 1) t += "\n\nNota: estas restricciones son alternativas para destrabar la dieta. No es necesario "
                    "modificar todas; ajusta una, conserva las demás y vuelve a optimizar.";
    if (sugerencia) t += "\n\nSugerencia: Revisa la proteína.";
    return t;
}

struct CasoDiagnostico {
    const char* nombre;
    std::string texto;
    ModeloDiagnostico esperado;
};

std::vector<ElementoBloqueo> bloqueos(int n) {
    std::vector<ElementoBloqueo> b;
    for (int i = 1; i <= std::min(n, 6); ++i) b.push_back({"PC " + std::to_string(i) + ": Restricción dura (mínimo)"});
    if (n > 6) b.push_back({"Y " + std::to_string(n - 6) + " más.", true});
    return b;
}

TEST(DiagnosticoSolver, TarjetaDesdeElTextoPendiente) {
    const CasoDiagnostico casos[] = {
        {"solo el primer párrafo", kPrimerParrafo, {}},
        {"un bloqueo, sin alternativas", textoConBloqueos(1, false, false), {std::nullopt, bloqueos(1), false, {}}},
        {"dos bloqueos: alternativas", textoConBloqueos(2, false, false), {std::nullopt, bloqueos(2), true, {}}},
        {"ocho: seis líneas y la cuenta", textoConBloqueos(8, false, false), {std::nullopt, bloqueos(8), true, {}}},
        {"sin fuente y sugerencia", textoConBloqueos(1, true, true),
         {"Lisina, Metionina.", bloqueos(1), false, "Revisa la proteína."}},
        {"sugerencia sola", textoConBloqueos(0, false, true), {std::nullopt, {}, false, "Revisa la proteína."}},
    };
    for (const CasoDiagnostico& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(esDiagnosticoInviable(c.texto));
        const ModeloDiagnostico m = diagnosticoDesde(c.texto);
        EXPECT_EQ(m.sinFuente, c.esperado.sinFuente);
        EXPECT_EQ(m.bloqueos, c.esperado.bloqueos);
        EXPECT_EQ(m.alternativas, c.esperado.alternativas);
        EXPECT_EQ(m.sugerencia, c.esperado.sugerencia);
    }
    const ModeloDiagnostico ocho = diagnosticoDesde(textoConBloqueos(8, false, false));
    ASSERT_EQ(ocho.bloqueos.size(), 7u);
    EXPECT_TRUE(ocho.bloqueos.back().esResto);
    EXPECT_EQ(ocho.bloqueos.back().texto, "Y 2 más.");
}

// The lists past the sixth item, the bounds that take part when none alone blocks, and
// the restrictions not applied.
TEST(DiagnosticoSolver, ListasPlegadasYNoAplicadas) {
    const std::string t = kPrimerParrafo +
                          "\n\nRestricciones que bloquean la solución:\n• A: dura\n• Y 2 más.\n◦ B: dura\n◦ C: dura"
                          "\n\nNingún cambio de una sola restricción destraba la dieta. Restricciones duras que "
                          "intervienen:\n• D: dura\n• E: dura"
                          "\n\nSugerencia: Revisa."
                          "\n\nRestricciones que el optimizador no aplicó:\n• peFDN: aún no\n• X";
    const ModeloDiagnostico m = diagnosticoDesde(t);
    EXPECT_EQ(m.bloqueos, (std::vector<ElementoBloqueo>{{"A: dura"}, {"Y 2 más.", true}}));
    EXPECT_EQ(m.bloqueosPlegados, (std::vector<std::string>{"B: dura", "C: dura"}));
    EXPECT_EQ(m.intervienen, (ListaRestricciones{{{"D: dura"}, {"E: dura"}}, {}}));
    EXPECT_EQ(m.sugerencia, "Revisa.");
    EXPECT_EQ(m.noAplicadas, (std::vector<std::string>{"peFDN: aún no", "X"}));
    EXPECT_TRUE(diagnosticoDesde(kPrimerParrafo).intervienen.empty());
}

TEST(DiagnosticoSolver, SeccionYElementos) {
    const std::string t = "Intro\n\n  Sugerencia: primera  \n\nSugerencia: segunda";
    EXPECT_EQ(seccion(t, "Sugerencia:"), "Sugerencia: primera");  // the first occurrence, trimmed
    EXPECT_EQ(seccion(t, "Nada"), std::nullopt);
    EXPECT_EQ(seccion("a\nRestricciones que bloquean x\n• uno", kMarcadorBloqueos),
              "Restricciones que bloquean x\n• uno");  // to the end of the text
    // Only bulleted lines, trimmed; a line with the bullet in the middle is not an item.
    EXPECT_EQ(elementosDe("Restricciones que bloquean:\n  •   A: dura  \nnota • B\n•C\n• D"),
              (std::vector<std::string>{"A: dura", "D"}));
    EXPECT_TRUE(elementosDe(kPrimerParrafo).empty());
    EXPECT_FALSE(esDiagnosticoInviable("Faltan alimentos de la dieta"));
    EXPECT_FALSE(esDiagnosticoInviable(" No se encontró"));
}

// The target keeps the diet total's ceiling and the least total the optimiser takes, each
// itself allowed; past either the field says which.
TEST(ObjetivoOptimizacion, LecturaDelCampo) {
    constexpr std::string_view kNoNumero = "La cantidad debe ser un número.";
    constexpr std::string_view kBajoElMinimo = "La cantidad no puede ser menor que 0.001 kg.";
    constexpr std::string_view kSobreElTecho = "La cantidad no puede ser mayor que 100,000 kg.";
    struct Caso {
        const char* texto;
        Lectura::Tipo tipo;
        double valor;
        std::string_view mensaje;
    } casos[] = {
        {"", Lectura::Tipo::nada, 0, ""},
        {"25", Lectura::Tipo::valor, 25, ""},
        {" 2.5e1 ", Lectura::Tipo::valor, 25, ""},
        {"0.001", Lectura::Tipo::valor, 0.001, ""},
        {"100000", Lectura::Tipo::valor, 100000, ""},
        {"abc", Lectura::Tipo::rechazo, 0, kNoNumero},
        {"12,5", Lectura::Tipo::rechazo, 0, kNoNumero},
        {"   ", Lectura::Tipo::rechazo, 0, kNoNumero},
        {"NaN", Lectura::Tipo::rechazo, 0, kNoNumero},
        {"Infinity", Lectura::Tipo::rechazo, 0, kNoNumero},
        {"1e400", Lectura::Tipo::rechazo, 0, kNoNumero},
        {"0", Lectura::Tipo::rechazo, 0, kBajoElMinimo},
        {"0.0009", Lectura::Tipo::rechazo, 0, kBajoElMinimo},
        {"-3", Lectura::Tipo::rechazo, 0, kBajoElMinimo},
        {"100000.01", Lectura::Tipo::rechazo, 0, kSobreElTecho},
        {"500000", Lectura::Tipo::rechazo, 0, kSobreElTecho},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const Lectura l = leerObjetivoOptimizacion(c.texto);
        EXPECT_EQ(l.tipo, c.tipo);
        if (c.tipo == Lectura::Tipo::valor) {
            EXPECT_EQ(l.valor, c.valor);
        }
        EXPECT_EQ(l.mensaje, c.mensaje);
    }
    EXPECT_EQ(textoObjetivoOptimizacion(0), "0.0");
    EXPECT_EQ(textoObjetivoOptimizacion(25), "25.0");
    EXPECT_EQ(textoObjetivoOptimizacion(12.5), "12.5");
}

}  // namespace
}  // namespace ralvenix::editorDieta
