#include "cuentas/VigiaCopias.h"

#include <algorithm>

#include <google/firestore/v1/firestore.grpc.pb.h>
#include <grpcpp/grpcpp.h>

#include "base/Consola.h"
#include "comunNube/ConexionFirestore.h"

namespace ralvenix::cuentas {
namespace {

namespace v1 = google::firestore::v1;

constexpr int kObjetivo = 1;

// "projects/p/databases/(default)/documents/user/{uid}/CopiaSeguridad/{id}" → uid; "" for
// a collection of that name anywhere else.
std::string usuarioDeCopia(const std::string& nombre, const std::string& raiz) {
    if (!nombre.starts_with(raiz + "/user/")) return {};
    const std::string resto = nombre.substr(raiz.size() + 6);
    const auto barra = resto.find('/');
    if (barra == std::string::npos || barra == 0) return {};
    const std::string despues = resto.substr(barra + 1);
    const std::string coleccion = "CopiaSeguridad/";
    if (!despues.starts_with(coleccion) || despues.find('/', coleccion.size()) != std::string::npos) return {};
    return resto.substr(0, barra);
}

void avisar(const std::string& texto) { escribirEnConsola("ralvenix-cuentas: " + texto, NivelConsola::aviso); }

}  // namespace

struct VigiaCopias::Conexion {
    std::shared_ptr<grpc::Channel> canal;
    std::unique_ptr<v1::Firestore::Stub> stub;
};

VigiaCopias::VigiaCopias(OpcionesVigiaCopias opciones, std::function<void(const std::string& uid)> alAparecer)
    : opciones_(std::move(opciones)),
      alAparecer_(std::move(alAparecer)),
      baseDatos_("projects/" + opciones_.projectId + "/databases/(default)"),
      conexion_(std::make_unique<Conexion>()) {
    std::shared_ptr<grpc::ChannelCredentials> credenciales;
    std::string destino = opciones_.emulador;
    if (destino.empty()) {
        grpc::SslCredentialsOptions tls;
        tls.pem_root_certs = plugins::raicesDelSistemaPem();
        credenciales = grpc::SslCredentials(tls);
        destino = "firestore.googleapis.com:443";
    } else {
        credenciales = grpc::InsecureChannelCredentials();
    }
    grpc::ChannelArguments argumentos;
    // A connection that went silent is noticed within a minute.
    argumentos.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 30'000);
    argumentos.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 10'000);
    conexion_->canal = grpc::CreateCustomChannel(destino, credenciales, argumentos);
    conexion_->stub = v1::Firestore::NewStub(conexion_->canal);
    hilo_ = std::thread(&VigiaCopias::correr, this);
}

VigiaCopias::~VigiaCopias() {
    {
        std::lock_guard cerrojo(m_);
        parar_ = true;
        if (contexto_) contexto_->TryCancel();
    }
    despertar_.notify_all();
    hilo_.join();
}

int VigiaCopias::puntosConsistentes() const {
    std::lock_guard cerrojo(m_);
    return puntos_;
}

void VigiaCopias::correr() {
    std::string tokenReanudacion;
    auto pausa = opciones_.pausaInicial;
    for (;;) {
        const int antes = puntosConsistentes();
        if (!escuchar(tokenReanudacion)) return;
        // A stream that got somewhere starts the pauses over.
        if (puntosConsistentes() > antes) pausa = opciones_.pausaInicial;
        std::unique_lock cerrojo(m_);
        if (despertar_.wait_for(cerrojo, pausa, [this] { return parar_; })) return;
        pausa = std::min(pausa * 2, opciones_.pausaMaxima);
    }
}

bool VigiaCopias::escuchar(std::string& tokenReanudacion) {
    grpc::ClientContext contexto;
    std::string autorizacion;
    try {
        autorizacion = opciones_.credencial->cabecera();
    } catch (const std::exception& e) {
        avisar(std::string("vigía de copias sin credencial: ") + e.what());
        std::lock_guard cerrojo(m_);
        return !parar_;
    }
    contexto.AddMetadata("authorization", autorizacion);
    for (const auto& [nombre, valor] : plugins::cabecerasRutaFirestore(baseDatos_)) contexto.AddMetadata(nombre, valor);
    {
        std::lock_guard cerrojo(m_);
        if (parar_) return false;
        contexto_ = &contexto;
    }

    v1::ListenRequest alta;
    alta.set_database(baseDatos_);
    auto* objetivo = alta.mutable_add_target();
    objetivo->set_target_id(kObjetivo);
    if (!tokenReanudacion.empty()) objetivo->set_resume_token(tokenReanudacion);
    auto* consulta = objetivo->mutable_query();
    const std::string raiz = baseDatos_ + "/documents";
    consulta->set_parent(raiz);
    auto* desde = consulta->mutable_structured_query()->add_from();
    desde->set_collection_id("CopiaSeguridad");
    desde->set_all_descendants(true);

    auto flujo = conexion_->stub->Listen(&contexto);
    std::set<std::string> pendientes;
    std::string tokenPendiente;
    bool actual = false;
    if (flujo->Write(alta)) {
        v1::ListenResponse r;
        while (flujo->Read(&r)) {
            if (r.has_document_change()) {
                const auto& c = r.document_change();
                if (std::find(c.target_ids().begin(), c.target_ids().end(), kObjetivo) != c.target_ids().end())
                    if (auto uid = usuarioDeCopia(c.document().name(), raiz); !uid.empty()) pendientes.insert(uid);
            } else if (r.has_target_change()) {
                const auto& t = r.target_change();
                if (t.target_change_type() == v1::TargetChange::REMOVE) {
                    avisar("el servicio de documentos retiró la vigía de copias: " + t.cause().message());
                    break;
                }
                if (t.target_change_type() == v1::TargetChange::RESET) actual = false;
                if (t.target_change_type() == v1::TargetChange::CURRENT) actual = true;
                if (!t.resume_token().empty()) tokenPendiente = t.resume_token();
                // A consistent point of every target: act on what came, then resume from here.
                if (t.target_change_type() == v1::TargetChange::NO_CHANGE && t.target_ids().empty() && actual) {
                    atenderPendientes(pendientes);
                    if (pendientes.empty() && !tokenPendiente.empty()) tokenReanudacion = tokenPendiente;
                    std::lock_guard cerrojo(m_);
                    ++puntos_;
                }
            }
        }
    }
    const grpc::Status estado = flujo->Finish();
    std::lock_guard cerrojo(m_);
    contexto_ = nullptr;
    if (parar_) return false;
    if (!estado.ok() && estado.error_code() != grpc::StatusCode::CANCELLED)
        avisar("la vigía de copias se cortó (" + std::to_string(estado.error_code()) + "): " + estado.error_message());
    return true;
}

void VigiaCopias::atenderPendientes(std::set<std::string>& pendientes) {
    for (auto it = pendientes.begin(); it != pendientes.end();) {
        try {
            alAparecer_(*it);
            it = pendientes.erase(it);
        } catch (const std::exception& e) {
            avisar("no se pudieron podar las copias de " + *it + ": " + e.what());
            ++it;
        }
    }
}

}  // namespace ralvenix::cuentas
