#pragma once
// Printing a PDF document through the system's printing service.

#include <QByteArray>
#include <QString>

namespace ralvenix::plugins {

struct ResultadoImpresion {
    enum class Estado { impreso, cancelado, fallido };
    Estado estado = Estado::fallido;
    QString error;  // the text for the user, when it failed
};

class IImpresion {
public:
    virtual ~IImpresion() = default;
    // Lets the user pick a printer (A4 proposed) and prints the document as it is, whatever
    // paper the user picks: each page is fitted into the printable area.
    virtual ResultadoImpresion imprimirPdf(const QByteArray& pdf, const QString& nombreTrabajo) = 0;
};

}  // namespace ralvenix::plugins
