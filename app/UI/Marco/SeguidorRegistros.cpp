#include "UI/Marco/SeguidorRegistros.h"

#include <QTimer>
#include <algorithm>

namespace ralvenix {

SeguidorRegistros::SeguidorRegistros(std::vector<std::string> tipos, std::function<void()> recargar, QObject* dueno)
    : tipos_(std::move(tipos)), recargar_(std::move(recargar)), dueno_(dueno) {
    oyente_ = CambiosDeRegistros::delProceso().alCambiar([this](const CambiosDeRegistros::Cambio& c) { oir(c); });
}

void SeguidorRegistros::seguirRegistro(std::string tipo, std::string uid, std::function<void()> alGuardar,
                                       std::function<void()> alEliminar) {
    tipoRegistro_ = std::move(tipo);
    uidRegistro_ = std::move(uid);
    alGuardar_ = std::move(alGuardar);
    alEliminar_ = std::move(alEliminar);
}

void SeguidorRegistros::oir(const CambiosDeRegistros::Cambio& cambio) {
    if (!dueno_) return;
    if (!uidRegistro_.empty() && cambio.toca(tipoRegistro_)) {
        // On the next turn: the screen may close itself, and this follower with it.
        if (cambio.eliminado(uidRegistro_) && alEliminar_) {
            QTimer::singleShot(0, dueno_.data(), alEliminar_);
            return;
        }
        if (cambio.guardado(uidRegistro_) && alGuardar_) QTimer::singleShot(0, dueno_.data(), alGuardar_);
    }
    if (!recargar_ || pendiente_) return;
    const bool toca = std::any_of(tipos_.begin(), tipos_.end(), [&](const std::string& t) { return cambio.toca(t); });
    if (!toca) return;
    pendiente_ = true;
    QTimer::singleShot(0, dueno_.data(), [this] {
        pendiente_ = false;
        recargar_();
    });
}

}  // namespace ralvenix
