#pragma once
// Table-driven reader tests: a valid map with one value changed (or one key removed)
// and the error that the reader must give, naming the key.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Valor.h"
#include "base/ErrorLecturaMapa.h"
#include "modelos/MapasDePrueba.h"

namespace ralvenix::pruebas {

inline constexpr auto kTipo = ErrorLecturaMapa::Causa::tipo;
inline constexpr auto kFormato = ErrorLecturaMapa::Causa::formato;
inline const std::optional<Valor> kQuitar = std::nullopt;

struct CasoFallo {
    std::string ruta;            // the value changed, e.g. "Alimentos[2].MS"
    std::optional<Valor> valor;  // kQuitar removes the key
    std::string claveError;      // the key the error must name
    ErrorLecturaMapa::Causa causa;
};

using Lector = std::function<void(const Mapa&)>;

inline void comprobarFallos(const Mapa& valido, const Lector& leer, const std::vector<CasoFallo>& casos) {
    ASSERT_NO_THROW(leer(valido));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta + " = " + (caso.valor ? caso.valor->aTexto() : "(sin clave)"));
        Mapa mapa = valido;
        cambiar(mapa, caso.ruta, caso.valor);
        try {
            leer(mapa);
            ADD_FAILURE() << "read without error";
        } catch (const ErrorLecturaMapa& e) {
            EXPECT_EQ(e.clave(), caso.claveError) << e.what();
            EXPECT_EQ(e.causa(), caso.causa) << e.what();
        }
    }
}

// A valid map with one value changed, for the cases a reader accepts.
inline Mapa con(Mapa mapa, const std::string& ruta, std::optional<Valor> valor) {
    cambiar(mapa, ruta, std::move(valor));
    return mapa;
}

}  // namespace ralvenix::pruebas
