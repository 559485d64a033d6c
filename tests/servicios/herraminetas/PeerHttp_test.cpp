// The scripted HTTP peer answers as queued and records what it received.
#include "apoyo/PeerHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "apoyo/EsperarTarea.h"
#include <qcoro/qcoronetworkreply.h>

using ralvenix::pruebas::esperarTarea;
using ralvenix::pruebas::PeerHttp;
using ralvenix::pruebas::RespuestaGuionada;

namespace {
QCoro::Task<std::pair<int, QByteArray>> enviar(QNetworkAccessManager& red, QUrl url, QByteArray cuerpo) {
    QNetworkRequest peticion(url);
    peticion.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    std::unique_ptr<QNetworkReply> respuesta(co_await red.post(peticion, cuerpo));
    co_return std::pair{respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), respuesta->readAll()};
}
}  // namespace

TEST(PeerHttp, ResponderSegunGuionYCortar) {
    PeerHttp peer;
    peer.encolar({200, R"({"status":"Optimal"})"});
    peer.encolar({500, "fallo interno", "text/plain"});
    RespuestaGuionada cortar;
    cortar.cortarConexion = true;
    cortar.persistente = true;
    peer.encolar(cortar);
    QNetworkAccessManager red;

    auto [estado, cuerpo] = esperarTarea(enviar(red, peer.url("/x"), R"({"a":1})"));
    EXPECT_EQ(estado, 200);
    EXPECT_EQ(cuerpo, R"({"status":"Optimal"})");
    ASSERT_EQ(peer.peticiones().size(), 1u);
    EXPECT_EQ(peer.peticiones()[0].metodo, "POST");
    EXPECT_EQ(peer.peticiones()[0].ruta, "/x");
    EXPECT_EQ(peer.peticiones()[0].cuerpo, R"({"a":1})");
    EXPECT_EQ(peer.peticiones()[0].cabeceras.at("content-type"), "application/json");

    auto [estado2, cuerpo2] = esperarTarea(enviar(red, peer.url("/x"), "{}"));
    EXPECT_EQ(estado2, 500);
    EXPECT_EQ(cuerpo2, "fallo interno");

    auto [estado3, cuerpo3] = esperarTarea(enviar(red, peer.url("/x"), "{}"));
    EXPECT_EQ(estado3, 0);  // no HTTP answer at all
    EXPECT_TRUE(cuerpo3.isEmpty());
}
