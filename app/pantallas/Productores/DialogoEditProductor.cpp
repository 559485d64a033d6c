#include "pantallas/Productores/DialogoEditProductor.h"

#include <QHBoxLayout>
#include <algorithm>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/ZilQ_Boton_Green.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

DialogoEditProductor::DialogoEditProductor(Productor productor, bool superAdministrador)
    : DialogoDatosProductor(QStringLiteral("Editar Productor"), 360, productor), productor_(std::move(productor)) {
    agregarCamposProductor({QStringLiteral("Nombre"), QStringLiteral("Correo"), QStringLiteral("Telefono"), true});
    auto* fila = new QHBoxLayout;
    fila->setSpacing(12);
    fila->addStretch(1);
    if (superAdministrador) {
        OpcionesBotonSimple o = opcionesBotonDeDialogo(0xFF455A64);
        o.iconoIzquierdo = true;
        o.widgetIconoIzquierdo = QStringLiteral("science");
        prueba_ = new BotonSimple([this] { iniciarSinEsperar(generarDietaAntiguaDePrueba()); },
                                  QStringLiteral("Dieta antigua de prueba"), o, this);
        fila->addWidget(prueba_);
    }
    fila->addWidget(new ZilQ_Boton_Red(QStringLiteral("Cancelar"), [this] { alCancelar(); }, this));
    aceptar_ = new ZilQ_Boton_Green(QStringLiteral("Aceptar"), [this] { aceptar(); }, this);
    fila->addWidget(aceptar_);
    fila->addStretch(1);
    disposicion()->addLayout(fila);
    fijarBotonPrincipal(aceptar_);
    formulario().fijarBotonPrincipal(aceptar_);
    nombreInicial_ = nombreEscrito();
    correoInicial_ = correoEscrito();
    telefonoInicial_ = telefonoEscrito();
}

void DialogoEditProductor::alAceptar() {
    if (guardando()) return;
    iniciarSinEsperar(guardar());
}

QCoro::Task<> DialogoEditProductor::guardar() {
    GuardiaPantalla vivo(this);
    fijarGuardando(true, aceptar_);
    std::optional<std::string> fallo;
    bool eliminado = false;
    // The producer as the dialog loaded it, with what the dialog shows: the store keeps only
    // what the user changed here, over whatever the stored producer holds by now (another
    // machine's e-mail, a picture, the cloud id).
    Productor editado = productor_;
    if (nombreEscrito() != nombreInicial_) editado.nombre = nombreEscrito();
    if (correoEscrito() != correoInicial_) editado.correo = correoEscrito();
    if (telefonoEscrito() != telefonoInicial_) editado.noTelefono = telefonoEscrito();
    try {
        // Locals, not temporaries, across the suspension (GCC 12).
        IsarService isar = puertosPantallas().isar();
        EdicionDe<Productor> edicion{editado, productor_};
        Productor guardado = co_await isar.guardarEdicionProductor(std::move(edicion));
        editado = std::move(guardado);
    } catch (const ErrorRegistroEliminado&) {
        eliminado = true;
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!vivo) co_return;
    fijarGuardando(false, aceptar_);
    if (eliminado) {
        // What the user's "Guardar" came to: shown at once, before any notice waiting.
        MostrarAlerta::mostrar(QColor::fromRgba(MostrarAlerta::kAzul), parentWidget() ? parentWidget() : this,
                               QStringLiteral("info"), QStringLiteral("Este productor se eliminó en otro equipo"));
        cerrarSinValor();
        co_return;
    }
    if (fallo) {
        MostrarAlerta::error(this, QStringLiteral("No se pudo guardar el productor: ") + QString::fromStdString(*fallo));
        co_return;
    }
    sistemaPantallas().updateProductor(editado);
    cerrarSinValor();
}

QCoro::Task<> DialogoEditProductor::generarDietaAntiguaDePrueba() {
    GuardiaPantalla vivo(this);
    FormaDialogoMensaje forma;
    forma.titulo = QStringLiteral("Generar dieta antigua de prueba");
    forma.mensaje = QStringLiteral(
        "Se duplicará la dieta antigua más reciente y se asignará a este productor. Esta opción solo está disponible "
        "para superadmin.");
    forma.botones = {{QStringLiteral("Cancelar"), true, false}, {QStringLiteral("Generar"), false, true}};
    std::optional<bool> si = co_await abrirDialogo<bool>(this, std::make_unique<DialogoMensaje>(std::move(forma)));
    if (!vivo || !si || !*si) co_return;
    co_await _generarDietaAntiguaDePrueba();
}

QCoro::Task<> DialogoEditProductor::_generarDietaAntiguaDePrueba() {
    GuardiaPantalla vivo(this);
    std::optional<std::string> fallo;
    bool ninguna = false;
    try {
        IsarService isar = puertosPantallas().isar();
        std::vector<UserDieta> dietas = co_await isar.getAllDietas();
        if (!vivo) co_return;
        if (dietas.empty()) {
            ninguna = true;
        } else {
            const auto masReciente = std::max_element(dietas.begin(), dietas.end(), [](const UserDieta& a, const UserDieta& b) {
                return a.fechaMod < b.fechaMod;
            });
            co_await isar.duplicateDieta(masReciente->id, productor_.id);
        }
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!vivo) co_return;
    if (ninguna)
        MostrarAlerta::error(this, QStringLiteral("No existe una dieta antigua que se pueda usar como base."));
    else if (fallo)
        MostrarAlerta::error(this, QStringLiteral("No se pudo generar la dieta antigua de prueba: ") +
                                       QString::fromStdString(*fallo));
    else
        MostrarAlerta::exito(this, QStringLiteral("Dieta antigua de prueba generada para este productor."));
}

}  // namespace ralvenix
