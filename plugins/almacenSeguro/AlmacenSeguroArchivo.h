#pragma once
// Secure storage in a file readable only by its owner (mode 0600, folder 0700), written
// whole to a temporary file and renamed over the old one, so a crash never leaves half a
// file. The fallback where no desktop secret service answers (AlmacenSeguroConRespaldo.h).

#include <string>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "base/Valor.h"

namespace ralvenix::plugins {

class AlmacenSeguroArchivo : public IAlmacenSeguro {
public:
    explicit AlmacenSeguroArchivo(std::string ruta) : ruta_(std::move(ruta)) {}

    // $XDG_DATA_HOME/ralvenix/almacenSeguro.json, else ~/.local/share/ralvenix/almacenSeguro.json.
    static std::string rutaPredeterminada();

    QCoro::Task<std::optional<std::string>> leer(std::string clave) override;
    QCoro::Task<> escribir(std::string clave, std::string valor) override;
    QCoro::Task<> borrar(std::string clave) override;

private:
    Mapa cargar() const;
    void guardar(const Mapa& valores) const;

    std::string ruta_;
};

}  // namespace ralvenix::plugins
