#pragma once
// The cloud contract suite runs against a backend made by a FabricaNube: the embedded
// backend, and a hosted project on the local emulators (FabricaAlojada_apoyo.cpp).

#include "apoyo/EsperarTarea.h"
#include <QCoreApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <qcoro/qcorotask.h>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "nucleoNube/ClienteNube.h"

namespace ralvenix::plugins::pruebas {

// What a case needs beyond documents, queries, listeners and the access rules.
enum class Requisito {
    moverReloj,           // adelantarReloj
    correosLeibles,       // correosEnviados
    perfilAjenoReducido,  // another account reads only "nombre" and "correo-electronico"
    busquedaDePerfilesConFiltro,  // a profile search without a filter is refused
    unChatPorPar,         // a second chat of a pair is aborted
    topeDeSieteCopias,    // an eighth backup is refused
    frenoDeIntentos,      // failed sign-ins hold an account up for a while
    tokenRevocadoAlBorrar,  // a deleted account's unexpired token reads and writes nothing
    perfilPropioCompleto,   // the owner reads every key of its profile at user/{uid}
    cierreDeOtrasSesiones,  // a password change ends the account's sessions elsewhere
    sesionCerradaEnFunciones,  // the account functions refuse a logged-out session's token
    cuentaEliminadaAlRenovar,  // renewing a deleted account's session says the account is gone
};

// A client whose link to its service a case can cut as a network that drops for a moment
// does (its listeners then open their streams again), and the cut.
struct ClienteCortable {
    ClienteNube cliente;
    std::function<void()> cortar;
};

class FabricaNube {
public:
    // Why this backend cannot do what a case needs; nullopt when it can.
    virtual std::optional<std::string> falta(Requisito) const { return std::nullopt; }

    virtual ~FabricaNube() = default;
    // A new client with a session store of its own (nobody signed in).
    virtual ClienteNube cliente() = 0;
    // A client whose session lives in `almacen` (taken up at once).
    virtual ClienteNube clienteCon(std::shared_ptr<IAlmacenSeguro> almacen) = 0;
    // A client that reaches the same data by another way (another process on the same
    // file, another machine on the same project).
    virtual ClienteNube clienteRemoto() = 0;
    // A client as cliente() whose link to the service can be cut. The embedded backend runs
    // in this process: it has no link, and its cut does nothing.
    virtual ClienteCortable clienteCortable() { return {cliente(), [] {}}; }
    // Stops the backend and starts it again from what it kept; earlier clients are gone.
    virtual void reiniciar() = 0;
    // Operator actions the program cannot take.
    virtual void asignarTipoUsuario(const std::string& uid, const std::string& tipo) = 0;
    // The account service's first step of a deletion, before it purges anything: its mark
    // that `uid` is deleted, by which a hosted project's rules refuse the account's writes.
    // The embedded backend keeps no mark (it refuses a deleted account's token outright).
    virtual void marcarCuentaEliminada(const std::string& uid) = 0;
    virtual void adelantarReloj(std::int64_t microsegundos) = 0;
    // Moves the clock by which the account functions judge a caller's sign-in (with the
    // embedded backend, its one clock).
    virtual void adelantarRelojDeFunciones(std::int64_t microsegundos) = 0;
    // The texts of the e-mails sent so far.
    virtual std::vector<std::string> correosEnviados() = 0;
    // What a child process (this test program run again) is given in its environment to
    // reach the same backend, as another instance of the program would:
    // clienteDelProcesoPadre() makes its client there.
    virtual std::map<std::string, std::string> entornoDeOtroProceso() const = 0;
};

// In a child process: a client of the backend its parent named (entornoDeOtroProceso), with
// a session store of its own; nothing when the environment names none.
std::optional<ClienteNube> clienteDelProcesoPadre();

struct HacerFabrica {
    std::string nombre;
    std::function<std::unique_ptr<FabricaNube>()> hacer;
};
inline void PrintTo(const HacerFabrica& f, std::ostream* os) { *os << f.nombre; }

std::unique_ptr<FabricaNube> fabricaEmbebida();
// Null where no emulator runs (the case is then skipped).
std::unique_ptr<FabricaNube> fabricaAlojada();
// The backends the contract suite runs on.
std::vector<HacerFabrica> fabricasNube();

// Runs a task to its end in a local event loop; what it raises is raised here.
template <class T>
T esperar(QCoro::Task<T>&& tarea) {
    return ralvenix::pruebas::esperarTarea(std::move(tarea));
}

// The error code a task ends with, "" when it succeeds.
template <class T>
std::string codigoDe(QCoro::Task<T>&& tarea) {
    try {
        esperar(std::move(tarea));
        return "";
    } catch (const ErrorNube& e) {
        return e.codigo();
    }
}

// Lets events arrive until `condicion` holds (gives up after a few seconds).
inline bool esperarQue(const std::function<bool()>& condicion) { return QTest::qWaitFor(condicion, 5000); }

// Lets pending events arrive (for checking that nothing more comes).
inline void dejarPasar() { QTest::qWait(150); }

struct Cuenta {
    std::string uid;
    std::string correo;
    std::string contrasena;
};

class ContratoNube : public ::testing::TestWithParam<HacerFabrica> {
protected:
    // Skips the case where its backend cannot be had; a fixture's own SetUp then returns
    // at once (`if (IsSkipped()) return;`).
    void SetUp() override {
        fabrica = GetParam().hacer();
        if (!fabrica) GTEST_SKIP() << GetParam().nombre << ": sin emuladores (RALVENIX_EMULADOR_DOCUMENTOS, "
                                                           "RALVENIX_EMULADOR_AUTENTICACION; scripts/emuladores.sh los arranca)";
    }

    // Creates an account through the account functions and signs `c` in with it.
    Cuenta crearYEntrar(ClienteNube& c, const std::string& nombre);
    // Creates an account without signing anyone in.
    Cuenta crearCuenta(const std::string& nombre);

    std::unique_ptr<FabricaNube> fabrica;
};

// A fixture with a new account "ana" signed in on `cliente`, ready to read and write.
class ContratoConAna : public ContratoNube {
protected:
    void SetUp() override {
        ContratoNube::SetUp();
        if (IsSkipped()) return;
        cliente = fabrica->cliente();
        cuenta = crearYEntrar(cliente, "ana");
        db = std::make_unique<BaseDatosNube>(cliente.baseDatos());
    }

    // user/{uid}/datosSincronizados/{tipo}/registros of ana.
    std::string areaSincronizada(const std::string& tipo) const {
        return "user/" + cuenta.uid + "/datosSincronizados/" + tipo + "/registros";
    }

    ClienteNube cliente;
    Cuenta cuenta;
    std::unique_ptr<BaseDatosNube> db;
};

std::string nombreFabrica(const ::testing::TestParamInfo<HacerFabrica>& info);

// Skips the case when its backend cannot do what it needs.
#define RALVENIX_EXIGIR_O_SALTAR(requisito)                         \
    if (auto motivo_ = fabrica->falta(requisito)) GTEST_SKIP() << *motivo_

}  // namespace ralvenix::plugins::pruebas
