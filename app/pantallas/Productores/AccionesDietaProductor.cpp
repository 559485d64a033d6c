#include "pantallas/Productores/AccionesDietaProductor.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/Dialogs.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

struct ResultadoAccionDieta {
    QString exito;
    QString fallo;
    bool falloComoBarra = false;
};

QCoro::Task<> duplicarDietaGuardada(ModeloDieta dieta, std::optional<std::string> destino) {
    IsarService isar = puertosPantallas().isar();
    co_await isar.duplicarModeloDieta(std::move(dieta), std::move(destino));
}

QCoro::Task<> eliminarDietaGuardada(ModeloDieta dieta) {
    IsarService isar = puertosPantallas().isar();
    co_await isar.eliminarModeloDieta(std::move(dieta));
}

// Runs the store operation once at a time; `cerrar` starts with the dialog whose button
// started it: when that one is gone by the end, nothing is shown.
QCoro::Task<> ejecutarAccionDieta(MenuDietaAbierto menu, std::function<QCoro::Task<>()> operacion,
                                  ResultadoAccionDieta textos, std::vector<QPointer<DialogoEnVentana>> cerrar,
                                  std::shared_ptr<bool> enCurso) {
    if (*enCurso) co_return;
    *enCurso = true;
    bool bien = true;
    try {
        co_await operacion();
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Dieta: ") + e.what(), NivelConsola::aviso);
        bien = false;
    }
    *enCurso = false;
    if (!menu.contexto || cerrar.empty() || !cerrar.front() || cerrar.front()->cerrado()) co_return;
    if (!bien) {
        if (textos.falloComoBarra)
            MostrarAlerta::barra(menu.contexto, textos.fallo);
        else
            MostrarAlerta::error(menu.contexto, textos.fallo);
        co_return;
    }
    for (auto& d : cerrar)
        if (d) d->cerrarSinValor();
    MostrarAlerta::barra(menu.contexto, textos.exito);
    if (menu.alCambiar) menu.alCambiar();
}

// The confirmation over the menu: "Cancelar" closes it only, "Aceptar" runs the action.
void confirmarAccionDieta(const MenuDietaAbierto& menu, const QString& titulo, const QString& mensaje,
                          EfectoPrincipal efecto, std::function<QCoro::Task<>()> operacion,
                          ResultadoAccionDieta textos) {
    if (!menu.contexto) return;
    auto confirmacion = std::make_shared<QPointer<DialogoEnVentana>>();
    auto enCurso = std::make_shared<bool>(false);
    auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
        [menu, confirmacion, enCurso, operacion, textos] {
            iniciarSinEsperar(ejecutarAccionDieta(menu, operacion, textos, {*confirmacion, menu.menu}, enCurso));
        },
        [confirmacion] {
            if (*confirmacion) (*confirmacion)->cerrarSinValor();
        },
        titulo, mensaje, efecto);
    *confirmacion = dialogo.get();
    mostrarEnVentana(menu.contexto, std::move(dialogo));
}

// The dialog on top of the window of `contexto`.
QPointer<DialogoEnVentana> dialogoEncima(QWidget* contexto) {
    Marco* m = Marco::de(contexto);
    if (!m) return {};
    const auto dialogos = hijosDeTipo<DialogoEnVentana>(m);
    for (auto it = dialogos.rbegin(); it != dialogos.rend(); ++it)
        if (!(*it)->cerrado()) return *it;
    return {};
}

const QString kNoFueDuplicada = QStringLiteral("No fue posible duplicar la dieta.");
const QString kDietaDuplicada = QStringLiteral("Dieta duplicada correctamente.");

}  // namespace

void duplicarDietaProductor(const MenuDietaAbierto& menu, const ModeloDieta& dieta) {
    confirmarAccionDieta(menu, QStringLiteral("Duplicar Dieta"), QStringLiteral("Al hacer clic en aceptar la dieta se duplicara"),
                         EfectoPrincipal::reversible,
                         [dieta] { return duplicarDietaGuardada(dieta, std::nullopt); },
                         {kDietaDuplicada, kNoFueDuplicada, menu.desdePulsacionLarga});
}

void eliminarDietaProductor(const MenuDietaAbierto& menu, const ModeloDieta& dieta) {
    confirmarAccionDieta(
        menu, QStringLiteral("Eliminar Dieta"),
        QStringLiteral("Al hacer clic en aceptar la dieta se eliminará para siempre y no habrá forma de recuperarla."),
        EfectoPrincipal::destructivo,
        [dieta] { return eliminarDietaGuardada(dieta); },
        {QStringLiteral("Dieta eliminada correctamente."), QStringLiteral("No fue posible eliminar la dieta."), false});
}

void duplicarDietaAOtroProductor(const MenuDietaAbierto& menu, const ModeloDieta& dieta) {
    if (!menu.contexto) return;
    auto enCurso = std::make_shared<bool>(false);
    iniciarSinEsperar(DialogoShowAllProductores(menu.contexto, [menu, dieta, enCurso](const Productor& destino) {
        if (!menu.contexto) return;
        escribirEnConsola("Productor destino: " + destino.nombre.value_or("") + " " + destino.uid.value_or(""));
        const QPointer<DialogoEnVentana> selector = dialogoEncima(menu.contexto);
        // The confirmation is the top dialog once shown; its "Aceptar" finds it there.
        auto confirmacion = std::make_shared<QPointer<DialogoEnVentana>>();
        DialogoAceptCancel(menu.contexto, [menu, dieta, destino, selector, confirmacion, enCurso] {
            if (!menu.contexto) return;
            if (!destino.uid || destino.uid->empty()) {
                MostrarAlerta::error(menu.contexto, QStringLiteral("No se encontró el productor destino."));
                return;
            }
            const std::string uid = *destino.uid;
            iniciarSinEsperar(ejecutarAccionDieta(menu, [dieta, uid] { return duplicarDietaGuardada(dieta, uid); },
                                                  {kDietaDuplicada, kNoFueDuplicada, false},
                                                  {menu.menu, *confirmacion, selector}, enCurso));
        });
        *confirmacion = dialogoEncima(menu.contexto);
    }));
}

}  // namespace ralvenix
