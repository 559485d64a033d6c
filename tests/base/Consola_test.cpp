/*
 * Checks that plain console lines go to standard output and warnings to standard error, unless a
 * CapturaConsola is alive to take both.
 */
#include "base/Consola.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ralvenix;

namespace {

TEST(ConsolaTest, SinCapturaLaInformacionVaALaSalidaYLosAvisosAlError) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    escribirEnConsola("hola");
    escribirEnConsola("cuidado", NivelConsola::aviso);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cuidado\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hola\n");
}

TEST(ConsolaTest, LaCapturaMasRecienteTomaLasLineasYAlIrseLasDevuelveALaAnterior) {
    CapturaConsola exterior;
    escribirEnConsola("uno");
    {
        // `interior` is destroyed at the end of this block, so "tres" reaches `exterior`, which
        // has no trace of "dos".
        CapturaConsola interior;
        escribirEnConsola("dos", NivelConsola::aviso);
        EXPECT_EQ(interior.texto(), "dos\n");
    }
    escribirEnConsola("tres");
    EXPECT_EQ(exterior.lineas(), (std::vector<std::string>{"uno", "tres"}));
    exterior.vaciar();
    EXPECT_EQ(exterior.texto(), "");
}

}  // namespace
