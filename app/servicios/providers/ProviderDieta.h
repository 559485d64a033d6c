#pragma once
// The one classic diet state of the program: the open classic diet (record, feed lines,
// requirement copy), its calculation, and its stores. Start-up creates it once and the
// screens reach it through their ports; the classic diet list, both classic editors, the
// chat's diet messages and the classic reports share it. UI thread only.
//
// Two modes: a stored diet, loaded by `traerDatos`, whose record and lines are written
// back after every change; or a diet received in a chat (`dietaMensaje`, message mode),
// which lives only in memory and is never written.
//
// Stores: every write goes through one queue and completes in the order asked; a load
// waits for the writes already asked for, so it never reads an older record. A failed
// write becomes the pending `mensajeError` (shown by the editor in its red bar). Refused
// edits (a bad amount or rescale target) become the pending message too, changing nothing.
//
// Notifying: each public operation notifies once when it has changed something, so a
// screen repaints once per edit. Create it with std::make_shared: operations that wait for
// the store keep it alive.

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ErrorEstadoDieta.h"
#include "base/MostrarError.h"
#include "base/Notificador.h"
#include "base/Valor.h"
#include "modelos/CalculoClasico/LineasDietaClasica.h"
#include "modelos/CalculoClasico/ResultadosEconomicosClasicos.h"
#include "modelos/alimentos.h"
#include "modelos/requeriments.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"
#include "servicios/baseDeDatos/AlmacenDietaClasica.h"
#include "servicios/herraminetas/ColaEscrituras.h"

