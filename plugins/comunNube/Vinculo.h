#pragma once
// The program's default cloud client is published at plug-in registration, before
// start-up has read the settings; each published interface is a stand-in that forwards
// to the client bound at start-up (NucleoNube::inicializar).

#include <memory>
#include <mutex>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins {

template <class I>
class Vinculo {
public:
    void vincular(std::shared_ptr<I> destino) {
        std::lock_guard cerrojo(m_);
        destino_ = std::move(destino);
    }

    // The bound client; raises "failed-precondition" before start-up has bound one.
    std::shared_ptr<I> destino() const {
        std::lock_guard cerrojo(m_);
        if (!destino_)
            throw ErrorNube(codigoNube::kPrecondicionFallida, "la nube aún no está inicializada");
        return destino_;
    }

    std::shared_ptr<I> destinoSiHay() const {
        std::lock_guard cerrojo(m_);
        return destino_;
    }

private:
    mutable std::mutex m_;
    std::shared_ptr<I> destino_;
};

}  // namespace ralvenix::plugins
