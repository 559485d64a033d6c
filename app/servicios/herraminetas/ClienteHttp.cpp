#include "servicios/herraminetas/ClienteHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorosignal.h>

namespace ralvenix {
namespace {

class ClienteHttpQt : public ClienteHttp {
public:
    QCoro::Task<RespuestaHttp> post(std::string url, Cabeceras cabeceras, std::string cuerpo,
                                    std::chrono::milliseconds tiempoEspera) override {
        QNetworkRequest peticion = preparar(url, cabeceras);
        QNetworkReply* enviada = red_.post(peticion, QByteArray::fromStdString(cuerpo));
        RespuestaHttp respuesta = co_await esperar(enviada, tiempoEspera);
        co_return respuesta;
    }

    QCoro::Task<RespuestaHttp> get(std::string url, Cabeceras cabeceras,
                                   std::chrono::milliseconds tiempoEspera) override {
        QNetworkRequest peticion = preparar(url, cabeceras);
        RespuestaHttp respuesta = co_await esperar(red_.get(peticion), tiempoEspera);
        co_return respuesta;
    }

private:
    static QNetworkRequest preparar(const std::string& url, const Cabeceras& cabeceras) {
        QUrl direccion(QString::fromStdString(url), QUrl::StrictMode);
        if (!direccion.isValid() || (direccion.scheme() != "http" && direccion.scheme() != "https"))
            throw ErrorHttp("dirección no válida: " + url, false);
        QNetworkRequest peticion(direccion);
        for (const auto& [nombre, valor] : cabeceras)
            peticion.setRawHeader(QByteArray::fromStdString(nombre), QByteArray::fromStdString(valor));
        return peticion;
    }

    // Waits for the whole exchange, aborting it when `tiempoEspera` runs out (a whole-
    // exchange limit: a peer that trickles bytes must not keep the caller waiting).
    static QCoro::Task<RespuestaHttp> esperar(QNetworkReply* enviada, std::chrono::milliseconds tiempoEspera) {
        // The coroutine may resume inside the reply's own `finished` signal (abort emits it
        // synchronously), so the reply and its timer are deleted later, never in place.
        std::unique_ptr<QNetworkReply, BorrarDespues> respuesta(enviada);
        auto expiro = std::make_shared<bool>(false);
        auto* reloj = new QTimer(respuesta.get());
        reloj->setSingleShot(true);
        QObject::connect(reloj, &QTimer::timeout, respuesta.get(), [expiro, r = respuesta.get()] {
            *expiro = true;
            r->abort();
        });
        reloj->start(tiempoEspera);
        if (!respuesta->isFinished()) co_await qCoro(respuesta.get(), &QNetworkReply::finished);
        reloj->stop();
        if (*expiro) throw ErrorHttp("tiempo de espera agotado", true);
        QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!estado.isValid()) throw ErrorHttp(respuesta->errorString().toStdString(), false);
        co_return RespuestaHttp{estado.toInt(), respuesta->readAll().toStdString()};
    }

    struct BorrarDespues {
        void operator()(QObject* o) const { o->deleteLater(); }
    };

    QNetworkAccessManager red_;
};

}  // namespace

std::shared_ptr<ClienteHttp> ClienteHttp::crear() { return std::make_shared<ClienteHttpQt>(); }

}  // namespace ralvenix
