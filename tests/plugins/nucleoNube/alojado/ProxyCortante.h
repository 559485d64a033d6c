#pragma once
// A TCP relay on loopback that a test can cut: every connection through it is dropped at
// once, while new ones are still taken (a network that broke for a moment).

#include <QTcpServer>
#include <QTcpSocket>

#include <string>

namespace ralvenix::pruebas {

class ProxyCortante : public QObject {
public:
    // `destino`: "127.0.0.1:puerto".
    explicit ProxyCortante(const std::string& destino);
    ~ProxyCortante() override;

    std::string direccion() const;  // "127.0.0.1:puerto" of the relay
    void cortar();
    int conexiones() const { return conexiones_; }

private:
    void aceptar();

    QTcpServer servidor_;
    QString hostDestino_;
    quint16 puertoDestino_ = 0;
    int conexiones_ = 0;
};

}  // namespace ralvenix::pruebas
