#pragma once
// The shared catalogue of the screen tests: an administrator's account writes feeds and
// requirement sets into the cloud's shared collections; then a user signs in.

#include <string>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/sincronizacion/EspejoNube.h"

namespace ralvenix::pruebas {

class CatalogoCompartidoDePrueba {
public:
    explicit CatalogoCompartidoDePrueba(EntornoPantallas& e) : e_(e) {
        e_.crearCuenta("admin@ejemplo.com", "Clave123", "Admin");
        const plugins::UsuarioNube admin =
            esperarTarea(e_.cliente.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
        e_.asignarTipoUsuario(admin.uid, "admin");
        esperarTarea(e_.cliente.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
    }

    // Written as the administrator (who must still be signed in).
    void publicarAlimento(const std::string& id, ModeloAlimentoBase a) {
        a.uid = id;
        esperarTarea(e_.cliente.baseDatos().documento("databaseAlimentos/" + id).establecer(a.toMap()));
    }
    void publicarRequerimiento(const std::string& id, const ModeloRequerimiento& r) {
        esperarTarea(e_.cliente.baseDatos().documento("databaseRequerimientos/" + id).establecer(r.toMap()));
    }

    // The user's account, signed in as the sign-in screen leaves it; returns the uid. A
    // real mirror has reconciled and listens by then, so nothing of it is left running.
    std::string entrarComoUsuario() {
        e_.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
        const std::string uid = e_.entrarComo("ana@ejemplo.com", "Clave123");
        if (e_.espejo) esperarQue([this] { return e_.espejo->suscripciones() > 0; }, 10000);
        return uid;
    }
    void volverComoAdministrador() {
        esperarTarea(e_.cliente.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
    }
    void volverComoUsuario() { esperarTarea(e_.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123")); }

private:
    EntornoPantallas& e_;
};

}  // namespace ralvenix::pruebas
