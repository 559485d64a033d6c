#include "SystemaAlerta/MostraraDialogo.h"

#include "UI/Dialogos/DialogoMensaje.h"

namespace ralvenix {

QCoro::Task<> MostrarDialogo::mostrar(QColor color, QWidget* contexto, const QString& icono, const QString& mensaje,
                                      const QString& titulo, std::optional<QString> textoCancelar) {
    FormaDialogoMensaje forma;
    forma.icono = icono;
    forma.colorIcono = color;
    forma.titulo = titulo;
    forma.mensaje = mensaje;
    if (textoCancelar) forma.botones.push_back({*textoCancelar, true, {}});
    forma.botones.push_back({QStringLiteral("Aceptar"), false, {}});
    forma.radio = 15;
    co_await abrirDialogoSinValor(contexto, std::make_unique<DialogoMensaje>(std::move(forma)));
}

QCoro::Task<> MostrarDialogo::advertencia(QWidget* contexto, const QString& mensaje) {
    co_await mostrar(QColor::fromRgba(0xFFFF9800), contexto, QStringLiteral("warning"), mensaje,
                     QStringLiteral("Advertencia"), QStringLiteral("Cancelar"));
}

QCoro::Task<> MostrarDialogo::error(QWidget* contexto, const QString& mensaje) {
    co_await mostrar(QColor::fromRgba(0xFFF44336), contexto, QStringLiteral("error"), mensaje, QStringLiteral("Error"));
}

}  // namespace ralvenix
