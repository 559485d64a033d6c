// The diet editor while another machine of the account saves or deletes its diet: the mirror
// stores that machine's version here and the follower tells the editor.

#include <algorithm>
#include <utility>

#include "SystemaAlerta/CierrePorEliminacion.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

NuevaPantallaDieta::EdicionAbierta::EdicionAbierta(NuevaPantallaDieta* pantalla)
    : guardia_(pantalla->proveedor_->guardiaEdicion()) {}

QCoro::Task<> NuevaPantallaDieta::seguirDietaGuardada() {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    // A dialog or an operation open on the diet keeps what it shows and edits: the version
    // waits for it (the state calls back). What the user typed and is not stored yet stays:
    // its store merges the other version. Asked again once the store has been read.
    if (!p->puedeTomarVersion()) co_return;
    const ModeloDieta& actual = p->dietaActual();
    const std::string uid = actual.uid;
    const std::string uidRequerimiento = actual.uidRequerimiento;
    const std::string uidProductor = actual.uidProductor;
    try {
        IsarService isar = puertosPantallas().isar();
        auto dietas = co_await isar.obtenerModeloDietaPorproductorFiltro(uidProductor, std::nullopt);
        auto guardada = std::find_if(dietas.begin(), dietas.end(), [&](const ModeloDieta& d) { return d.uid == uid; });
        if (guardada == dietas.end()) co_return;
        std::optional<ModeloRequerimiento> requerimiento;
        if (guardada->uidRequerimiento != uidRequerimiento)
            requerimiento = co_await isar.obtenerRequerimientoPorUid(guardada->uidRequerimiento);
        co_await p->tomarVersionGuardada(std::move(*guardada), std::move(requerimiento));
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al leer la dieta guardada en otro equipo: ") + e.what());
        co_return;
    }
    if (viva) redibujarAhora();
}

void NuevaPantallaDieta::dietaEliminada() {
    // The state stores nothing more (an operation still waiting included); it calls back
    // here once, when it is marked.
    proveedor_->marcarEliminada();
}

void NuevaPantallaDieta::cerrarPorDietaEliminada() {
    cerrarPorEliminacion(this, QStringLiteral("Esta dieta se eliminó en otro equipo"));
}

}  // namespace ralvenix
