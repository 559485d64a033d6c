#pragma once
// Live listeners of the embedded backend. After each commit (this process's, found at
// once; another process's, found by polling) the change log names the documents that
// changed; each listener concerned is evaluated again under the access rules and, when
// its result changed, gets a full snapshot with the changed documents. Evaluation runs on
// the backend thread; events are delivered on the thread of `contexto`.

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "documentosNube/IDocumentosNube.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/ReglasAcceso.h"

namespace ralvenix::plugins::embebido {

struct Escucha {
    std::string uid;                         // the caller, fixed when the listen starts
    std::optional<std::string> documento;    // a document listen, or else
    Consulta consulta;                       // a query listen
    AlCambiarDocumento alDocumento;
    AlCambiarConsulta alConsulta;
    AlFallarEscucha alFallar;
    std::shared_ptr<std::atomic<bool>> activa = std::make_shared<std::atomic<bool>>(true);

    // Backend-thread state: what the last event showed.
    bool entregada = false;
    InstantaneaDocumento ultimoDocumento;
    std::vector<InstantaneaDocumento> ultimos;
};

class EscuchasEmbebidas {
public:
    EscuchasEmbebidas(AlmacenDocumentos& almacen, ReglasAcceso& reglas, QObject* contexto);

    // Backend thread only, from here on.
    void agregar(std::uint64_t id, std::shared_ptr<Escucha> escucha);  // delivers the first event
    void quitar(std::uint64_t id);
    // Reads the change log since the last call and evaluates the listeners concerned.
    void procesarCambios();
    bool vacia() const { return escuchas_.empty(); }

private:
    // `cambiadas` null: evaluate from scratch.
    void evaluar(std::uint64_t id, Escucha& e, const std::set<std::string>* cambiadas);
    void evaluarDocumento(Escucha& e);
    void evaluarConsulta(Escucha& e, const std::set<std::string>* cambiadas);
    void fallar(std::uint64_t id, Escucha& e, const ErrorNube& error);

    AlmacenDocumentos& almacen_;
    ReglasAcceso& reglas_;
    QPointer<QObject> contexto_;
    std::map<std::uint64_t, std::shared_ptr<Escucha>> escuchas_;
    std::int64_t ultimaSecuencia_ = -1;
};

}  // namespace ralvenix::plugins::embebido
