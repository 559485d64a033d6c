#pragma once
// The window's lasting red bar while the cloud has refused changes for good: which records
// and why (espejo::textoDeRechazadas), with "Reintentar", which sends them all again, and
// "Descartar", which, once the user confirms it in a dialog, drops them all (the records
// stay here as they are). It follows the process's mirror (CambiosDeRegistros) and goes
// once none is left. The frame owns it. UI thread only.

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix {

class Marco;

class AvisoCambiosRechazados {
public:
    explicit AvisoCambiosRechazados(Marco* marco);

    static inline const QString kReintentar = QStringLiteral("Reintentar");
    static inline const QString kDescartar = QStringLiteral("Descartar");

private:
    void seguir(const std::vector<CambiosDeRegistros::EscrituraRechazada>& rechazadas);
    static void reintentar();
    static QCoro::Task<> descartar(QPointer<Marco> marco);

    QPointer<Marco> marco_;
    OyenteCambios oyente_;
};

}  // namespace ralvenix
