#include "servicios/baseDeDatos/AvisosDeEscritura.h"

namespace ralvenix {
namespace {

class SinAvisos : public AvisosDeEscritura {
public:
    QCoro::Task<> guardado(std::string, RegistroEspejado, OrigenSubida, std::optional<FechaHora>) override {
        co_return;
    }
    QCoro::Task<> eliminado(std::string, std::string, std::string) override { co_return; }
    void sesionCerrada() override {}
};

std::shared_ptr<AvisosDeEscritura>& registrado() {
    static std::shared_ptr<AvisosDeEscritura> avisos;
    return avisos;
}

}  // namespace

void AvisosDeEscritura::registrar(std::shared_ptr<AvisosDeEscritura> avisos) { registrado() = std::move(avisos); }

std::shared_ptr<AvisosDeEscritura> AvisosDeEscritura::delProceso() {
    static const auto ninguno = std::make_shared<SinAvisos>();
    return registrado() ? registrado() : ninguno;
}

}  // namespace ralvenix
