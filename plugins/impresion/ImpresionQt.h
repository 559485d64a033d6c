#pragma once
// Printing on Qt Print Support, drawing the pages that the PDF page renderer makes.

#include <QPrinter>
#include <functional>

#include "impresion/IImpresion.h"

namespace ralvenix::plugins {

class ImpresionQt : public IImpresion {
public:
    // How the user picks the printer and its settings: true to print. By default the
    // system's print dialog.
    using ElegirImpresora = std::function<bool(QPrinter&)>;

    explicit ImpresionQt(ElegirImpresora elegir = dialogoImpresion);
    ResultadoImpresion imprimirPdf(const QByteArray& pdf, const QString& nombreTrabajo) override;

    static bool dialogoImpresion(QPrinter& impresora);

private:
    ElegirImpresora elegir_;
};

}  // namespace ralvenix::plugins
