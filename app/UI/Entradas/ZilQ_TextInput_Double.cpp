#include "UI/Entradas/ZilQ_TextInput_Double.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoZilQ_TextInput_Double(const QString& etiqueta, bool autoenfoque, std::uint32_t relleno,
                                          std::optional<std::uint32_t> borde) {
    AspectoCampo a = aspectoRellenoEditor(etiqueta, relleno, borde, Qt::ImhFormattedNumbersOnly);
    a.autoenfoque = autoenfoque;
    return a;
}

}  // namespace

ZilQ_TextInput_Double::ZilQ_TextInput_Double(ControladorTexto& controlador, bool requerido, const QString& etiqueta,
                                             bool autoenfoque, std::function<void(const QString&)> alCambiarTexto,
                                             std::uint32_t relleno, std::optional<std::uint32_t> borde, QWidget* padre)
    : CampoTexto(
          controlador, [requerido](const QString& t) { return reglas::numeroDecimal(t.toStdString(), requerido); },
          aspectoZilQ_TextInput_Double(etiqueta, autoenfoque, relleno, borde), padre),
      requerido_(requerido) {
    if (alCambiarTexto) alCambiar(std::move(alCambiarTexto));
}

void ZilQ_TextInput_Double::exigir(const ReglaNumero& regla) {
    fijarRegla([requerido = requerido_, &regla](const QString& t) {
        return reglas::numeroDecimalConRegla(t.toStdString(), requerido, regla);
    });
}

void ZilQ_TextInput_Double::exigirTecleado(const ReglaNumero& regla, bool comaDecimal) {
    fijarRegla([&regla, comaDecimal](const QString& t) {
        return reglas::numeroTecleadoConRegla(t.toStdString(), regla, comaDecimal);
    });
}

}  // namespace ralvenix
