#pragma once
// Notice, warning and error dialogs: each completes, with no value, when it has been closed
// by any of its buttons or by a tap outside. The message is shown as plain text.

#include <QColor>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

class QWidget;

namespace ralvenix {

class MostrarDialogo {
public:
    // `textoCancelar` given (also empty): a flat button with that label before "Aceptar".
    static QCoro::Task<> mostrar(QColor color, QWidget* contexto, const QString& icono, const QString& mensaje,
                                 const QString& titulo, std::optional<QString> textoCancelar = std::nullopt);
    static QCoro::Task<> advertencia(QWidget* contexto, const QString& mensaje);
    static QCoro::Task<> error(QWidget* contexto, const QString& mensaje);
};

}  // namespace ralvenix
