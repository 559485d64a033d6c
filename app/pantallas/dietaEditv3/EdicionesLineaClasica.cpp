#include "pantallas/dietaEditv3/EdicionesLineaClasica.h"

#include <algorithm>

#include "ModelosFirebase/ReglasNumero.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "modelos/CalculoClasico/CantidadLineaClasica.h"
#include "pantallas/dietaEditv3/DialogoTextoClasico.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

// The number the user accepted in "Editar valor", starting from `inicial`; none when the
// dialog was left or the text did not change or is empty. The dialog itself refuses a text
// `regla` refuses, under its field.
QCoro::Task<std::optional<double>> pedirNumeroLinea(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                                    QString inicial, const ReglaNumero& regla) {
    auto respuesta = co_await abrirDialogo<QString>(
        contexto, std::make_unique<DialogoTextoClasico>(QStringLiteral("Editar valor"), inicial, regla));
    if (!respuesta || *respuesta == inicial) co_return std::nullopt;
    const NumeroTecleado numero = leerNumeroTecleado(respuesta->toStdString(), regla);
    if (!numero.valor && !numero.vacio) estado->mostrarMensaje(numero.mensaje);
    co_return numero.valor;
}

}  // namespace

bool lineaEnDieta(const ProviderDieta& estado, const AlimentosDietas* linea) {
    return std::any_of(estado.alimentosDieta.begin(), estado.alimentosDieta.end(),
                       [linea](const std::shared_ptr<AlimentosDietas>& l) { return l.get() == linea; });
}

QCoro::Task<bool> editarCantidadLinea(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                      std::shared_ptr<AlimentosDietas> linea) {
    if (!lineaEnDieta(*estado, linea.get())) co_return false;
    const bool enMS = estado->dieta.agregarBS.value_or(false);
    const QString inicial = QString::fromStdString(textoPlanoClasico(cantidadMostrada(*linea, enMS)));
    const std::optional<double> cantidad = co_await pedirNumeroLinea(contexto, estado, inicial, reglas::kCantidad);
    if (!cantidad || !lineaEnDieta(*estado, linea.get())) co_return false;
    const bool tomada = estado->fijarCantidadLinea(linea, *cantidad);
    co_return tomada;
}

QCoro::Task<bool> editarPrecioLinea(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                    std::shared_ptr<AlimentosDietas> linea) {
    if (!lineaEnDieta(*estado, linea.get())) co_return false;
    const QString inicial = QString::fromStdString(textoPlanoClasico(linea->precioKg));
    const std::optional<double> precio = co_await pedirNumeroLinea(contexto, estado, inicial, reglas::kPrecio);
    if (!precio || !lineaEnDieta(*estado, linea.get())) co_return false;
    const bool tomado = estado->fijarPrecioLinea(linea, *precio);
    co_return tomado;
}

QCoro::Task<> eliminarLineaDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                 std::shared_ptr<AlimentosDietas> linea) {
    if (!lineaEnDieta(*estado, linea.get())) co_return;
    FormaDialogoMensaje forma;
    forma.titulo = QStringLiteral("¿Estas seguro de eliminar este alimento?");
    forma.botones = {{QStringLiteral("No"), true, false}, {QStringLiteral("Yes"), true, true}};
    forma.efecto = EfectoPrincipal::destructivo;
    std::optional<bool> si = co_await abrirDialogo<bool>(contexto, std::make_unique<DialogoMensaje>(std::move(forma)));
    if (!si || !*si || !lineaEnDieta(*estado, linea.get())) co_return;
    co_await estado->eliminarLinea(linea);
}

}  // namespace ralvenix
