/*
 * Checks the holding area between incoming document changes and the code that applies them.
 * Batches go in through recibir, tomar hands over what is waiting and leaves nothing behind, and
 * aplazar gives back documents that could not be applied yet. Those stay out of vacio and tomar
 * until a later recibir or reintentarAplazados brings them back.
 */
#include "servicios/sincronizacion/DocumentosPorAplicar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ralvenix::espejo {
namespace {

using plugins::CambioDocumento;
using plugins::InstantaneaDocumento;
using plugins::TipoCambio;
using Tomados = std::vector<std::pair<std::string, std::int64_t>>;  // ids and versions

InstantaneaDocumento documento(const std::string& id, std::int64_t version) { return {"c/" + id, id, true, {}, version}; }
CambioDocumento puesto(const std::string& id, std::int64_t version) { return {TipoCambio::modificado, documento(id, version), 0, 0}; }
CambioDocumento quitado(const std::string& id) { return {TipoCambio::eliminado, documento(id, 1), 0, -1}; }

// Taking empties p, so each check through this helper also clears the way for the next step; the
// comparison is order-sensitive, with ids ascending.
Tomados tomados(DocumentosPorAplicar& p) {
    Tomados r;
    for (const auto& d : p.tomar()) r.emplace_back(d.id, d.version);
    return r;
}

TEST(DocumentosPorAplicar, EsperaLaUltimaVersionDeCadaCambioHastaQueSeToma) {
    DocumentosPorAplicar p;
    p.recibir({puesto("b", 1), puesto("a", 1)});
    p.recibir({puesto("a", 2)});
    EXPECT_EQ(tomados(p), (Tomados{{"a", 2}, {"b", 1}}));
    EXPECT_TRUE(p.vacio());

    // A document that left the result before being taken is not applied.
    p.recibir({puesto("c", 1), puesto("d", 1)});
    p.recibir({quitado("c")});
    EXPECT_EQ(tomados(p), (Tomados{{"d", 1}}));
}

TEST(DocumentosPorAplicar, LoAplazadoVuelveConElSiguienteEventoSinPisarUnaVersionNueva) {
    DocumentosPorAplicar p;
    p.recibir({puesto("a", 1), puesto("b", 1), puesto("c", 1)});
    auto aplicandose = p.tomar();
    p.recibir({puesto("b", 2)});  // heard while a, b and c were being applied
    // Version 1 of b comes back after version 2 was heard, so only b at 2 may come out next.
    p.aplazar(aplicandose);
    EXPECT_EQ(tomados(p), (Tomados{{"b", 2}}));

    p.aplazar({documento("a", 1), documento("c", 1)});
    EXPECT_TRUE(p.vacio()) << "put off until the next event";
    // The new event revives a, while c, put off at version 1, is dropped by its removal.
    p.recibir({puesto("d", 1), quitado("c")});
    EXPECT_EQ(tomados(p), (Tomados{{"a", 1}, {"d", 1}}));

    p.aplazar({documento("a", 1)});
    // Forgetting must reach put-off documents too, or a would return with e.
    p.olvidar();
    p.recibir({puesto("e", 1)});
    EXPECT_EQ(tomados(p), (Tomados{{"e", 1}}));
}

TEST(DocumentosPorAplicar, LoAplazadoVuelveSinEventoPropioCuandoSeReintenta) {
    DocumentosPorAplicar p;
    EXPECT_FALSE(p.reintentarAplazados()) << "nothing put off";
    p.recibir({puesto("a", 1)});
    p.aplazar(p.tomar());
    // The put-off version must survive an empty batch and a second round of taking and putting
    // off.
    p.recibir({});
    p.aplazar(p.tomar());
    ASSERT_TRUE(p.vacio());
    EXPECT_TRUE(p.reintentarAplazados());
    EXPECT_EQ(tomados(p), (Tomados{{"a", 1}}));
    EXPECT_FALSE(p.reintentarAplazados());
}

}  // namespace
}  // namespace ralvenix::espejo
