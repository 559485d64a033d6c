#pragma once
// How the diet editor reads what the user typed into its one-number dialogs and fields.
// Each reading says whether to change nothing (silently), refuse with a text for the red
// alert, or apply a value. No widgets: the screen opens the dialogs and applies the value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ralvenix::editorDieta {

struct Lectura {
    enum class Tipo { nada, rechazo, valor };
    Tipo tipo = Tipo::nada;
    double valor = 0;
    std::int64_t entero = 0;  // a whole-number input's value, exactly
    std::string mensaje;      // the refusal's text

    static Lectura nada() { return {}; }
    static Lectura rechazo(std::string texto) { return {Tipo::rechazo, 0, 0, std::move(texto)}; }
    static Lectura de(double v) { return {Tipo::valor, v, 0, {}}; }
    static Lectura deEntero(std::int64_t v) { return {Tipo::valor, static_cast<double>(v), v, {}}; }
    bool aplica() const { return tipo == Tipo::valor; }
};

inline constexpr std::string_view kCantidadNoValida = "Cantidad no válida.";
inline constexpr std::string_view kSinMateriaSeca =
    "Este alimento no tiene materia seca; captura su cantidad en base húmeda.";
inline constexpr std::string_view kObjetivoNoValido = "Por favor ingresa un número válido para el ajuste.";
inline constexpr std::string_view kPrecioNoValido = "Ingresa un precio válido.";

// A line's amount in the shown basis, to kg as fed. Empty or not a number with a point:
// nothing. A negative or non-finite amount, or the dry-matter basis on a feed without dry
// matter: refused (an amount that cannot be stored never reaches the line).
Lectura leerCantidadLinea(std::string_view texto, bool baseSeca, double porcentajeMateriaSeca);

// The amount shown for a line: kg as fed, or its dry matter on the dry-matter basis.
double cantidadMostrada(double kgBH, bool baseSeca, double porcentajeMateriaSeca);

// A decimal with a point; empty or unreadable: nothing, without a message (line prices,
// live weight, milk litres, milk price).
Lectura leerDecimalSilencioso(std::string_view texto);

// The scaling target: anything but a number with a point, the empty text included, is
// refused.
Lectura leerObjetivoAjuste(std::string_view texto);

// The concentrate price dialog on "Guardar": commas read as points; with the manual price
// on, a missing or negative price is refused. `valor` is NaN when there is no number.
Lectura leerPrecioConcentrado(bool usarManual, std::string_view texto);

struct VacasYServidas {
    std::int64_t vacas = 0;
    std::int64_t servidas = 0;
};
inline constexpr std::string_view kNumeroDemasiadoGrande = "El número de vacas o de servidas es demasiado grande.";

// The per-cow sheet's two whole numbers (the dialog has checked they are digits); a number
// too large for a whole number is refused (`mensaje`), and nothing opens.
std::optional<VacasYServidas> leerVacasYServidas(std::string_view vacas, std::string_view servidas,
                                                 std::string* mensaje);

}  // namespace ralvenix::editorDieta
