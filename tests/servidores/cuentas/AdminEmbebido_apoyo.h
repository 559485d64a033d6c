#pragma once
// The account service's administrator access on an embedded backend's file, through a
// connection of its own (as another process would): the accounts it creates sign in on
// the backend's clients, and the documents it writes reach their reads and listeners.
// Document writes can be made to fail, to test what the service undoes.

#include <mutex>
#include <string>

#include "cuentas/AdminCuentas.h"
#include "cuentas/DocumentosAdmin.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/CuentasEmbebidas.h"

namespace ralvenix::pruebas {

class AdminEmbebido : public cuentas::AdminCuentas, public cuentas::DocumentosAdmin {
public:
    explicit AdminEmbebido(const std::string& archivo);
    ~AdminEmbebido() override;

    std::string crear(const std::string& correo, const std::string& contrasena) override;
    bool existe(const std::string& uid) override;
    void cambiarCorreo(const std::string& uid, const std::string& correo) override;
    void eliminar(const std::string& uid) override;

    std::optional<Mapa> leer(const std::string& ruta) override;
    void establecer(const std::string& ruta, const Mapa& datos) override;
    void borrarArbol(const std::string& ruta) override;
    std::vector<std::pair<std::string, Mapa>> listar(const std::string& coleccion) override;

    // Document writes to paths starting with this prefix raise "unavailable" ("": none).
    void fallarEscriturasEn(std::string prefijo);

private:
    template <class F>
    void escribir(const std::string& ruta, F&& trabajo);

    std::mutex m_;
    plugins::ConexionSqlite db_;
    plugins::embebido::AlmacenDocumentos almacen_;
    plugins::embebido::CuentasEmbebidas cuentas_;
    std::string prefijoFallido_;
    int siguienteUid_ = 1;
};

}  // namespace ralvenix::pruebas
