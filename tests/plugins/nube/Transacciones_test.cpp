// Transactions: reads then writes, committed atomically, run again under contention.
#include <set>

#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// Each test starts with one document in ana's area whose field n is 0, and judges a transaction by
// what n holds afterwards.
class Transacciones : public ContratoConAna {
protected:
    void SetUp() override {
        ContratoConAna::SetUp();
        if (IsSkipped()) return;
        contador = std::make_unique<RefDocumento>(db->documento(areaSincronizada("contadores") + "/n"));
        esperar(contador->establecer({{"n", 0}}));
    }

    std::int64_t valor() { return esperar(contador->obtener()).datos.buscar("n")->comoEntero(); }

    std::unique_ptr<RefDocumento> contador;
};

// Parameters are taken by value because a coroutine outlives the call that started it. A run that
// reads 4 writes 5; if another client commits first, the function runs again, reads 5 and writes
// 6.
QCoro::Task<std::int64_t> incrementar(BaseDatosNube db, RefDocumento ref, int intentos) {
    auto sumarUno = [ref](Transaccion& t) -> QCoro::Task<std::int64_t> {
        const auto d = co_await t.obtener(ref);
        const std::int64_t n = d.datos.buscar("n")->comoEntero() + 1;
        t.actualizar(ref, {{"n", n}});
        co_return n;
    };
    auto resultado = co_await db.ejecutarTransaccion(std::move(sumarUno), intentos);
    co_return resultado;
}

