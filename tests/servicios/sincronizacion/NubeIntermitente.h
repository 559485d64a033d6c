#pragma once
// A cloud connection that can be cut: while `caida`, every read and write fails with
// `codigoCaida` ("unavailable", as the real client does without a network, unless a case
// names another). Listens pass through, except
// those on a collection named in `escuchasQueFallan`, which fail with "unavailable", and
// those ended by interrumpir(). It counts the writes and the listens made through it.
// Documents in `anadidos` are added to every read and snapshot of their collection (and to
// the changes of a listen's first event), as documents that the cloud holds but would
// refuse to store today. A write to a path in `escriturasRechazadas` is refused with
// "permission-denied"; one to a path in `escriturasQueFallan` fails with the code given
// there. While `lecturasRetenidas`, collection reads wait until
// soltarLecturas(); while `escriturasRetenidas`, writes wait until soltarEscrituras() and
// are then judged as they would be then.

#include <QPromise>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <qcoro/qcorofuture.h>

#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::pruebas {

class NubeIntermitente : public plugins::IDocumentosNube {
public:
    explicit NubeIntermitente(std::shared_ptr<plugins::IDocumentosNube> real) : real_(std::move(real)) {}

    bool caida = false;
    std::string codigoCaida = plugins::codigoNube::kNoDisponible;
    int escriturasPedidas = 0;                // the writes asked for, held ones included
    std::set<std::string> escuchasQueFallan;  // collection paths
    int escrituras = 0;                       // the writes sent (whole batches)
    int escuchas = 0;                         // the listens started on a collection
    int lecturasPedidas = 0;                  // the collection reads asked for (held ones too)
    int documentosPedidos = 0;                // the document reads asked for (failed ones too)
    std::map<std::string, std::vector<plugins::InstantaneaDocumento>> anadidos;  // by collection path
    std::set<std::string> escriturasRechazadas;                                 // document paths
    std::map<std::string, std::string> escriturasQueFallan;                     // document path: the error's code
    bool lecturasRetenidas = false;
    bool escriturasRetenidas = false;

    void soltarLecturas() {
        lecturasRetenidas = false;
        suelta_->finish();
        suelta_ = nuevaEspera();
    }
    void soltarEscrituras() {
        escriturasRetenidas = false;
        sueltaEscrituras_->finish();
        sueltaEscrituras_ = nuevaEspera();
    }

    std::string idAutomatico() override { return real_->idAutomatico(); }
    QCoro::Task<plugins::InstantaneaDocumento> leer(std::string ruta) override {
        ++documentosPedidos;
        comprobar();
        return real_->leer(std::move(ruta));
    }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta consulta) override {
        ++lecturasPedidas;
        if (lecturasRetenidas) return consultarAlSoltar(suelta_->future(), std::move(consulta));
        comprobar();
        return consultarConAnadidos(anadidos[consulta.coleccion], real_->consultar(std::move(consulta)));
    }
    QCoro::Task<> escribir(std::vector<plugins::Escritura> e, std::vector<plugins::VersionLeida> l) override {
        ++escriturasPedidas;
        if (escriturasRetenidas) return escribirAlSoltar(sueltaEscrituras_->future(), std::move(e), std::move(l));
        comprobar();
        for (const auto& x : e)
            if (escriturasRechazadas.contains(x.ruta))
                throw plugins::ErrorNube(plugins::codigoNube::kPermisoDenegado, "");
        for (const auto& x : e)
            if (const auto f = escriturasQueFallan.find(x.ruta); f != escriturasQueFallan.end())
                throw plugins::ErrorNube(f->second, "");
        ++escrituras;
        return real_->escribir(std::move(e), std::move(l));
    }
    plugins::Suscripcion escucharDocumento(std::string r, plugins::AlCambiarDocumento c,
                                           plugins::AlFallarEscucha f) override {
        return real_->escucharDocumento(std::move(r), std::move(c), std::move(f));
    }
    plugins::Suscripcion escucharConsulta(plugins::Consulta q, plugins::AlCambiarConsulta c,
                                          plugins::AlFallarEscucha f) override {
        ++escuchas;
        auto escucha = std::make_shared<Escucha>();
        escucha->coleccion = q.coleccion;
        escucha->alFallar = f;
        escuchas_.push_back(escucha);
        if (escuchasQueFallan.contains(q.coleccion))
            fallar(escucha);
        else
            escucha->real = real_->escucharConsulta(
                q,
                [c, extra = anadidos[q.coleccion], primera = std::make_shared<bool>(true)](const plugins::InstantaneaConsulta& i) {
                    plugins::InstantaneaConsulta con = i;
                    const int desde = static_cast<int>(con.documentos.size());
                    con.documentos.insert(con.documentos.end(), extra.begin(), extra.end());
                    // Listed as added by the first event, as the listen's own documents are.
                    if (std::exchange(*primera, false))
                        for (int k = 0; k < static_cast<int>(extra.size()); ++k)
                            con.cambios.push_back({plugins::TipoCambio::agregado, extra[k], -1, desde + k});
                    c(con);
                },
                std::move(f));
        return plugins::Suscripcion([escucha] {
            escucha->activa = false;
            escucha->real.cancelar();
        });
    }

    int escuchasVivas() const {
        return static_cast<int>(std::count_if(escuchas_.begin(), escuchas_.end(), [](const auto& e) { return e->activa; }));
    }

    // Ends the live listens on the collection as a dropped connection does.
    void interrumpir(const std::string& coleccion) {
        for (auto& e : escuchas_)
            if (e->activa && e->coleccion == coleccion) {
                e->real.cancelar();
                fallar(e);
            }
    }

private:
    static std::shared_ptr<QPromise<void>> nuevaEspera() {
        auto p = std::make_shared<QPromise<void>>();
        p->start();
        return p;
    }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultarAlSoltar(QFuture<void> suelta,
                                                                             plugins::Consulta consulta) {
        co_await suelta;
        auto leidos = co_await consultar(std::move(consulta));
        co_return leidos;
    }
    QCoro::Task<> escribirAlSoltar(QFuture<void> suelta, std::vector<plugins::Escritura> e,
                                   std::vector<plugins::VersionLeida> l) {
        co_await suelta;
        co_await escribir(std::move(e), std::move(l));
    }
    static QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultarConAnadidos(
        std::vector<plugins::InstantaneaDocumento> extra, QCoro::Task<std::vector<plugins::InstantaneaDocumento>> real) {
        auto leidos = co_await std::move(real);
        leidos.insert(leidos.end(), extra.begin(), extra.end());
        co_return leidos;
    }

    struct Escucha {
        std::string coleccion;
        plugins::AlFallarEscucha alFallar;
        plugins::Suscripcion real;
        bool activa = true;
    };

    // Reported later, as the real client does; not at all once cancelled.
    static void fallar(const std::shared_ptr<Escucha>& escucha) {
        QTimer::singleShot(0, [escucha] {
            if (!escucha->activa) return;
            escucha->activa = false;
            escucha->alFallar(plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin conexión"));
        });
    }

    void comprobar() const {
        if (caida) throw plugins::ErrorNube(codigoCaida, "sin conexión");
    }

    std::shared_ptr<plugins::IDocumentosNube> real_;
    std::vector<std::shared_ptr<Escucha>> escuchas_;
    std::shared_ptr<QPromise<void>> suelta_ = nuevaEspera();
    std::shared_ptr<QPromise<void>> sueltaEscrituras_ = nuevaEspera();
};

}  // namespace ralvenix::pruebas
