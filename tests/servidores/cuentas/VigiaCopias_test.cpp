// The account service's watch on the backups, on the documents emulator: a backup beyond
// a user's seventh is removed as it appears, whoever's it is, and nothing else is.
#include "cuentas/VigiaCopias.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "cuentas/ClienteSaliente.h"
#include "cuentas/DocumentosFirestoreRest.h"
#include "cuentas/ServicioCuentas.h"
#include "servidores/cuentas/Emuladores_apoyo.h"

namespace ralvenix::pruebas {
namespace {

using namespace std::chrono_literals;

bool esperarQue(const std::function<bool()>& condicion) {
    for (auto limite = std::chrono::steady_clock::now() + 15s; std::chrono::steady_clock::now() < limite;) {
        if (condicion()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condicion();
}

std::set<std::string> idsDe(const std::vector<std::pair<std::string, Mapa>>& documentos) {
    std::set<std::string> r;
    for (const auto& [id, datos] : documentos) r.insert(id);
    return r;
}

TEST(VigiaCopias, UnaCopiaMasAllaDeLaSeptimaSeBorraAlAparecer) {
    const auto emulador = emuladorDe("RALVENIX_EMULADOR_DOCUMENTOS");
    if (!emulador) GTEST_SKIP() << "sin emulador de documentos (RALVENIX_EMULADOR_DOCUMENTOS)";
    const std::string proyecto = nombreDePrueba("vigia-copias");
    auto credencial = cuentas::CredencialAdmin::deEmulador();
    auto docs = std::make_shared<cuentas::DocumentosFirestoreRest>(proyecto, *emulador, credencial);
    cuentas::ServicioCuentas servicio({}, nullptr, docs, nullptr);
    const auto copia = [](int segundo) { return Mapa{{"version", 1}, {"FechaCarga", MarcaTiempo{1'700'000'000 + segundo, 0}}}; };

    // Beto's three, there before the watch starts, stay.
    for (int i = 1; i <= 3; ++i) docs->establecer("user/beto/CopiaSeguridad/b" + std::to_string(i), copia(i));
    cuentas::OpcionesVigiaCopias o;
    o.projectId = proyecto;
    o.emulador = *emulador;
    o.credencial = credencial;
    cuentas::VigiaCopias vigia(o, [&](const std::string& uid) { servicio.podarCopias(uid); });
    ASSERT_TRUE(esperarQue([&] { return vigia.puntosConsistentes() > 0; }));

    // Ana's eight arrive one by one, ids in the other order than their dates.
    const std::string copias = "user/ana/CopiaSeguridad";
    for (int i = 1; i <= 8; ++i) docs->establecer(copias + "/c" + std::to_string(9 - i), copia(10 + i));
    EXPECT_TRUE(esperarQue([&] { return !idsDe(docs->listar(copias)).count("c1"); })) << "the eighth to arrive goes";
    std::this_thread::sleep_for(300ms);  // and nothing more goes after it
    EXPECT_EQ(idsDe(docs->listar(copias)), (std::set<std::string>{"c2", "c3", "c4", "c5", "c6", "c7", "c8"}));
    EXPECT_EQ(docs->listar("user/beto/CopiaSeguridad").size(), 3u);

    // With one deleted there is room again.
    docs->borrarArbol(copias + "/c5");
    docs->establecer(copias + "/c9", copia(30));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(idsDe(docs->listar(copias)), (std::set<std::string>{"c2", "c3", "c4", "c6", "c7", "c8", "c9"}));

    cuentas::PeticionSaliente vaciar;
    vaciar.metodo = "DELETE";
    vaciar.url = "http://" + *emulador + "/emulator/v1/projects/" + proyecto + "/databases/(default)/documents";
    cuentas::enviarSaliente(vaciar);
}

}  // namespace
}  // namespace ralvenix::pruebas
