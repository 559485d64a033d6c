#include "servicios/herraminetas/ClienteHttp.h"

#include <gtest/gtest.h>

#include "apoyo/EsperarTarea.h"

#include "apoyo/PeerHttp.h"

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;
using namespace std::chrono_literals;
using ralvenix::pruebas::PeerHttp;
using ralvenix::pruebas::RespuestaGuionada;

TEST(ClienteHttp, EstadoYCuerpoDeCualquierRespuesta) {
    PeerHttp peer;
    peer.encolar({200, R"({"ok":true})"});
    peer.encolar({500, "fallo", "text/plain"});
    auto cliente = ClienteHttp::crear();
    auto url = peer.url("/f").toString().toStdString();

    RespuestaHttp r = esperarTarea(cliente->post(url, {{"Content-Type", "application/json"}}, "{}", 5s));
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(r.cuerpo, R"({"ok":true})");
    EXPECT_EQ(peer.peticiones().at(0).cabeceras.at("content-type"), "application/json");

    r = esperarTarea(cliente->get(url, {}, 5s));
    EXPECT_EQ(r.estado, 500);
    EXPECT_EQ(r.cuerpo, "fallo");
}

TEST(ClienteHttp, SinRespuestaEsUnError) {
    PeerHttp peer;
    RespuestaGuionada lenta;
    lenta.retrasoMs = 2000;
    peer.encolar(lenta);
    auto cliente = ClienteHttp::crear();
    try {
        esperarTarea(cliente->post(peer.url().toString().toStdString(), {}, "{}", 100ms));
        FAIL() << "expected a time-out";
    } catch (const ErrorHttp& e) {
        EXPECT_TRUE(e.expiro());
    }

    RespuestaGuionada cortar;
    cortar.cortarConexion = true;
    cortar.persistente = true;
    PeerHttp muerto;
    muerto.encolar(cortar);
    EXPECT_THROW(esperarTarea(cliente->post(muerto.url().toString().toStdString(), {}, "{}", 5s)), ErrorHttp);
    EXPECT_THROW(esperarTarea(cliente->get("no es una url", {}, 5s)), ErrorHttp);
}
