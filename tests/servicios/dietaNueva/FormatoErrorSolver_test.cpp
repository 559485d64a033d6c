/*
 * Checks the text formatearErrorSolver builds from an HTTP code and a response body, as a table
 * run through one loop. The rows cover three outcomes: a diagnosis turned into sections, an error
 * sentence kept or reworded, and a fallback that shows the HTTP code. Each expected text is
 * compared whole, so a change to a line break, bullet or accent in the formatter has to be
 * repeated here.
 */
#include "servicios/dietaNueva/FormatoErrorSolver.h"

#include <gtest/gtest.h>

using namespace ralvenix;

namespace {

// The opening sentence of the rows that are read as having no feasible diet; the sections of the
// diagnosis are appended to it.
const std::string kSinDieta = "No se encontró una dieta que cumpla con todas las restricciones duras.";

// The branches the exchange tests leave out; each row: code, body, message.
TEST(FormatoErrorSolver, FormasDelDiagnosticoYDelError) {
    // Indexes in a refusal count from 0 and the text counts from 1: alimentos[3] becomes "alimento
    // 4" and restricciones[0] becomes "restricción 1". With no index, as in "alimentos: admite
    // como mucho...", the text speaks of a feed without numbering it.
    struct Caso {
        // Shows up in the text only when the body offers no usable sentence: a blank error with
        // 400 ends in "(HTTP 400)", while the error 42 with 422 is printed without the code.
        int codigo;
        // Sent as raw text, so a row can also hold what is not a JSON object: the empty body and
        // the bare string "infeasible" both give the "No se pudo obtener" fallback.
        std::string cuerpo;
        std::string esperado;
    } casos[] = {
        // Every kind of item of the nutrients without a source.
        {200,
         R"({"status":"infeasible","diagnostico":{"nutrientesSinFuente":[{"nombre":"Lys","idNutriente":204},{},7,"Met",1.5]}})",
         kSinDieta + "\n\nNo hay alimentos fuente para: Lys, Nutriente sin identificar, 7, Met, 1.5."},
        // A non-object blocking item takes a place but gives no line.
        {200,
         R"({"status":"infeasible","diagnostico":{"restriccionesBloqueantes":["x",{"nombre":"FDN","tipo":"Máximo","sentido":"exceso"}]}})",
         kSinDieta + "\n\nRestricciones que bloquean la solución:\n• FDN: Máximo (exceso)" +
             "\n\nNota: estas restricciones son alternativas para destrabar la dieta. No es necesario modificar "
             "todas; ajusta una, conserva las demás y vuelve a optimizar."},
        // A diagnosis counts whatever the status; a blank suggestion is left out.
        {200, R"({"status":"error","diagnostico":{"sugerencia":"   "}})", kSinDieta},
        {200, R"({"status":"infeasible","diagnostico":[]})", kSinDieta},
        {200, R"({"status":"error","diagnostico":{}})", "El solver no pudo completar la optimización (HTTP 200)."},
        {422, R"({"error":42})", "El solver no pudo completar la optimización: 42"},
        {400, R"({"error":"   "})", "El solver no pudo completar la optimización (HTTP 400)."},
        // A refusal that names a value by its place in the request says what was refused.
        {400, R"({"status":"error","error":"kgTotales: debe ser un número entre 0.001 y 1e9."})",
         "El solver no pudo completar la optimización: el optimizador no aceptó la cantidad total; ingresa una "
         "cantidad de 0.001 a 100,000 kg."},
        {400, R"({"status":"error","error":"baseKgTotales: debe ser \"bh\" o \"ms\"."})",
         "El solver no pudo completar la optimización: el optimizador no aceptó la base de la cantidad total (base "
         "húmeda o materia seca)."},
        {400, R"({"status":"error","error":"alimentos[3].precio: debe ser un número entre 0 y 1e12."})",
         "El solver no pudo completar la optimización: el optimizador no aceptó los datos del alimento 4 de la dieta "
         "(sus valores nutricionales, su precio o su restricción de inclusión)."},
        {400, R"({"status":"error","error":"alimentos: admite como mucho 1000 elementos."})",
         "El solver no pudo completar la optimización: el optimizador no aceptó los datos de un alimento de la dieta "
         "(sus valores nutricionales, su precio o su restricción de inclusión)."},
        {400, R"({"status":"error","error":"requerimiento.restricciones[0].minimo.cantidad: es obligatorio."})",
         "El solver no pudo completar la optimización: el optimizador no aceptó la restricción 1 del requerimiento."},
        {400, R"({"status":"error","error":"requerimiento.tipoGanado: no es un valor conocido: X"})",
         "El solver no pudo completar la optimización: el optimizador no aceptó el requerimiento de la dieta."},
        {400, R"({"status":"error","error":"otraClave: no es una clave admitida."})",
         "El solver no pudo completar la optimización: el optimizador no aceptó los datos de la dieta."},
        // The optimiser's own sentences stay.
        {400, R"({"status":"error","error":"Ningún alimento de la dieta tiene materia seca."})",
         "El solver no pudo completar la optimización: Ningún alimento de la dieta tiene materia seca."},
        {503, R"({"status":"error","error":"el servidor está ocupado; vuelva a intentarlo en un momento"})",
         "El solver no pudo completar la optimización: el servidor está ocupado; vuelva a intentarlo en un momento"},
        {502, "", "No se pudo obtener una solución del solver (HTTP 502)."},
        {500, R"("infeasible")", "No se pudo obtener una solución del solver (HTTP 500)."},
    };
    for (const Caso& c : casos) {
        // EXPECT_EQ does not stop the loop, so several rows can fail in one run; the trace prints
        // the body that tells them apart.
        SCOPED_TRACE(c.cuerpo);
        EXPECT_EQ(formatearErrorSolver(c.codigo, c.cuerpo), c.esperado);
    }
}

}  // namespace
