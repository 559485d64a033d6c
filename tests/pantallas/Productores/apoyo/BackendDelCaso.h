#pragma once
// The cloud backend of a screen test run on every backend of the cloud contract: made
// before the screens' environment (a base listed first) and gone after it; none where
// that backend cannot be had here (the emulators are not running: the case skips).

#include <memory>

#include <gtest/gtest.h>

#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::pruebas {

struct BackendDelCaso {
    BackendDelCaso()
        : fabrica(::testing::WithParamInterface<plugins::pruebas::HacerFabrica>::GetParam().hacer()) {}
    std::unique_ptr<plugins::pruebas::FabricaNube> fabrica;
};

}  // namespace ralvenix::pruebas
