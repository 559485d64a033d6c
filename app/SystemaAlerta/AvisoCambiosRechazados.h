#pragma once
// The window's lasting red bar while the cloud has refused changes for good: which records
// and why (espejo::textoDeRechazadas), with "Reintentar", which sends them all again, and
// "Descartar", which, once the user confirms it in a dialog, drops them all (the records
// stay here as they are). It follows the process's mirror (CambiosDeRegistros) and goes
// once none is left, or with this. The signed-in shell holds one for the frame it is in.
// UI thread only.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix {

class Marco;

class AvisoCambiosRechazados {
public:
    // Shown in the frame of `contexto` (a screen of the shell).
    explicit AvisoCambiosRechazados(QWidget* contexto);
    ~AvisoCambiosRechazados();
    AvisoCambiosRechazados(const AvisoCambiosRechazados&) = delete;
    AvisoCambiosRechazados& operator=(const AvisoCambiosRechazados&) = delete;

    static inline const QString kReintentar = QStringLiteral("Reintentar");
    static inline const QString kDescartar = QStringLiteral("Descartar");

private:
    void seguir(const std::vector<CambiosDeRegistros::EscrituraRechazada>& rechazadas);
    static void reintentar();
    static QCoro::Task<> descartar(QPointer<Marco> marco);
    Marco* marco() const;

    QPointer<QWidget> contexto_;
    OyenteCambios oyente_;
};

}  // namespace ralvenix
