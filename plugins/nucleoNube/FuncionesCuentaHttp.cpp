#include "nucleoNube/FuncionesCuentaHttp.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include "base/Json.h"

namespace ralvenix::plugins {

FuncionesCuentaHttp::FuncionesCuentaHttp(std::string urlBase, std::chrono::milliseconds espera)
    : urlBase_(std::move(urlBase)), espera_(espera) {
    while (!urlBase_.empty() && urlBase_.back() == '/') urlBase_.pop_back();
}

QCoro::Task<RespuestaFuncion> FuncionesCuentaHttp::llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                                          std::string tokenIdentidad) {
    if (!red_) red_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest peticion(QUrl(QString::fromStdString(urlBase_ + "/" + funcion)));
    peticion.setTransferTimeout(static_cast<int>(espera_.count()));
    if (!tokenIdentidad.empty())
        peticion.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + tokenIdentidad));
    QNetworkReply* respuesta = nullptr;
    if (cuerpo) {
        peticion.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        respuesta = red_->post(peticion, QByteArray::fromStdString(escribirJson(Valor(*cuerpo))));
    } else {
        respuesta = red_->get(peticion);
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> dueno(respuesta, [](QNetworkReply* r) { r->deleteLater(); });
    co_await respuesta;
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!estado.isValid()) {
        const bool vencido = respuesta->error() == QNetworkReply::OperationCanceledError ||
                             respuesta->error() == QNetworkReply::TimeoutError;
        throw ErrorNube(vencido ? codigoNube::kPlazoVencido : codigoNube::kNoDisponible,
                        respuesta->errorString().toStdString());
    }
    RespuestaFuncion r;
    r.estado = estado.toInt();
    r.cuerpo = respuesta->readAll().toStdString();
    co_return r;
}

}  // namespace ralvenix::plugins
