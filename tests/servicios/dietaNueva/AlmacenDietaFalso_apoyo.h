#pragma once
// An in-memory local store for the diet calculation state's tests. It writes every call
// into a journal shared with the test (which adds the state's notifications), keeps a
// copy of everything stored, and can fail or make each call wait for the event loop.

#include <QPromise>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "servicios/dietaNueva/AlmacenDietaNuevo.h"

namespace ralvenix::pruebas {

class AlmacenDietaFalso : public AlmacenDietaNuevo {
public:
    explicit AlmacenDietaFalso(std::shared_ptr<std::vector<std::string>> diario) : diario_(std::move(diario)) {}

    // The feeds stored locally, by uid.
    std::map<std::string, ModeloAlimentoBase> alimentos;
    // What guardarModeloDieta answers; none is success.
    std::optional<std::string> errorDieta;
    // The diet was deleted: guardarModeloDieta refuses it with ErrorRegistroEliminado.
    bool dietaEliminada = false;
    // What guardarAlimentoBase answers.
    bool guardaAlimentos = true;
    // Each call waits for one turn of the event loop before it completes; the journal
    // then also gets "fin <call>" when it does.
    bool esperar = false;
    // The feeds the shared catalogue holds, by uid: one of them not held is a shared one not
    // downloaded. The catalogue answers at once; the uids asked about, in order, are kept.
    std::set<std::string> catalogo;
    std::vector<std::string> preguntadosAlCatalogo;
    bool enCatalogoCompartido(const std::string& uid) const override { return catalogo.contains(uid); }
    // The feeds the shared catalogue holds withdrawn, by uid, with the names their documents
    // hold.
    std::map<std::string, std::string> retiradosDelCatalogo;
    std::optional<std::string> retiradoDelCatalogoCompartido(const std::string& uid) const override {
        const auto r = retiradosDelCatalogo.find(uid);
        if (r == retiradosDelCatalogo.end()) return std::nullopt;
        return r->second;
    }
    void preguntarCatalogoCompartido(const std::vector<std::string>& uids) override {
        preguntadosAlCatalogo.insert(preguntadosAlCatalogo.end(), uids.begin(), uids.end());
    }

    // The next call whose journal entry begins with `llamada` waits, after writing its
    // entry, until soltar(): a test does something meanwhile, deterministically.
    void retener(std::string llamada);
    void soltar();
    bool retenida() const { return puerta_ && puerta_->llegada; }

    // Copies of what was stored, in order.
    std::vector<ModeloDieta> dietasGuardadas;
    std::vector<ModeloAlimentoBase> alimentosGuardados;

    // The account's diets as stored, by uid: every stored diet lands here too.
    std::map<std::string, ModeloDieta> dietas;

    void agregar(ModeloAlimentoBase a) {
        std::string uid = a.uid;
        alimentos[uid] = std::move(a);
    }

    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas) override;
    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string uid) override;
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta& dieta) override;
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase& alimento) override;
    // As the local store does it, over `alimentos` and `dietas`; the concentrate as stored
    // (an edit against an older version is not merged here).
    QCoro::Task<QuitaDeEliminados> quitarEliminadosDeConcentrado(ModeloAlimentoBase editado,
                                                                 std::optional<ModeloAlimentoBase> cargado) override;
    QCoro::Task<std::vector<ModeloDieta>> dietasConAlimento(std::string uid) override;

private:
    QCoro::Task<> turno(const std::string& llamada);

    std::shared_ptr<std::vector<std::string>> diario_;
    struct Puerta {
        std::string llamada;
        bool llegada = false;
        QPromise<void> abierta;
    };
    std::shared_ptr<Puerta> puerta_;
};

}  // namespace ralvenix::pruebas
