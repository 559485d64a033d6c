#pragma once
// The super administrator's read-only viewer of other users' synchronised diets: find a user
// by id or e-mail, list that user's diets newest first, and open one in the read-only view
// (PantallaVistaDietaSoloLectura), from which it may be copied into the viewer's own data.
// It writes nothing. The settings page offers it only to the configured address with the
// super administrator's role (puedeAbrir); the backend's rules refuse everyone else, and
// the screen then shows the refusal. UI thread only.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloDieta.h"
#include "base/Valor.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace ralvenix {

class PantallaCargando;

// A user found by the search: the profile's id, name and e-mail.
struct _UsuarioDietaRemota {
    std::string uid;
    std::string nombre;
    std::string correo;
    static _UsuarioDietaRemota desdeDocumento(const std::string& id, const Mapa& datos);
};

class PantallaVerDietasSuperAdmin : public QWidget {
public:
    explicit PantallaVerDietasSuperAdmin(QWidget* padre = nullptr);
    ~PantallaVerDietasSuperAdmin() override;

    // True only when the account signed in to the sign-in service has an e-mail that,
    // trimmed and lower-cased, is the configured super-administrator address, and the
    // session's role is the super administrator's.
    static bool puedeAbrir();

    static ModeloDieta _dietaDesdeFirestore(const Mapa& mapa, const std::string& idDocumento);
    static double _numeroFirestore(const Valor* valor);
    static FechaHora _fechaFirestore(const Valor* valor);

    // ---- What the controls do (tests drive them) ----
    QCoro::Task<> _buscarUsuarios();
    QCoro::Task<> _verDietas(_UsuarioDietaRemota usuario);
    QCoro::Task<> _abrirDieta(ModeloDieta dieta);

    // ---- What is shown ----
    QLineEdit* campoBusqueda() const { return busqueda_; }
    const std::vector<_UsuarioDietaRemota>& usuarios() const { return usuarios_; }
    const std::vector<ModeloDieta>& dietas() const { return dietas_; }
    QString mensaje() const;
    bool ocupado() const { return ocupado_; }
    bool soloAviso() const { return aviso_ != nullptr; }

private:
    void fijarOcupado(bool ocupado);
    void fijarMensaje(const QString& texto);
    void redibujarListas();

    std::vector<_UsuarioDietaRemota> usuarios_;
    std::vector<ModeloDieta> dietas_;
    std::optional<_UsuarioDietaRemota> seleccionado_;
    bool ocupado_ = false;
    QLabel* aviso_ = nullptr;
    QLineEdit* busqueda_ = nullptr;
    QLabel* mensaje_ = nullptr;
    QVBoxLayout* listas_ = nullptr;
    std::vector<QWidget*> piezasListas_;
    QWidget* cuerpo_ = nullptr;
    PantallaCargando* cargando_ = nullptr;
};

}  // namespace ralvenix
