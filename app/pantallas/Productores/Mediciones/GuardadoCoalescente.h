#pragma once
// The one saver of a farm measurement screen. Stores run one at a time; a change asked for
// while one runs is written by one more store of the latest state (states asked for in
// between are never written), so the stored record always ends at the screen's last
// state. Each finished store hands back what the store set on its copy (local id, uid,
// producer uid, change date, deletion mark): the state still waiting takes it at once, so
// a new record is inserted once and keeps one cloud id, and the owner takes it through
// `alGuardar`. A failed store is told through `alFallar`; the next change stores again.
// Each store names the version the screen's state started from (`fijarBase`: the record as
// loaded; then each one stored that the screen's state matches), so the store keeps only
// what the screen changed over a newer version stored meanwhile (EdicionSobreVersion.h).
// A store refused because the record or its producer is gone is told through
// `alEliminar` (through `alFallar` when none is given).
//
// Stores that run when the owner goes finish without it (no notice reaches it); the
// witness object is destroyed once the owner is gone and no store runs, so whoever waits
// for the screen's last store can watch it. UI thread only.

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include "modelos/Productores/RegistroDeCampo/RegistroDeCampo.h"
#include "servicios/baseDeDatos/EdicionSobreVersion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

// What a store sets on the record it is given.
inline void tomarLoQueFijaElAlmacen(RegistroDeCampo& destino, const RegistroDeCampo& guardado) {
    destino.id = guardado.id;
    destino.uid = guardado.uid;
    destino.uidProductor = guardado.uidProductor;
    destino.fechaActualizacion = guardado.fechaActualizacion;
    destino.eliminado = guardado.eliminado;
}

template <class R>
class GuardadoCoalescente {
public:
    // Stores the record, whose edits started from `base` (none: a record not stored yet).
    using Guardar = std::function<QCoro::Task<R>(R registro, std::optional<R> base)>;
    struct Avisos {
        std::function<void(const R& guardado)> alGuardar;
        std::function<void(const QString& error)> alFallar;
        std::function<void()> alEliminar;
    };

    GuardadoCoalescente(Guardar guardar, Avisos avisos) : estado_(std::make_shared<Estado>()) {
        estado_->guardar = std::move(guardar);
        estado_->avisos = std::move(avisos);
        estado_->testigo = std::make_unique<QObject>();
    }
    ~GuardadoCoalescente() { estado_->avisos = {}; }
    GuardadoCoalescente(const GuardadoCoalescente&) = delete;
    GuardadoCoalescente& operator=(const GuardadoCoalescente&) = delete;

    // Stores `registro` as it is now, without waiting.
    void guardar(const R& registro) { pedir(registro); }

    // The same, and completes once a store that carries this state has finished: true
    // when it stored, false when it failed (already told through `alFallar`).
    QCoro::Task<bool> guardarYEsperar(const R& registro) {
        auto promesa = std::make_shared<QPromise<bool>>();
        promesa->start();
        QFuture<bool> futuro = promesa->future();
        estado_->esperan.push_back(promesa);
        pedir(registro);
        co_await futuro;
        co_return futuro.result();
    }

    bool guardando() const { return estado_->enCurso; }
    // A state asked for waits for the store that runs.
    bool esperaOtro() const { return estado_->pendiente.has_value(); }
    // The version the screen's record starts from: the stored record it was opened on, or
    // one it took in since.
    void fijarBase(R base) { estado_->base = std::move(base); }
    const std::optional<R>& base() const { return estado_->base; }
    QObject* testigo() const { return estado_->testigo.get(); }

private:
    struct Estado {
        Guardar guardar;
        Avisos avisos;
        std::optional<R> pendiente;
        std::optional<R> base;
        std::vector<std::shared_ptr<QPromise<bool>>> esperan;  // on the pending state
        bool enCurso = false;
        std::unique_ptr<QObject> testigo;
    };

    void pedir(const R& registro) {
        estado_->pendiente = registro;
        if (estado_->enCurso) return;
        estado_->enCurso = true;
        iniciarSinEsperar(ejecutar(estado_));
    }

    static QCoro::Task<> ejecutar(std::shared_ptr<Estado> e) {
        while (e->pendiente) {
            R registro = std::move(*e->pendiente);
            e->pendiente.reset();
            std::vector<std::shared_ptr<QPromise<bool>>> esperan = std::move(e->esperan);
            e->esperan.clear();
            auto guardar = e->guardar;
            std::optional<R> guardado;
            QString fallo;
            bool eliminado = false;
            R enviado = registro;
            try {
                R hecho = co_await guardar(std::move(registro), e->base);
                guardado = std::move(hecho);
            } catch (const ErrorRegistroEliminado& ex) {
                eliminado = true;
                fallo = QString::fromStdString(ex.what());
            } catch (const std::exception& ex) {
                fallo = QString::fromStdString(ex.what());
            }
            if (guardado) {
                // The stored record is the next store's start when it is what the screen
                // holds; when the store merged in a newer version the screen does not show,
                // the start stays, so the next store keeps that version's fields too.
                tomarLoQueFijaElAlmacen(enviado, *guardado);
                if (enviado == *guardado || !e->base) e->base = *guardado;
                if (e->pendiente) tomarLoQueFijaElAlmacen(*e->pendiente, *guardado);
                if (e->avisos.alGuardar) e->avisos.alGuardar(*guardado);
            } else if (eliminado && e->avisos.alEliminar) {
                e->pendiente.reset();
                e->avisos.alEliminar();
            } else if (e->avisos.alFallar) {
                e->avisos.alFallar(fallo);
            }
            for (auto& p : esperan) {
                p->addResult(guardado.has_value());
                p->finish();
            }
        }
        e->enCurso = false;
    }

    std::shared_ptr<Estado> estado_;
};

}  // namespace ralvenix