TEST_P(Transacciones, NingunIncrementoSePierdeConCompetencia) {
    // Two clients of the same account, ten transactions at once.
    ClienteNube otro = fabrica->cliente();
    esperar(otro.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
    std::vector<QCoro::Task<std::int64_t>> tareas;
    // The tasks start as they are created, so ten are in flight before the first is awaited, five
    // from each client. Each may try 10 times, as many as there are contenders.
    for (int i = 0; i < 10; ++i)
        tareas.push_back(incrementar(i % 2 ? cliente.baseDatos() : otro.baseDatos(), *contador, 10));
    std::set<std::int64_t> resultados;
    for (auto& t : tareas) resultados.insert(esperar(std::move(t)));
    EXPECT_EQ(valor(), 10);
    EXPECT_EQ(resultados.size(), 10u);  // each saw its own value
}

TEST_P(Transacciones, SiSiempreLeGananTerminaAbortada) {
    ClienteNube otro = fabrica->cliente();
    esperar(otro.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
    const RefDocumento ref = *contador;
    // The same document reached through the second client, so its writes stay outside the
    // transaction.
    const RefDocumento desdeOtro = otro.baseDatos().documento(ref.ruta());
    int corridas = 0;
    const std::string codigo = codigoDe(db->ejecutarTransaccion(
        [&](Transaccion& t) -> QCoro::Task<> {
            ++corridas;
            co_await t.obtener(ref);
            // The runs write 101, 102 and 103, so the final value tells which competing write came
            // last.
            Mapa ajeno{{"n", 100 + corridas}};
            // Landing between the read and the commit, this makes what the run has read out of
            // date, and the third and last run fails like the others.
            co_await desdeOtro.establecer(std::move(ajeno));  // someone else writes first
            t.actualizar(ref, {{"n", -1}});
        },
        3));
    EXPECT_EQ(codigo, "aborted");
    EXPECT_EQ(corridas, 3);
    EXPECT_EQ(valor(), 103);
}

TEST_P(Transacciones, UnaFallaNoEscribeNada) {
    const RefDocumento ref = *contador;
    const RefDocumento otroDoc = db->documento(ref.ruta() + "x");
    // The exception is thrown after both writes are queued. It must reach the caller with its own
    // type, and neither document may change.
    EXPECT_THROW(esperar(db->ejecutarTransaccion([&](Transaccion& t) -> QCoro::Task<> {
                     co_await t.obtener(ref);
                     t.actualizar(ref, {{"n", 5}}).establecer(otroDoc, {{"y", 1}});
                     throw std::runtime_error("falla a medias");
                 })),
                 std::runtime_error);
    EXPECT_EQ(valor(), 0);
    EXPECT_FALSE(esperar(otroDoc.obtener()).existe);
}

TEST_P(Transacciones, LeerDespuesDeEscribirNoSeAdmite) {
    const RefDocumento ref = *contador;
    // The write is queued before the read, which breaks the order a transaction requires. The
    // error also discards the queued write, so n stays 0.
    EXPECT_EQ(codigoDe(db->ejecutarTransaccion([&](Transaccion& t) -> QCoro::Task<> {
                  t.actualizar(ref, {{"n", 5}});
                  co_await t.obtener(ref);
              })),
              "invalid-argument");
    EXPECT_EQ(valor(), 0);
}

TEST_P(Transacciones, LoQueLeeUnaTransaccionSeJuzgaComoUnaLectura) {
    // beto commits his own write on the condition of ana's documents: he is refused as a
    // plain read of them would be, whether they exist or not, so he learns nothing of them.
    ClienteNube otro = fabrica->cliente();
    const Cuenta beto = crearYEntrar(otro, "beto");
    const std::string propio = "user/" + beto.uid + "/datosSincronizados/dietas/registros/d1";
    const std::int64_t version = esperar(contador->obtener()).version;
    const struct {
        const char* nombre;
        // The version the caller claims to have read: one too high, the current one, and 0 for a
        // document that does not exist.
        VersionLeida lectura;
    } casos[] = {
        {"existe y cambió", {contador->ruta(), version + 1}},
        {"existe y no cambió", {contador->ruta(), version}},
        {"no existe", {contador->ruta() + "x", 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Built anew in each round because the call below moves it away. The target is beto's own
        // area, so the refusal comes from the read condition and not from the write.
        std::vector<Escritura> escrituras{{TipoEscritura::establecer, propio, {{"x", 1}}}};
        EXPECT_EQ(codigoDe(otro.documentos->escribir(std::move(escrituras), {c.lectura})), "permission-denied");
    }
    EXPECT_FALSE(esperar(otro.baseDatos().documento(propio).obtener()).existe);
}

TEST_P(Transacciones, CreaYEscribeJuntoConUnaConsulta) {
    // The send-diet step: find the pair's chat or create it, and add the message.
    ClienteNube otro = fabrica->cliente();
    const Cuenta beto = crearYEntrar(otro, "beto");
    const Lista par = cuenta.uid < beto.uid ? Lista{cuenta.uid, beto.uid} : Lista{beto.uid, cuenta.uid};
    const auto enviar = [&]() {
        return db->ejecutarTransaccion([&](Transaccion& t) -> QCoro::Task<std::string> {
            // Querying inside the transaction ties the decision to create a chat to what was read,
            // so find and create act as one step.
            const auto encontrados =
                co_await t.consultar(db->coleccion("chats").donde("participantes", Operador::igual, par).limitar(1));
            RefDocumento chat = encontrados.documentos.empty() ? db->coleccion("chats").documento()
                                                               : db->documento(encontrados.documentos[0].ruta);
            if (encontrados.documentos.empty())
                t.establecer(chat, {{"participantes", par}, {"fechaCreacion", MarcaTiempoServidor{}}, {"tipo", "chat"}});
            // The message hangs from whichever chat was chosen, and one created just above is
            // committed together with it.
            t.establecer(chat.coleccion("mensajes").documento(),
                         {{"contenido", "dieta"}, {"remitenteId", cuenta.uid}, {"destinatarioId", beto.uid},
                          {"fechaEnvio", MarcaTiempoServidor{}}, {"tipo", "dieta"}});
            co_return chat.id();
        });
    };
    const std::string primero = esperar(enviar());
    const std::string segundo = esperar(enviar());
    // The second call finds the chat the first one created, so there is one id with two messages
    // under it.
    EXPECT_EQ(primero, segundo);
    EXPECT_EQ(esperar(db->coleccion("chats/" + primero + "/mensajes").obtener()).documentos.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Nube, Transacciones, ::testing::ValuesIn(fabricasNube()), nombreFabrica);

}  // namespace
}  // namespace ralvenix::plugins::pruebas
