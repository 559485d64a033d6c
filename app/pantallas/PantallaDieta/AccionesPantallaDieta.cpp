/*
 * Carries out three actions of the diet editor that wait for storage or lead to another screen.
 * Each wait may outlast the editor, so the widgets are held through guards or QPointers and
 * checked again before use. Making a concentrate shares one Fabricacion between the dialog's
 * callback and the running store, while sharing takes its copy of the diet up front.
 */
#include "pantallas/PantallaDieta/AccionesPantallaDieta.h"

#include <QPointer>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/Zilq_Dialog1String.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "modelos/CalculoClasico/ConcentradoClasico.h"
#include "pantallas/CompartirDieta/CompartirDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

// The state of one "Crear Concentrado" dialog: its answers run one store at a time.
struct Fabricacion {
    // Both pointers become null when their widget is destroyed, so a store that ends late can tell
    // whether the editor or the dialog is still there.
    QPointer<QWidget> contexto;
    QPointer<DialogoEnVentana> dialogo;
    std::shared_ptr<ProviderDieta> estado;
    bool guardando = false;
};

// Drops an answer that arrives while a store runs. The feed is computed before the wait, so it
// reflects the diet at the moment of the answer, and later edits do not reach it.
QCoro::Task<> guardarConcentrado(std::shared_ptr<Fabricacion> f, QString nombre) {
    if (f->guardando) co_return;
    f->guardando = true;
    const Alimentos alimento = concentradoDeDieta(f->estado->dieta, nombre.toStdString());
    bool guardado = true;
    try {
        IsarService isar = puertosPantallas().isar();
        co_await isar.createAlimento(alimento);
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error concentrado: ") + e.what());
        guardado = false;
    }
    // Reset after success and failure alike, and before the editor is checked, so that after a
    // failed store the dialog can be answered again.
    f->guardando = false;
    if (!f->contexto) co_return;
    if (!guardado) {
        MostrarAlerta::error(f->contexto, QStringLiteral("No se pudo crear el concentrado."));
        co_return;
    }
    MostrarAlerta::barra(f->contexto, QStringLiteral("Tu concentrado se creó correctamente."));
    // The user may have closed the dialog during the store; the alert above needs only the editor.
    if (f->dialogo) f->dialogo->cerrarSinValor();
}

}  // namespace

QCoro::Task<> abrirDietaDelProductor(QWidget* contexto) {
    GuardiaPantalla viva(contexto);
    if (!puertosPantallas().sistema) co_return;
    std::string uid;
    try {
        uid = sistemaPantallas().productorEdited().uid.value_or("");
    } catch (const std::logic_error&) {
        co_return;  // no producer being edited
    }
    // Covers a missing uid as well as an empty one, since value_or("") turned the former into the
    // latter.
    if (uid.empty()) co_return;
    IsarService isar = puertosPantallas().isar();
    std::vector<ModeloDieta> dietas = co_await isar.obtenerModeloDietaPorproductorFiltro(uid, std::nullopt);
    if (!viva || dietas.empty()) co_return;
    const ModeloDieta primera = dietas.front();
    auto abierto = co_await abrirNuevaPantallaDieta(contexto, primera);
    (void)abierto;
}

// The dialog's callback owns the Fabricacion, which refers back to the dialog only weakly, so the
// two do not keep each other alive.
void fabricarConcentrado(QWidget* contexto, std::shared_ptr<ProviderDieta> estado) {
    auto f = std::make_shared<Fabricacion>();
    f->contexto = contexto;
    f->estado = std::move(estado);
    auto dialogo = std::make_unique<Zilq_Dialog1String>(
        [f](const QString& nombre) { iniciarSinEsperar(guardarConcentrado(f, nombre)); },
        QStringLiteral("Crear Concentrado"), QStringLiteral("Ingresa el nombre que tendra tu concentrado"));
    f->dialogo = dialogo.get();
    mostrarEnVentana(contexto, std::move(dialogo));
}

void compartirDietaRecibida(QWidget* contexto, const ProviderDieta& estado, std::function<void(const Mapa&)> alEnviar) {
    Mapa mapa;
    try {
        mapa = estado.getDietaMap();
    } catch (const std::exception& e) {
        // A diet that cannot be written as a copy map (no change date) is not sent.
        escribirEnConsola(std::string("Error compartir dieta: ") + e.what());
        MostrarAlerta::error(contexto, QStringLiteral("No se pudo compartir la dieta."));
        return;
    }
    // Takes its own copy of the map now, because the original is moved into the screen below. The
    // callback therefore reports the diet as it was when the screen opened, whatever is edited
    // afterwards.
    auto enviado = [alEnviar = std::move(alEnviar), mapa] {
        if (alEnviar) alEnviar(mapa);
    };
    abrirEncima(contexto, std::make_unique<CompartirDieta>(std::move(mapa), std::move(enviado)));
}

}  // namespace ralvenix
