// The fields' rules, input by input: what is accepted and the message of what is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModelosFirebase/ReglasNumero.h"
#include "UI/Validacion/CorreoElectronico.h"
#include "UI/Validacion/ReglasCampos.h"

using namespace ralvenix;
using reglas::Mensaje;

namespace {

struct Caso {
    const char* nombre;
    std::function<Mensaje()> regla;
    Mensaje esperado;
};

const std::string cuarenta(40, 'a');
const std::string digitos40 = std::string(38, '0') + "12";

const Caso kCasos[] = {
    {"StringRequeridoVacio", [] { return reglas::textoNombre("", true); }, "El campo no puede quedar vacío"},
    {"String40", [] { return reglas::textoNombre(cuarenta, true); }, std::nullopt},
    {"String41", [] { return reglas::textoNombre(cuarenta + "b", true); }, "El nombre es demasiado largo"},
    {"String40ConAcentos", [] { return reglas::textoNombre(std::string(39, 'a') + "é", true); }, std::nullopt},
    {"StringSoloBlancos", [] { return reglas::textoNombre("   ", true); }, std::nullopt},
    {"StringOpcionalVacio", [] { return reglas::textoNombre("", false); }, std::nullopt},
    {"IntConBlancos", [] { return reglas::numeroEntero(" 12 ", true); }, std::nullopt},
    {"IntDecimal", [] { return reglas::numeroEntero("12.5", true); }, "Por favor, solo números enteros"},
    {"IntNegativo", [] { return reglas::numeroEntero("-3", true); }, "Por favor, solo números enteros"},
    {"IntFueraDeRango", [] { return reglas::numeroEntero("99999999999999999999", true); },
     "El valor no es un número entero válido"},
    {"IntLargoConCeros", [] { return reglas::numeroEntero(digitos40, true); }, "El número es demasiado largo"},
    {"Int39Ceros", [] { return reglas::numeroEntero(std::string(37, '0') + "12", true); }, std::nullopt},
    {"IntRequeridoVacio", [] { return reglas::numeroEntero("  ", true); }, "El campo no puede quedar vacío"},
    {"IntOpcionalVacio", [] { return reglas::numeroEntero("", false); }, std::nullopt},
    {"IntOpcionalLetras", [] { return reglas::numeroEntero("a", false); }, "Por favor, solo números enteros"},
    {"DoublePuntoInicial", [] { return reglas::numeroDecimal(".5", true); }, std::nullopt},
    {"DoubleConSigno", [] { return reglas::numeroDecimal("+2", true); }, std::nullopt},
    {"DoublePuntoFinal", [] { return reglas::numeroDecimal("5.", true); }, "Por favor, ingrese un número válido"},
    {"DoubleComa", [] { return reglas::numeroDecimal("1,5", true); }, "Por favor, ingrese un número válido"},
    {"DoubleExponente", [] { return reglas::numeroDecimal("1e5", true); }, "Por favor, ingrese un número válido"},
    {"DoubleInfinito", [] { return reglas::numeroDecimal("-1" + std::string(400, '0'), true); },
     "El valor no es un número válido"},
    {"DoubleRequeridoVacio", [] { return reglas::numeroDecimal("", true); }, "El campo no puede quedar vacío"},
    {"DoubleOpcionalBlancos", [] { return reglas::numeroDecimal("   ", false); }, std::nullopt},
    // A feed's nutrient value and a concentrate's kg, read as the editors read them.
    {"TecleadoPuntoFinal", [] { return reglas::numeroTecleadoConRegla("1.", reglas::kPorcentaje, false); },
     std::nullopt},
    {"TecleadoExponente", [] { return reglas::numeroTecleadoConRegla(" 2.5e1 ", reglas::kPorcentaje, false); },
     std::nullopt},
    {"TecleadoVacio", [] { return reglas::numeroTecleadoConRegla("  ", reglas::kCantidad, false); }, std::nullopt},
    {"TecleadoSoloSigno", [] { return reglas::numeroTecleadoConRegla("-", reglas::kCantidad, false); },
     "La cantidad debe ser un número."},
    {"TecleadoComaSinAdmitir", [] { return reglas::numeroTecleadoConRegla("2,5", reglas::kCantidad, false); },
     "La cantidad debe ser un número."},
    {"TecleadoComaAdmitida", [] { return reglas::numeroTecleadoConRegla("2,5", reglas::kCantidad, true); },
     std::nullopt},
    {"TecleadoLetras", [] { return reglas::numeroTecleadoConRegla("abc", reglas::kCantidad, true); },
     "La cantidad debe ser un número."},
    {"TecleadoNegativo", [] { return reglas::numeroTecleadoConRegla("-1", reglas::kCantidad, true); },
     "La cantidad no puede ser menor que 0."},
    {"TecleadoSobreElTecho", [] { return reglas::numeroTecleadoConRegla("1e6", reglas::kCantidad, true); },
     "La cantidad no puede ser mayor que 100,000 kg."},
    {"TecleadoMateriaSecaMinima",
     [] {
         return reglas::numeroTecleadoConRegla("0.005", reglaNutriente(*CatalogoComponentesNutricionales::obtenerPorId(1)),
                                               false);
     },
     "MS debe ser 0 o al menos 0.01%."},
    {"MailVacio", [] { return reglas::correoOpcional(""); }, std::nullopt},
    {"MailBlancos", [] { return reglas::correoOpcional("  "); }, "Ingresa un correo electrónico valido"},
    {"MailConBlancos", [] { return reglas::correoOpcional(" ana@ejemplo.com "); }, std::nullopt},
    {"TelefonoVacioTrasInvalido", [] { return reglas::telefono("", false); }, std::nullopt},
    {"TelefonoInvalido", [] { return reglas::telefono("55", false); }, reglas::kTelefonoInvalido},
    {"TelefonoSinReporte", [] { return reglas::telefono("55", std::nullopt); }, std::nullopt},
    {"BusquedaNula", [] { return reglas::busqueda(std::nullopt); }, "Valor nulo"},
    {"BusquedaBlancos", [] { return reglas::busqueda(std::string_view("  ")); }, "Valor vacio"},
    {"PelmorMailVacio", [] { return reglas::correoInicioSesion(""); }, "El correo electrónico no puede quedar vacío"},
    {"PelmorMailBlancos", [] { return reglas::correoInicioSesion("   "); }, "Ingresa un correo electrónico valido"},
    {"PelmorPass5", [] { return reglas::contrasenaInicioSesion("ab cd"); },
     "La contraseña no debe ser menor a 6 caracteres"},
    {"PelmorPass6ConBlanco", [] { return reglas::contrasenaInicioSesion("ab cde"); }, std::nullopt},
    {"PelmorPassVacia", [] { return reglas::contrasenaInicioSesion(""); }, "La contraseña no puede quedar vacía"},
    {"NombreConEnie", [] { return reglas::nombreRegistro("Peña Juan"); }, "Por favor, sólo letras y números"},
    {"NombreConAcento", [] { return reglas::nombreRegistro("José Luis"); }, "Por favor, sólo letras y números"},
    {"Nombre4", [] { return reglas::nombreRegistro("Ana "); }, "El nombre es muy corto"},
    {"Nombre5", [] { return reglas::nombreRegistro("Ana B"); }, std::nullopt},
    {"Nombre31", [] { return reglas::nombreRegistro(std::string(31, 'x')); }, "El nombre es demasiado largo"},
    {"NombreVacio", [] { return reglas::nombreRegistro(""); }, "El campo no puede quedar vacío"},
    {"Contrasena7", [] { return reglas::contrasenaNueva("Abcdef1", "Abcdef1"); }, std::nullopt},
    {"Contrasena6", [] { return reglas::contrasenaNueva("Abcde1", "Abcde1"); }, "Contraseña muy corta"},
    {"ContrasenaSinMayuscula", [] { return reglas::contrasenaNueva("abcdef12", "abcdef12"); },
     "Contraseña insegura por favor verifica que tu contraseña contenga Mayúsculas, Minúsculas y al menos un número, "
     "nota no debe incluir espacios,emojis o caracteres especiales"},
    {"ContrasenaConBlanco", [] { return reglas::contrasenaNueva("Abc def1", "Abc def1"); },
     "Contraseña insegura por favor verifica que tu contraseña contenga Mayúsculas, Minúsculas y al menos un número, "
     "nota no debe incluir espacios,emojis o caracteres especiales"},
    {"ContrasenaDistinta", [] { return reglas::contrasenaNueva("Abcdef12", "Abcdef13"); }, "La contraseña no coincide"},
    {"CorreoRequeridoVacio", [] { return reglas::correoRequerido(""); }, "El campo no puede quedar vacío"},
    {"CorreoRequeridoBlancos", [] { return reglas::correoRequerido("  "); }, "Ingresa un correo electrónico valido"},
    {"ReautenticacionVacia", [] { return reglas::contrasenaReautenticacion(""); }, "El campo no puede quedar vacío"},
    {"Reautenticacion5", [] { return reglas::contrasenaReautenticacion("Abc12"); }, "Contraseña muy corta"},
    {"Reautenticacion6", [] { return reglas::contrasenaReautenticacion("Abc123"); }, std::nullopt},
    {"Reautenticacion6ConBlancos", [] { return reglas::contrasenaReautenticacion(" ab c "); }, std::nullopt},
    {"TelefonoRequeridoVacio", [] { return reglas::telefonoRequerido("", std::nullopt); }, "numero invalido"},
    {"TelefonoRequeridoInvalido", [] { return reglas::telefonoRequerido("+5255", false); }, "numero invalido"},
    {"TelefonoRequeridoValido", [] { return reglas::telefonoRequerido("+525512345678", true); }, std::nullopt},
};

class ReglasCampos : public ::testing::TestWithParam<Caso> {};

TEST_P(ReglasCampos, DaSuMensaje) { EXPECT_EQ(GetParam().regla(), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Tabla, ReglasCampos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CorreoElectronico, SintaxisDeDirecciones) {
    for (const char* bueno : {"ana@ejemplo.com", "a.b+c@sub.dominio.mx", "x_y@d-1.org"})
        EXPECT_TRUE(esCorreoValido(bueno)) << bueno;
    for (const char* malo : {"", "ana", "ana@", "@x.com", "ana@ejemplo", "ana@@x.com", "a..b@x.com", ".a@x.com",
                             "ana@-x.com", "ana@x.c0m", "ana @x.com", "ana@x.c"})
        EXPECT_FALSE(esCorreoValido(malo)) << malo;
}

}  // namespace
