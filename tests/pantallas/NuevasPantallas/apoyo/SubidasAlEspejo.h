#pragma once
// The local store's writes reach the test environment's real cloud mirror while this lives,
// as they reach the program's mirror after start-up.

#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix::pruebas {

class SubidasAlEspejo {
public:
    explicit SubidasAlEspejo(EntornoPantallas& e) { SincronizadorDatosUsuario::instalar(e.espejo); }
    ~SubidasAlEspejo() {
        SincronizadorDatosUsuario::instalar(nullptr);
        AvisosDeEscritura::registrar(nullptr);
    }
    SubidasAlEspejo(const SubidasAlEspejo&) = delete;
    SubidasAlEspejo& operator=(const SubidasAlEspejo&) = delete;
};

}  // namespace ralvenix::pruebas
