// The storage form of documents: every kind of value comes back as written, and damaged
// bytes give a clear error instead of a crash or a made-up document.
#include <gtest/gtest.h>

#include "comunNube/ErrorNube.h"
#include "nucleoNube/embebido/CodificacionValor.h"

namespace ralvenix::plugins::embebido {
namespace {

const Mapa kDocumento{{"b", true},        {"i", -7},
                      {"d", 0.5},         {"t", "añejo"},
                      {"m", MarcaTiempo{-5, 999999999}}, {"n", nullptr},
                      {"l", Lista{1, Lista{}, Mapa{{"k", "v"}}}}, {"vacio", Mapa{}}};

TEST(CodificacionValor, IdaYVuelta) {
    const Mapa leido = decodificar(codificar(kDocumento));
    EXPECT_EQ(leido, kDocumento);
    EXPECT_TRUE(leido.buscar("i")->esEntero());
    // The embedded backend also keeps the keys' order.
    std::vector<std::string> claves, escritas;
    for (const auto& [k, v] : leido) claves.push_back(k);
    for (const auto& [k, v] : kDocumento) escritas.push_back(k);
    EXPECT_EQ(claves, escritas);
}

TEST(CodificacionValor, BytesDanadosSonUnError) {
    const std::string bien = codificar(kDocumento);
    for (std::size_t corte : {std::size_t{0}, std::size_t{1}, bien.size() / 2, bien.size() - 1}) {
        SCOPED_TRACE(corte);
        try {
            decodificar(bien.substr(0, corte));
            ADD_FAILURE() << "aceptó bytes truncados";
        } catch (const ErrorNube& e) {
            EXPECT_EQ(e.codigo(), "internal");
        }
    }
    EXPECT_THROW(decodificar(bien + "x"), ErrorNube);
    EXPECT_THROW(decodificar(std::string("\x08\xff\xff\xff\xff\xff\xff\xff\xff\x7f", 10)), ErrorNube);
}

}  // namespace
}  // namespace ralvenix::plugins::embebido
