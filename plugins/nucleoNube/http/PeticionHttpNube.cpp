#include "nucleoNube/http/PeticionHttpNube.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <qcoro/qcorosignal.h>

namespace ralvenix::plugins {
namespace {

struct BorrarDespues {
    void operator()(QObject* o) const { o->deleteLater(); }
};

}  // namespace

QCoro::Task<RespuestaFuncion> enviarHttpNube(QNetworkAccessManager& red, PeticionHttpNube p) {
    const QUrl direccion(QString::fromStdString(p.url), QUrl::StrictMode);
    if (!direccion.isValid() || (direccion.scheme() != "http" && direccion.scheme() != "https"))
        throw ErrorNube(codigoNube::kArgumentoInvalido, "dirección de servicio no válida");
    const std::string anfitrion = direccion.host().toStdString() + ":" + std::to_string(direccion.port(443));
    QNetworkRequest peticion(direccion);
    for (const auto& [nombre, valor] : p.cabeceras)
        peticion.setRawHeader(QByteArray::fromStdString(nombre), QByteArray::fromStdString(valor));
    // The coroutine may resume inside the reply's own `finished` (abort emits it at once),
    // so the reply and its timer are deleted later, never in place.
    std::unique_ptr<QNetworkReply, BorrarDespues> respuesta(
        p.cuerpo ? red.post(peticion, QByteArray::fromStdString(*p.cuerpo)) : red.get(peticion));
    auto vencido = std::make_shared<bool>(false);
    auto* reloj = new QTimer(respuesta.get());
    reloj->setSingleShot(true);
    QObject::connect(reloj, &QTimer::timeout, respuesta.get(), [vencido, r = respuesta.get()] {
        *vencido = true;
        r->abort();
    });
    reloj->start(p.espera);
    if (!respuesta->isFinished()) co_await qCoro(respuesta.get(), &QNetworkReply::finished);
    reloj->stop();
    if (*vencido) throw ErrorNube(codigoNube::kPlazoVencido, "sin respuesta a tiempo de " + anfitrion);
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt's own error text may quote the whole address, hence only the host here.
    if (!estado.isValid()) throw ErrorNube(codigoNube::kNoDisponible, "no se pudo conectar con " + anfitrion);
    RespuestaFuncion r;
    r.estado = estado.toInt();
    r.cuerpo = respuesta->readAll().toStdString();
    co_return r;
}

}  // namespace ralvenix::plugins
