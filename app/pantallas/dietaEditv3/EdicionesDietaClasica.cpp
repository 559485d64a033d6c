#include "pantallas/dietaEditv3/EdicionesDietaClasica.h"

#include "ModelosFirebase/ReglasNumero.h"
#include "UI/Dialogos/ZilQ_Dialog_1Double.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Herramientas/Herraminetas.h"
#include "base/FormasTexto.h"
#include "pantallas/dietaEditv3/DialogoRequerimientoClasico.h"
#include "pantallas/dietaEditv3/DialogoTextoClasico.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

struct TextoEditable {
    const char* titulo;
    void (ProviderDieta::*fijar)(std::string);
};

TextoEditable textoEditable(TextoDietaClasica cual) {
    switch (cual) {
        case TextoDietaClasica::nombre: return {"Editar Nombre", &ProviderDieta::set_nombre};
        case TextoDietaClasica::descripcion: return {"Editar descripcion", &ProviderDieta::set_descripcion};
        case TextoDietaClasica::ubicacion: break;
    }
    return {"Editar Ubicación", &ProviderDieta::set_ubicacion};
}

std::string textoActual(const UserDieta& d, TextoDietaClasica cual) {
    switch (cual) {
        case TextoDietaClasica::nombre: return d.nombre.value_or("");
        case TextoDietaClasica::descripcion: return d.descripcion.value_or("");
        case TextoDietaClasica::ubicacion: break;
    }
    return d.ubicacion;
}

QCoro::Task<std::optional<QString>> preguntarTexto(QWidget* contexto, QString titulo, QString inicial,
                                                   FormaTextoClasico forma) {
    auto dialogo = std::make_unique<DialogoTextoClasico>(titulo, inicial, forma);
    auto respuesta = co_await abrirDialogo<QString>(contexto, std::move(dialogo));
    co_return respuesta;
}

}  // namespace

QCoro::Task<> editarTextoDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado, TextoDietaClasica cual,
                               QString titulo) {
    const TextoEditable t = textoEditable(cual);
    const QString inicial = QString::fromStdString(textoActual(estado->dieta, cual));
    if (titulo.isEmpty()) titulo = QString::fromUtf8(t.titulo);
    auto respuesta = co_await preguntarTexto(contexto, titulo, inicial, FormaTextoClasico::linea);
    // Taken as typed, blanks included; an emptied field changes nothing.
    if (!respuesta || respuesta->isEmpty() || *respuesta == inicial) co_return;
    (estado.get()->*t.fijar)(respuesta->toStdString());
    // A location is stored without a notification: the editor repaints itself.
    if (cual == TextoDietaClasica::ubicacion) estado->notificar();
}

QCoro::Task<> editarAnimalDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado, bool litros) {
    const double actual = litros ? estado->dieta.promedioLitros : estado->dieta.pesoVivo;
    const QString inicial = QString::fromStdString(textoPlanoClasico(actual));
    // A value the weight's or the litres' rule refuses is named under the field, which keeps
    // the keyboard, and changes nothing.
    const ReglaNumero& regla = litros ? reglas::kLitrosLeche : reglas::kPesoVivo;
    auto respuesta = co_await abrirDialogo<QString>(
        contexto, std::make_unique<DialogoTextoClasico>(QStringLiteral("Editar valor"), inicial, regla));
    if (!respuesta || *respuesta == inicial) co_return;
    const NumeroTecleado numero = leerNumeroTecleado(respuesta->toStdString(), regla);
    if (!numero.valor) {
        if (!numero.vacio) estado->mostrarMensaje(numero.mensaje);
        co_return;
    }
    if (*numero.valor == actual) co_return;
    if (litros)
        estado->set_prodProLit(*numero.valor);
    else
        estado->set_pesoVivo(*numero.valor);
}

QCoro::Task<> editarNotaDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado) {
    const QString inicial = QString::fromStdString(estado->dieta.nota);
    auto respuesta = co_await preguntarTexto(contexto, QStringLiteral("Nota"), inicial, FormaTextoClasico::nota);
    // An empty note clears it.
    if (!respuesta || *respuesta == inicial) co_return;
    estado->set_nota(respuesta->toStdString());
}

QCoro::Task<> editarEntradaEconomica(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                     const EntradaEconomicaClasica& entrada) {
    const std::string inicial = textoInicialEntrada(entrada, estado->dieta);
    std::string texto;
    if (entrada.dialogo == DialogoEntrada::propio) {
        auto respuesta = co_await abrirDialogo<QString>(
            contexto, std::make_unique<DialogoTextoClasico>(QStringLiteral("Editar valor"), QString::fromStdString(inicial),
                                                            *entrada.regla));
        if (!respuesta) co_return;
        texto = respuesta->trimmed().toStdString();
    } else {
        // The kit's dialogs write their controller only on a valid "Aceptar".
        ControladorTexto controlador(QString::fromStdString(inicial));
        const QString etiqueta = QString::fromStdString(entrada.etiquetaDialogo);
        std::unique_ptr<DialogoEnVentana> dialogo;
        // The field refuses what the input's rule refuses, with the rule's message under it.
        if (entrada.dialogo == DialogoEntrada::entero)
            dialogo = std::make_unique<ZilQ_Dialog_1Int>(QStringLiteral("Editar Valor"), etiqueta, false, controlador,
                                                         entrada.regla);
        else
            dialogo = std::make_unique<ZilQ_Dialog_1Double>(QStringLiteral("Editar Valor"), etiqueta, false,
                                                            controlador, entrada.regla);
        co_await abrirDialogoSinValor(contexto, std::move(dialogo));
        texto = controlador.texto().toStdString();
    }
    aplicarTextoEntrada(entrada, *estado, inicial, texto);
}

QCoro::Task<> elegirRequerimientoDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado, int ancho,
                                       QString avisoFallo) {
    co_await abrirDialogoSinValor(contexto,
                                  std::make_unique<DialogoRequerimientoClasico>(estado, ancho, std::move(avisoFallo)));
}

bool ajustarDieta(std::shared_ptr<ProviderDieta> estado, const QString& texto, bool baseSeca) {
    const std::string t = texto.toStdString();
    // A text that is no number (letters, nothing) is refused with the message of a target
    // the rescale cannot take; one past what a double holds ("1e400") or "Infinity" goes
    // to the rescale, which refuses it with its own.
    if (!Herraminetas::esDouble(t)) {
        estado->mostrarMensaje("Por favor ingresa un número válido para el ajuste.");
        return false;
    }
    const double objetivo = parseDecimalEstricto(t);
    iniciarSinEsperar(baseSeca ? estado->ajustarBS(objetivo) : estado->ajustarBH(objetivo));
    return true;
}

}  // namespace ralvenix
