// Test main for code without Qt, in a profile of its own.
#include <gtest/gtest.h>

#include "apoyo/PerfilAislado.h"

int main(int argc, char** argv) {
    PerfilAislado perfil;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
