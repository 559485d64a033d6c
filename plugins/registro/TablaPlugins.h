#pragma once
// How plug-ins and the app meet: each plug-in's registration function publishes typed
// interfaces under the plug-in's identifier; the app asks for them by identifier and type.
// Both sides are built together, so no byte codec stands between them.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ralvenix::plugins {

class TablaPlugins {
public:
    template <class I>
    void publicar(const std::string& identificador, std::shared_ptr<I> servicio) {
        entradas_.push_back({identificador, typeid(I).name(), std::move(servicio)});
    }

    // The interface `I` published under `identificador`, or null when there is none.
    template <class I>
    std::shared_ptr<I> obtener(const std::string& identificador) const {
        // Type names, not type_info addresses: the app library and the host each hold
        // their own copy of an interface's type information.
        const std::string tipo = typeid(I).name();
        for (const auto& e : entradas_)
            if (e.identificador == identificador && e.tipo == tipo) return std::static_pointer_cast<I>(e.servicio);
        return nullptr;
    }

    // Plug-ins in the order they were registered (each once).
    const std::vector<std::string>& ordenRegistro() const { return orden_; }
    void anotarRegistro(const std::string& identificador) { orden_.push_back(identificador); }

private:
    struct Entrada {
        std::string identificador;
        std::string tipo;
        std::shared_ptr<void> servicio;
    };
    std::vector<Entrada> entradas_;
    std::vector<std::string> orden_;
};

// Handed to one plug-in's registration function: what it publishes goes under its own
// identifier.
class RegistradorPlugin {
public:
    RegistradorPlugin(TablaPlugins& tabla, std::string identificador)
        : tabla_(tabla), identificador_(std::move(identificador)) {
        tabla_.anotarRegistro(identificador_);
    }

    template <class I>
    void publicar(std::shared_ptr<I> servicio) {
        tabla_.publicar<I>(identificador_, std::move(servicio));
    }

    const std::string& identificador() const { return identificador_; }

private:
    TablaPlugins& tabla_;
    std::string identificador_;
};

}  // namespace ralvenix::plugins