namespace ralvenix {

struct ReglaNumero;

// The ten results of the fattening analysis are the members of ResultadosEconomicosClasicos,
// read directly (`precioCompraReal`, `utilidad`, …); never stored or sent.
class ProviderDieta : public Notificador,
                      public ResultadosEconomicosClasicos,
                      public std::enable_shared_from_this<ProviderDieta> {
public:
    // Blank: no diet, `idDietaActual` -1; reads nothing.
    explicit ProviderDieta(std::shared_ptr<AlmacenDietaClasica> almacen);

    // ---- The open diet (screens read these directly) ----
    std::int64_t idDietaActual = -1;  // the stored diet `traerDatos` loads
    LineasDietaClasica alimentosDieta;
    RequerimentsDietas requerimientoDieta{-1};
    UserDieta dieta;
    bool modoMensaje = false;
    std::string idChat;          // message mode: the chat the diet came from
    std::string destinatarioId;  // message mode: the partner a resend goes to
    std::optional<MostrarError> mensajeError;

    // Sets the pending message and notifies.
    void mostrarMensaje(std::string texto);
    // The same with `prefijo` followed by the text of the failure being handled.
    void mostrarFallo(const std::string& prefijo, std::exception_ptr fallo);

    // ---- Loading and storing ----
    // Waits for the writes asked for so far, reads the diet `idDietaActual`, its lines and
    // its requirement copy, and only when all three exist replaces the state (message mode
    // off), repairs, calculates, stores the record and notifies. Raises ErrorEstadoDieta
    // for a missing record or copy and the store's failure otherwise; the state is then
    // unchanged.
    QCoro::Task<> traerDatos();
    // Queues the store of the diet record (nothing in message mode).
    void guardarDieta();
    // Completes once every write asked for so far has ended.
    QCoro::Task<> esperarEscrituras();

    // ---- Calculation (each notifies) ----
    void calcularDieta();  // ration and economics
    void calcularCMS();
    void calcularAnalisisEconomico();
    // Rescale every line, keeping its share, to a total as fed or of dry matter: the lines
    // are stored in one transaction first (not in message mode), then changed in memory;
    // a failure or refusal changes nothing and becomes the pending message. Nothing
    // happens without kg to scale from.
    QCoro::Task<> ajustarBH(double objetivo);
    QCoro::Task<> ajustarBS(double objetivo);

    // ---- Inputs of the diet record (calculate, store, notify) ----
    // Each value must keep its rule (ModelosFirebase/ReglasNumero.h: prices, shrinks as
    // percentages, head count, weights, gain, days, litres): a refused one becomes the
    // pending message and nothing changes or is stored. Each gives whether it was taken.
    bool set_precioKgCompra(double valor);
    bool set_mermaCompra(double valor);
    bool set_numeroAnimales(std::int64_t valor);
    bool set_pesoVivoEntrada(double valor);
    bool set_gananciaPesoEsp(double valor);
    bool set_diasEnFase(std::int64_t valor);
    bool set_precioKgVenta(double valor);
    bool set_mermaVenta(double valor);
    bool set_precioLeche(double valor);
    bool set_pesoVivo(double valor);     // intake and economics follow
    bool set_prodProLit(double valor);   // intake and economics follow
    void set_agregarBH(bool valor);      // stores only: the caller repaints
    void set_nombre(std::string texto);
    void set_descripcion(std::string texto);
    void set_nota(std::string texto);
    void set_ubicacion(std::string texto);  // stores only: the caller repaints
    // Message mode: an in-memory copy of the requirement. Otherwise the diet's copy takes
    // its texts at once, is stored, and the diet is reloaded; completes after the reload
    // (a failure becomes the pending message).
    QCoro::Task<> set_req(Requeriments requerimiento);

    // ---- Feed lines (each recalculates; outside message mode each stores the line and
    // the diet record) ----
    // A slider drag: recalculates only; `soltarLinea` stores at the release.
    // An amount that reglas::kCantidad refuses becomes the pending message and changes
    // nothing. Gives whether the amount was taken.
    bool moverLinea(const std::shared_ptr<AlimentosDietas>& linea, double kg);
    void soltarLinea(const std::shared_ptr<AlimentosDietas>& linea);
    // One step up or down in the shown basis (never below 0); a step to an amount that
    // reglas::kCantidad refuses becomes the pending message, as a typed one does, and
    // changes nothing. Gives whether the step was taken.
    bool pasoLinea(const std::shared_ptr<AlimentosDietas>& linea, bool subir);
    // A typed amount in the shown basis; refused amounts become the pending message.
    // Gives whether the amount was taken.
    bool fijarCantidadLinea(const std::shared_ptr<AlimentosDietas>& linea, double cantidad);
    // A typed price per kg (reglas::kPrecio); a refused price becomes the pending message.
    // Gives whether the price was taken.
    bool fijarPrecioLinea(const std::shared_ptr<AlimentosDietas>& linea, double precio);
    // Message mode: removes the line from memory. Otherwise deletes the stored line first;
    // on failure the line stays and the failure becomes the pending message.
    QCoro::Task<> eliminarLinea(std::shared_ptr<AlimentosDietas> linea);
    void deleteAlimentoNoId(const std::shared_ptr<AlimentosDietas>& linea);
    void deleteAlim(std::int64_t idLinea);
    // A classic feed as a new 0 kg line: in memory in message mode (addAlimInMsj),
    // otherwise stored with the diet and the diet reloaded.
    QCoro::Task<> agregarAlimento(Alimentos alimento, std::int64_t databaseVersion);
    void addAlimInMsj(const Alimentos& alimento);

    // ---- Message mode ----
    // The open diet as its chat copy map (diet keys, "Alimentos", "Requerimiento").
    // Raises ErrorCampoSinValor for a diet without a change date.
    Mapa getDietaMap() const;
    // Holds a diet received in a chat: nothing is stored; its ration and economics are
    // recalculated from its lines.
    void dietaMensaje(std::vector<AlimentosDietas> lineas, UserDieta dietaRecibida, std::string chat,
                      std::string destinatario, RequerimentsDietas requerimiento);

private:
    void calcularSinAvisar();
    void economiaSinAvisar();
    // Queues a store; a failure becomes the pending message.
    void encolar(ColaEscrituras::Trabajo trabajo);
    void guardarLinea(const AlimentosDietas& linea);
    // Stores the line and the diet record (outside message mode) after a line change.
    void trasCambioDeLinea(const std::shared_ptr<AlimentosDietas>& linea);
    // Puts the kg as fed that `kg` gives into the line and stores it; when `kg` raises
    // ErrorEstadoDieta (a rule refused them), its text becomes the pending message and
    // nothing changes. Gives whether the kg were taken.
    bool cambiarKgLinea(const std::shared_ptr<AlimentosDietas>& linea, const std::function<double()>& kg);
    // Economics, store, notify: the end of every change of an economic input.
    void trasCambioEconomico();
    // Whether `regla` refuses `valor`; a refusal becomes the pending message.
    bool rechazar(double valor, const ReglaNumero& regla);
    template <class Campo, class V>
    bool cambiarEntrada(Campo UserDieta::*campo, V valor, const ReglaNumero& regla) {
        if (rechazar(static_cast<double>(valor), regla)) return false;
        dieta.*campo = valor;
        trasCambioEconomico();
        return true;
    }
    template <class Campo>
    void cambiarTexto(Campo UserDieta::*campo, std::string texto) {
        dieta.*campo = std::move(texto);
        guardarDieta();
        notificar();
    }
    QCoro::Task<> ajustar(std::optional<std::vector<double>> (*calcular)(const LineasDietaClasica&, double),
                          double objetivo);
    void quitarLineas(const std::function<bool(const AlimentosDietas*)>& quitar);

    std::shared_ptr<AlmacenDietaClasica> almacen_;
    ColaEscrituras cola_;
};

}  // namespace ralvenix
