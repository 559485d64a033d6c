/*
 * Describes a one-button message dialog, then waits for it as a coroutine. Both texts are copied
 * into the description before the co_await, so the suspended wait does not depend on the caller's
 * strings.
 */
#include "UI/Dialogos/showMyDialog.h"

#include "UI/Dialogos/DialogoMensaje.h"

namespace ralvenix {

QCoro::Task<> showMyDialog(const QString& mensaje, QWidget* contexto, const QString& titulo) {
    FormaDialogoMensaje forma;
    forma.titulo = titulo;
    forma.tituloCentrado = true;
    forma.pesoTitulo = 300;
    forma.mensaje = mensaje;
    forma.mensajeCentrado = true;
    forma.botones.push_back({QStringLiteral("Aceptar"), false, {}});
    forma.botonesCentrados = true;
    forma.radio = 20;
    auto dialogo = std::make_unique<DialogoMensaje>(std::move(forma));
    // Has to come before the next line, which gives the dialog away.
    dialogo->fijarCierraAlTocarFuera(false);
    co_await abrirDialogoSinValor(contexto, std::move(dialogo));
}

}  // namespace ralvenix
