#pragma once
// Handing a text or files to the user to pass on: the desktop's stand-in for a share sheet.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ralvenix::plugins {

struct ResultadoCompartir {
    enum class Estado { compartido, cancelado, fallido };
    Estado estado = Estado::fallido;
    QString detalle;  // where it went, or the text for the user when it failed
};

class ICompartir {
public:
    virtual ~ICompartir() = default;
    // A message (for example one carrying a share code) with its subject.
    virtual ResultadoCompartir compartirTexto(const QString& texto, const QString& asunto) = 0;
    // Files on the disk.
    virtual ResultadoCompartir compartirArchivos(const QStringList& rutas) = 0;
    // Bytes as one file of the type `tipoMime`, without a name of its own.
    virtual ResultadoCompartir compartirDatos(const QByteArray& datos, const QString& tipoMime) = 0;
};

}  // namespace ralvenix::plugins
