/*
 * Serves scripted HTTP answers on a loopback socket, driven by the event loop of the thread that
 * built the object, so a test must process events while it waits. Each connection gathers bytes
 * until one whole request is in; the request is then recorded in peticiones_, and an answer is
 * taken from guion_ and sent after its delay. The answer is chosen once the request is complete,
 * so it must be queued before that moment.
 */
#include "apoyo/PeerHttp.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace ralvenix::pruebas {
namespace {

const char* textoEstado(int estado) {
    switch (estado) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

PeerHttp::PeerHttp() {
    // Port 0 lets the system pick a free port, so test processes running side by side do not
    // collide; url() reads the port back.
    servidor_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = servidor_.nextPendingConnection()) atender(s);
    });
}

PeerHttp::~PeerHttp() { servidor_.close(); }

QUrl PeerHttp::url(const std::string& ruta) const {
    // `ruta` must start with "/" because it follows the port directly. It is filled in last, so a
    // "%1" inside it is not taken for a placeholder.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(QString::fromStdString(ruta)));
}

void PeerHttp::encolar(RespuestaGuionada respuesta) { guion_.push_back(std::move(respuesta)); }

void PeerHttp::atender(QTcpSocket* socket) {
    // One buffer for each connection, kept alive by the readyRead handler: a request may arrive in
    // several pieces.
    auto recibido = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, recibido] {
        recibido->append(socket->readAll());
        int finCabeceras = recibido->indexOf("\r\n\r\n");
        if (finCabeceras < 0) return;
        PeticionRecibida p;
        // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes. value() gives an
        // empty item where a malformed first line has too few words.
        const QList<QByteArray> lineas = recibido->left(finCabeceras).split('\n');
        const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
        p.metodo = primera.value(0).toStdString();
        p.ruta = primera.value(1).toStdString();
        qsizetype largo = 0;
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            int dosPuntos = lineas[i].indexOf(':');
            if (dosPuntos < 0) continue;
            std::string nombre = lineas[i].left(dosPuntos).trimmed().toLower().toStdString();
            std::string valor = lineas[i].mid(dosPuntos + 1).trimmed().toStdString();
            if (nombre == "content-length") largo = std::stoll(valor);
            p.cabeceras[nombre] = valor;
        }
        // With the blank line found at 100 and a length of 20, the request needs 124 bytes.
        // Without a content-length header `largo` stays 0 and the body is empty.
        if (recibido->size() < finCabeceras + 4 + largo) return;  // body not complete yet
        p.cuerpo = recibido->mid(finCabeceras + 4, largo).toStdString();
        recibido->clear();
        peticiones_.push_back(p);

        RespuestaGuionada r = guion_.empty() ? RespuestaGuionada{404, "sin guion", "text/plain"} : guion_.front();
        if (!guion_.empty() && !r.persistente) guion_.pop_front();
        // The socket is the timer's context, so the answer is dropped if the socket is destroyed
        // first. `r` is a copy, since its entry may already have left the script.
        QTimer::singleShot(r.retrasoMs, socket, [socket, r] {
            if (r.cortarConexion) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            QByteArray salida = QByteArray("HTTP/1.1 ") + QByteArray::number(r.estado) + " " + textoEstado(r.estado) +
                                "\r\nContent-Type: " + QByteArray::fromStdString(r.tipoContenido) +
                                "\r\nContent-Length: " + QByteArray::number(static_cast<qsizetype>(r.cuerpo.size())) +
                                "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(r.cuerpo);
            socket->write(salida);
            socket->disconnectFromHost();
        });
    });
}

}  // namespace ralvenix::pruebas
