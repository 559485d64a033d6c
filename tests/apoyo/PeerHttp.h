#pragma once
// A scripted HTTP peer on loopback for tests of code that talks to a web service: each
// test queues the answers it needs (status, body, a delay, or a dropped connection) and
// reads back the requests it received.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace ralvenix::pruebas {

struct RespuestaGuionada {
    int estado = 200;
    std::string cuerpo;
    std::string tipoContenido = "application/json";
    int retrasoMs = 0;          // wait before answering
    bool cortarConexion = false;  // close the socket without answering
    // Stays at the head of the script and answers every later request too (a client may
    // retry a request whose connection dropped; a dead peer drops the retry as well).
    bool persistente = false;
};

struct PeticionRecibida {
    std::string metodo;
    std::string ruta;
    std::map<std::string, std::string> cabeceras;  // names in lower case
    std::string cuerpo;
};

class PeerHttp : public QObject {
public:
    PeerHttp();
    ~PeerHttp() override;

    // The address to configure, e.g. "http://127.0.0.1:43123/optimizar".
    QUrl url(const std::string& ruta = "/") const;

    void encolar(RespuestaGuionada respuesta);
    const std::vector<PeticionRecibida>& peticiones() const { return peticiones_; }

private:
    void atender(class QTcpSocket* socket);

    QTcpServer servidor_;
    std::deque<RespuestaGuionada> guion_;
    std::vector<PeticionRecibida> peticiones_;
};

}  // namespace ralvenix::pruebas
