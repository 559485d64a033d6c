// Owner-only folders and files: made with their mode, never over something that exists.
#include "almacenSeguro/ArchivoPrivado.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apoyo/CarpetaTemporal.h"

namespace ralvenix::plugins {
namespace {

namespace fs = std::filesystem;

// Keeps only the nine permission bits, so the file type in st_mode does not disturb the
// comparisons. A path that cannot be read gives 0, a mode the tests never expect, so it fails the
// check.
unsigned modo(const fs::path& ruta) {
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// A file that cannot be opened gives an empty string, just as an empty one does.
std::string contenido(const fs::path& ruta) {
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ArchivoPrivado, UnaCarpetaNuevaSoloParaSuDuenoYUnaQueExisteSeQuedaComoEsta) {
    CarpetaTemporal base;
    // Neither "a" nor "b" exists yet, so the missing parent has to be made on the way.
    const fs::path nueva = base.ruta() / "a" / "b";
    EXPECT_TRUE(crearCarpetaPrivada(nueva));
    EXPECT_EQ(modo(nueva), 0700u);

    const fs::path existente = base.ruta() / "compartida";
    fs::create_directory(existente);
    // Set explicitly, so the umask has no say in it; 0750 differs from 0700, and a tightened
    // folder would show.
    fs::permissions(existente, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_TRUE(crearCarpetaPrivada(existente));
    EXPECT_EQ(modo(existente), 0750u);

    // A regular file stands where the parent folder should be: the answer is false, not an
    // exception.
    const fs::path bajoUnArchivo = base.ruta() / "archivo" / "sub";
    std::ofstream(base.ruta() / "archivo") << "x";
    EXPECT_FALSE(crearCarpetaPrivada(bajoUnArchivo));
}

TEST(ArchivoPrivado, UnArchivoNuevoLlevaSuContenidoYUnoQueExisteNoSeToca) {
    CarpetaTemporal base;
    const fs::path archivo = base.ruta() / "secreto.txt";
    EXPECT_TRUE(crearArchivoPrivado(archivo, "código 123"));
    EXPECT_EQ(modo(archivo), 0600u);
    EXPECT_EQ(contenido(archivo), "código 123");

    EXPECT_FALSE(crearArchivoPrivado(archivo, "otro"));
    EXPECT_EQ(contenido(archivo), "código 123");

    const fs::path vacio = base.ruta() / "vacio";
    EXPECT_TRUE(crearArchivoPrivado(vacio));
    EXPECT_EQ(modo(vacio), 0600u);
    EXPECT_EQ(fs::file_size(vacio), 0u);

    // Unlike the folder function, this one does not make a missing parent.
    EXPECT_FALSE(crearArchivoPrivado(base.ruta() / "no-existe" / "x", "y"));
}

}  // namespace
}  // namespace ralvenix::plugins
