#pragma once
// A farm measurement screen follows its stored record (SeguidorRegistros): a version stored
// under it (another machine's save brought by the cloud mirror, or a store that merged one
// in) is shown at once, merged under the screen's changes still on their way to the store;
// the record, or its producer, deleted elsewhere closes the screen and those above it with
// one message, and a store refused for that reason does the same. The screen's saver
// (GuardadoCoalescente) then names the version taken as the start of its next store.
// UI thread only.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

#include "SystemaAlerta/CierrePorEliminacion.h"
#include "UI/Marco/SeguidorRegistros.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/Productores/Mediciones/GuardadoCoalescente.h"
#include "servicios/baseDeDatos/FusionDeEdicion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

template <class R>
class SeguimientoMedicion {
public:
    // `registro` and `guardado`: the screen's record and saver, which outlive this object;
    // `mostrar` shows the record as it is now, without storing it.
    SeguimientoMedicion(QWidget* pantalla, R& registro, GuardadoCoalescente<R>& guardado, std::function<void()> mostrar)
        : pantalla_(pantalla), registro_(&registro), guardado_(&guardado), mostrar_(std::move(mostrar)),
          vivo_(std::make_shared<bool>(true)) {
        if (registro.id != kIdAutomatico) guardado.fijarBase(registro);
        seguir();
    }
    ~SeguimientoMedicion() { *vivo_ = false; }
    SeguimientoMedicion(const SeguimientoMedicion&) = delete;
    SeguimientoMedicion& operator=(const SeguimientoMedicion&) = delete;

    // The saver's notices, after it has put into the record what the store set.
    void alGuardar(const R& guardado) {
        // The store merged in a version the screen does not show: the screen takes it,
        // unless the user's next change is already on its way (its store merges again).
        if (!guardado_->esperaOtro() && !(*registro_ == guardado)) {
            *registro_ = guardado;
            guardado_->fijarBase(guardado);
            mostrar_();
        }
        seguir();
        if (versionPendiente_ && !guardado_->esperaOtro()) {
            versionPendiente_ = false;
            iniciarSinEsperar(tomarVersion(pantalla_, vivo_, this));
        }
    }
    void alEliminar() { cerrarPorEliminacion(pantalla_, QStringLiteral("Este registro se eliminó en otro equipo")); }

private:
    // Follows the record once it has a cloud id, and its producer.
    void seguir() {
        if (!pantalla_ || registro_->uid.empty() || registro_->uid == uidSeguido_) return;
        uidSeguido_ = registro_->uid;
        registroSeguido_ = std::make_unique<SeguidorRegistros>(std::vector<std::string>{}, nullptr, pantalla_.data());
        registroSeguido_->seguirRegistro(
            RegistroDeCampoLocal<R>::tipoNube, uidSeguido_,
            [this, vivo = vivo_] { iniciarSinEsperar(tomarVersion(pantalla_, vivo, this)); }, [this] { alEliminar(); });
        if (registro_->uidProductor.empty()) return;
        productorSeguido_ = std::make_unique<SeguidorRegistros>(std::vector<std::string>{}, nullptr, pantalla_.data());
        productorSeguido_->seguirRegistro("productores", registro_->uidProductor, nullptr, [this] {
            cerrarPorEliminacion(pantalla_, QStringLiteral("Este productor se eliminó en otro equipo"));
        });
    }

    // Static with its own guards: the screen (and this object) may go while it waits.
    static QCoro::Task<> tomarVersion(QPointer<QWidget> pantalla, std::shared_ptr<bool> vivo,
                                      SeguimientoMedicion* yo) {
        if (!pantalla || !*vivo) co_return;
        if (yo->guardado_->guardando()) {
            yo->versionPendiente_ = true;  // the store's end takes it
            co_return;
        }
        const std::int64_t id = yo->registro_->id;
        std::optional<R> actual;
        try {
            actual = co_await puertosPantallas().isar().template obtenerRegistroDeCampo<R>(id);
        } catch (const std::exception& e) {
            escribirEnConsola(std::string("Error registro: ") + e.what());
            co_return;
        }
        if (!pantalla || !*vivo) co_return;
        if (!actual) {
            yo->alEliminar();
            co_return;
        }
        if (yo->guardado_->guardando()) {
            yo->versionPendiente_ = true;
            co_return;
        }
        const std::optional<R>& base = yo->guardado_->base();
        if (!base || actual->fechaActualizacion == base->fechaActualizacion) co_return;
        R visto = fusionarConGuardado(*base, *yo->registro_, *actual);
        // A version whose content the screen already shows (this machine's own push back from
        // the cloud, dated when it was pushed) only becomes the start of the next store: the
        // screen is not drawn again under the user.
        R mostrado = *yo->registro_;
        mostrado.fechaActualizacion = visto.fechaActualizacion;
        const bool igual = mostrado == visto;
        *yo->registro_ = visto;
        yo->guardado_->fijarBase(*actual);
        if (!igual) yo->mostrar_();
        // Changes of the screen's that the store did not have yet go in over the new version.
        if (!(visto == *actual)) yo->guardado_->guardar(visto);
    }

    QPointer<QWidget> pantalla_;
    R* registro_;
    GuardadoCoalescente<R>* guardado_;
    std::function<void()> mostrar_;
    std::shared_ptr<bool> vivo_;
    std::string uidSeguido_;
    std::unique_ptr<SeguidorRegistros> registroSeguido_, productorSeguido_;
    bool versionPendiente_ = false;
};

}  // namespace ralvenix
