#include "base/ErrorLecturaMapa.h"

#include "base/FormasTexto.h"

namespace ralvenix {

namespace {
std::string unirRuta(std::string_view contenedor, const std::string& clave) {
    std::string ruta(contenedor);
    if (!clave.empty() && clave.front() != '[') ruta += '.';
    return ruta + clave;
}
}  // namespace

ErrorLecturaMapa::ErrorLecturaMapa(std::string clave, Causa causa, std::string detalle)
    : ErrorTipoValor(clave + ": " + detalle),
      clave_(std::move(clave)),
      causa_(causa),
      detalle_(std::move(detalle)) {}

ErrorLecturaMapa ErrorLecturaMapa::dentroDe(std::string_view contenedor) const {
    return ErrorLecturaMapa(unirRuta(contenedor, clave_), causa_, detalle_);
}

void relanzarEnClave(std::string_view clave) {
    try {
        throw;
    } catch (const ErrorLecturaMapa& e) {
        throw e.dentroDe(clave);
    } catch (const ErrorTipoValor& e) {
        throw ErrorLecturaMapa(std::string(clave), ErrorLecturaMapa::Causa::tipo, e.what());
    } catch (const ErrorFormato& e) {
        throw ErrorLecturaMapa(std::string(clave), ErrorLecturaMapa::Causa::formato, e.what());
    }
}

}  // namespace ralvenix
