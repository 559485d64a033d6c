#pragma once
// The account service's functions: each a request to "<base>/<name>" answered with a
// status and a body. Every request carries the caller's identity token, and a function
// acts only on the caller's own account (createUser excepted: there is no account yet).
//
//   FuncionesCuenta f(puerto, autenticacion);
//   auto r = co_await f.changeUsername("Ana", uid);  // r.estado == 200: done; else r.cuerpo says why
//   std::string token = co_await autenticacion->tokenIdentidad();
//   co_await f.deleteUser(uid, token);               // the whole account goes

#include <memory>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "autenticacion/IAutenticacion.h"
#include "base/Valor.h"
#include "comunNube/ErrorNube.h"
#include "comunNube/RespuestaFuncion.h"

namespace ralvenix::plugins {

// The port both implementations (HTTP, embedded) offer. `cuerpo` nullopt is a GET
// without body; otherwise a POST of that JSON object. `tokenIdentidad` empty sends no
// identity. A request that gets no answer raises ErrorNube ("unavailable",
// "deadline-exceeded").
class IFuncionesCuenta {
public:
    virtual ~IFuncionesCuenta() = default;
    virtual QCoro::Task<RespuestaFuncion> llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                                 std::string tokenIdentidad) = 0;
};

// The six functions with their bodies, keys in this order, every value a text; each
// request carries the signed-in user's identity token.
class FuncionesCuenta {
public:
    FuncionesCuenta(std::shared_ptr<IFuncionesCuenta> puerto, std::shared_ptr<IAutenticacion> autenticacion)
        : puerto_(std::move(puerto)), autenticacion_(std::move(autenticacion)) {}

    QCoro::Task<RespuestaFuncion> getVersion() const { return puerto_->llamar("getVersion", std::nullopt, ""); }
    QCoro::Task<RespuestaFuncion> createUser(std::string correo, std::string pass, std::string nombre,
                                             std::string telefono, std::string especie) const {
        return conToken("createUser", Mapa{{"correo", correo}, {"pass", pass}, {"nombre", nombre},
                                           {"telefono", telefono}, {"especie", especie}});
    }
    QCoro::Task<RespuestaFuncion> changeUsername(std::string nombre, std::string uid) const {
        return conToken("changeUsername", Mapa{{"nombre", nombre}, {"uid", uid}});
    }
    QCoro::Task<RespuestaFuncion> changeEmail(std::string correo, std::string uid) const {
        return conToken("changeEmail", Mapa{{"correo", correo}, {"uid", uid}});
    }
    QCoro::Task<RespuestaFuncion> changePhone(std::string phone, std::string uid) const {
        return conToken("changePhone", Mapa{{"phone", phone}, {"uid", uid}});
    }
    // Removes the account whole (sign-in account, profile, records), given a token of a
    // recent sign-in; 200 once nothing is left. It also takes the last token of an account
    // whose sign-in account is already gone (eliminarUsuario()), and then clears the rest.
    QCoro::Task<RespuestaFuncion> deleteUser(std::string userId, std::string tokenCuentaEliminada) const {
        return puerto_->llamar("deleteUser", Mapa{{"userId", userId}}, std::move(tokenCuentaEliminada));
    }

private:
    QCoro::Task<RespuestaFuncion> conToken(std::string funcion, Mapa cuerpo) const {
        auto puerto = puerto_;
        std::string token = co_await autenticacion_->tokenIdentidad();
        auto resultado = co_await puerto->llamar(std::move(funcion), std::move(cuerpo), std::move(token));
        co_return resultado;
    }

    std::shared_ptr<IFuncionesCuenta> puerto_;
    std::shared_ptr<IAutenticacion> autenticacion_;
};

}  // namespace ralvenix::plugins
