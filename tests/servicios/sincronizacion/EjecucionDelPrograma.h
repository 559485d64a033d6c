#pragma once
// One run of the program on a machine: its store in the documents folder (another run
// opens the same one), its cloud link (which a case may cut or hold), and its mirror with
// the writes for the cloud beside the store, heard by the store service as the program's.
// A case may change the mirror's options (`ajustar`) just before the mirror is made.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apoyo/TerminarPendientes.h"
#include "servicios/sincronizacion/MaquinaLocal.h"
#include "servicios/sincronizacion/NubeIntermitente.h"

namespace ralvenix::pruebas {

struct EjecucionDelPrograma {
    EjecucionDelPrograma(const std::string& carpeta, const std::string& uid,
                         std::shared_ptr<plugins::IDocumentosNube> nube,
                         const std::function<void(EspejoNube::Opciones&)>& ajustar = {})
        : base(apertura, carpeta), red(std::make_shared<NubeIntermitente>(std::move(nube))) {
        using namespace std::chrono_literals;
        base.iniciarSesion(uid);
        bd = esperarTarea(apertura.baseDatos());
        EspejoNube::Opciones opciones{base.archivoPendientes(), 5ms, 20ms};
        if (ajustar) ajustar(opciones);
        espejo = std::make_shared<EspejoNube>(base.local, plugins::BaseDatosNube(red), opciones);
        AvisosDeEscritura::registrar(std::make_shared<AvisosALaMaquina>(espejo));
        esperarTarea(espejo->iniciar(uid));
    }
    // The program ends as a logout or its end leaves things: nothing of it runs afterwards.
    ~EjecucionDelPrograma() {
        using namespace std::chrono_literals;
        AvisosDeEscritura::registrar(nullptr);
        espejo->detener();
        if (red->escriturasRetenidas) red->soltarEscrituras();
        esperarQue([&] { return espejo.use_count() <= 1; }, 30s);
        espejo.reset();
        terminarPendientes();
    }
    IsarService isar() { return base.servicio(); }
    std::optional<Productor> productor(const std::string& uid) {
        for (const Productor& p : esperarTarea(isar().getAllProductores()))
            if (p.uid == uid) return p;
        return std::nullopt;
    }

    AperturaCompartida apertura;
    BaseLocal base;
    std::shared_ptr<NubeIntermitente> red;
    std::shared_ptr<EspejoNube> espejo;
    std::shared_ptr<plugins::IBaseDatos> bd;  // the store, read without running the event loop
};

}  // namespace ralvenix::pruebas
