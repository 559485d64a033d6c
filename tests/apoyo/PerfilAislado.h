#pragma once
// Every test program runs in a profile of its own: a fresh folder holds its HOME, its
// documents folder (XDG_DOCUMENTS_DIR), its XDG config, data, cache and state folders (so
// the embedded backend's default file and the secure storage land there too), and no
// deployment settings file is taken from the environment. The programs it starts inherit
// that environment. The folder goes with everything in it when the program ends.
//
// ctest runs each test case as a process of its own, so each test case gets its own
// profile. Created in main() before anything reads the environment; not thread-safe.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class PerfilAislado {
public:
    PerfilAislado() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "ralvenix-perfil-XXXXXX").string();
        if (!mkdtemp(plantilla.data())) throw std::runtime_error("no se pudo crear el perfil de la prueba");
        raiz_ = plantilla;
        poner("HOME", "hogar");
        poner("XDG_DOCUMENTS_DIR", "hogar/Documentos");
        poner("XDG_CONFIG_HOME", "hogar/.config");
        poner("XDG_DATA_HOME", "hogar/.local/share");
        poner("XDG_CACHE_HOME", "hogar/.cache");
        poner("XDG_STATE_HOME", "hogar/.local/state");
        unsetenv("RALVENIX_AJUSTES");
    }
    ~PerfilAislado() {
        std::error_code ignorado;
        std::filesystem::remove_all(raiz_, ignorado);
    }
    PerfilAislado(const PerfilAislado&) = delete;
    PerfilAislado& operator=(const PerfilAislado&) = delete;

private:
    void poner(const char* variable, const char* carpeta) {
        const std::filesystem::path ruta = raiz_ / carpeta;
        std::filesystem::create_directories(ruta);
        setenv(variable, ruta.c_str(), 1);
    }

    std::filesystem::path raiz_;
};
