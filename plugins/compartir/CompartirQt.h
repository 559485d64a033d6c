#pragma once
// Sharing on a desktop: a text goes to the e-mail program (or, without one, to the
// clipboard); files are copied into a folder the user picks.

#include <QUrl>
#include <functional>

#include "compartir/ICompartir.h"

namespace ralvenix::plugins {

class CompartirQt : public ICompartir {
public:
    using AbrirUrl = std::function<bool(const QUrl&)>;
    // The folder to copy into, or an empty text when the user cancels.
    using ElegirCarpeta = std::function<QString()>;

    explicit CompartirQt(AbrirUrl abrir = abrirConElSistema, ElegirCarpeta elegir = dialogoCarpeta);

    ResultadoCompartir compartirTexto(const QString& texto, const QString& asunto) override;
    ResultadoCompartir compartirArchivos(const QStringList& rutas) override;
    ResultadoCompartir compartirDatos(const QByteArray& datos, const QString& tipoMime) override;

    static bool abrirConElSistema(const QUrl& direccion);
    static QString dialogoCarpeta();

private:
    AbrirUrl abrir_;
    ElegirCarpeta elegir_;
};

}  // namespace ralvenix::plugins
