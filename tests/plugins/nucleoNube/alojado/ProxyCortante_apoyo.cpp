/*
 * Pairs each client accepted on loopback with a new socket to the target and copies bytes both
 * ways. Both sockets are made children of the relay, and that parentage is the only record of open
 * connections, so a cut walks the children and leaves the server listening. Data moves only while
 * a Qt event loop runs.
 */
#include "plugins/nucleoNube/alojado/ProxyCortante.h"

#include <QHostAddress>

namespace ralvenix::pruebas {

ProxyCortante::ProxyCortante(const std::string& destino) {
    const auto dos = destino.rfind(':');
    hostDestino_ = QString::fromStdString(destino.substr(0, dos));
    puertoDestino_ = static_cast<quint16>(std::stoi(destino.substr(dos + 1)));
    // Port 0 lets the system choose a free port, which direccion() reads back from the server.
    servidor_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] { aceptar(); });
}

ProxyCortante::~ProxyCortante() { cortar(); }

std::string ProxyCortante::direccion() const { return "127.0.0.1:" + std::to_string(servidor_.serverPort()); }

void ProxyCortante::aceptar() {
    while (QTcpSocket* cliente = servidor_.nextPendingConnection()) {
        ++conexiones_;
        // Taken from the server, so that cortar() finds it among the relay's direct children.
        cliente->setParent(this);
        auto* destino = new QTcpSocket(this);
        // What arrives before the other side is connected waits in its socket's buffer.
        QObject::connect(cliente, &QTcpSocket::readyRead, destino, [cliente, destino] {
            if (destino->state() == QAbstractSocket::ConnectedState) destino->write(cliente->readAll());
        });
        QObject::connect(destino, &QTcpSocket::connected, cliente, [cliente, destino] { destino->write(cliente->readAll()); });
        QObject::connect(destino, &QTcpSocket::readyRead, cliente, [cliente, destino] { cliente->write(destino->readAll()); });
        QObject::connect(cliente, &QTcpSocket::disconnected, destino, [destino] { destino->abort(); });
        QObject::connect(destino, &QTcpSocket::disconnected, cliente, [cliente] { cliente->abort(); });
        destino->connectToHost(hostDestino_, puertoDestino_);
    }
}

void ProxyCortante::cortar() {
    for (QTcpSocket* s : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
        s->abort();
        // Deletion waits for the event loop, so pointers still to come in the list stay valid.
        s->deleteLater();
    }
}

}  // namespace ralvenix::pruebas
