// The account functions over HTTP, against a small server on the loopback address: what
// each request carries, the answer, and a server that does not answer in time.
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "nucleoNube/FuncionesCuentaHttp.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

using namespace std::chrono_literals;

// Answers every request with `respuesta` (or never, when empty) and keeps what it read.
class ServidorPrueba {
public:
    explicit ServidorPrueba(QByteArray respuesta) : respuesta_(std::move(respuesta)) {
        servidor_.listen(QHostAddress::LocalHost);
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = servidor_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                recibido += s->readAll();
                const auto fin = recibido.indexOf("\r\n\r\n");
                if (fin < 0 || respuesta_.isEmpty()) return;
                const auto largo = recibido.indexOf("Content-Length: ") >= 0
                                       ? recibido.mid(recibido.indexOf("Content-Length: ") + 16).split('\r')[0].toInt()
                                       : 0;
                if (recibido.size() < fin + 4 + largo) return;
                s->write(respuesta_);
                s->disconnectFromHost();
            });
        });
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(servidor_.serverPort()) + "/base/"; }
    QByteArray recibido;

private:
    QTcpServer servidor_;
    QByteArray respuesta_;
};

struct Autenticacion1 : IAutenticacion {
    QCoro::Task<UsuarioNube> iniciarSesion(std::string, std::string) override { co_return UsuarioNube{}; }
    QCoro::Task<UsuarioNube> reautenticar(std::string, std::string) override { co_return UsuarioNube{}; }
    std::optional<UsuarioNube> usuarioActual() const override { return UsuarioNube{"u1", "a@b.c"}; }
    QCoro::Task<std::string> tokenIdentidad() override { co_return std::string("tok.en"); }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string) override { co_return; }
    QCoro::Task<> cambiarContrasena(std::string) override { co_return; }
    QCoro::Task<std::string> eliminarUsuario() override { co_return std::string(); }
    QCoro::Task<> cerrarSesion() override { co_return; }
};

TEST(FuncionesCuentaHttp, PostConCuerpoOrdenadoYToken) {
    ServidorPrueba servidor("HTTP/1.1 400 Bad Request\r\nContent-Length: 12\r\n\r\nYa existe :(");
    FuncionesCuenta f(std::make_shared<FuncionesCuentaHttp>(servidor.url(), 5s), std::make_shared<Autenticacion1>());
    const RespuestaFuncion r = esperar(f.changeEmail("nuevo@ejemplo.com", "u1"));
    EXPECT_EQ(r.estado, 400);
    EXPECT_EQ(r.cuerpo, "Ya existe :(");
    const std::string pedido = servidor.recibido.toStdString();
    EXPECT_EQ(pedido.rfind("POST /base/changeEmail HTTP/1.1\r\n", 0), 0u) << pedido;
    EXPECT_NE(pedido.find("Content-Type: application/json"), std::string::npos);
    EXPECT_NE(pedido.find("Authorization: Bearer tok.en"), std::string::npos);
    EXPECT_NE(pedido.find("\r\n\r\n{\"correo\":\"nuevo@ejemplo.com\",\"uid\":\"u1\"}"), std::string::npos) << pedido;
}

TEST(FuncionesCuentaHttp, GetVersionSinCredencial) {
    ServidorPrueba servidor("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    FuncionesCuenta f(std::make_shared<FuncionesCuentaHttp>(servidor.url(), 5s), std::make_shared<Autenticacion1>());
    const RespuestaFuncion r = esperar(f.getVersion());
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(r.cuerpo, "{}");
    const std::string pedido = servidor.recibido.toStdString();
    EXPECT_EQ(pedido.rfind("GET /base/getVersion HTTP/1.1\r\n", 0), 0u);
    EXPECT_EQ(pedido.find("Authorization"), std::string::npos);
}

TEST(FuncionesCuentaHttp, SinRespuestaATiempoOSinServidor) {
    ServidorPrueba mudo("");
    FuncionesCuentaHttp lento(mudo.url(), 200ms);
    EXPECT_EQ(codigoDe(lento.llamar("getVersion", std::nullopt, "")), "deadline-exceeded");

    std::string url;
    {
        ServidorPrueba cerrado("x");
        url = cerrado.url();
    }
    FuncionesCuentaHttp sinServidor(url, 2s);
    EXPECT_EQ(codigoDe(sinServidor.llamar("getVersion", std::nullopt, "")), "unavailable");
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
