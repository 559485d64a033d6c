#pragma once
// The one text field every input of the forms is made of: a line edit bound to the
// caller's ControladorTexto, the field's rule, and the rule's message under it. The rule
// runs only when the form is validated, never while typing. The look (filled or outlined,
// fill colours per theme, label inside or floating, hidden text with an eye, a clear
// button, a leading icon, a maximum width) is chosen by the input that configures it.
// UI thread only; the controller must outlive the field.

#include <QColor>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UI/Entradas/ControladorTexto.h"
#include "UI/Tema/SeguidorTema.h"

class QLabel;

namespace ralvenix {

struct AspectoCampo {
    QString etiqueta;               // shown inside the empty field
    bool etiquetaFlotante = false;  // moves above the text while focused or filled
    QString pista;                  // with a floating label: the empty field's hint, the label staying above
    bool relleno = true;            // filled without outline; otherwise outlined
    std::uint32_t rellenoOscuro = 0xFFB6B7B8;
    std::uint32_t rellenoClaro = 0xFFB3B2B2;
    std::optional<std::uint32_t> textoOscuro;  // none: the theme's text colour
    std::optional<std::uint32_t> textoClaro;
    std::optional<std::uint32_t> borde;  // an outline while enabled
    int anchoMaximo = 0;                 // 0: no limit
    int lineasMensaje = 3;               // the message wraps over up to this many lines
    bool oculto = false;                 // text hidden, with an eye button to show it
    bool botonBorrar = false;
    QString iconoInicial;  // icon-font name before the text
    bool autoenfoque = false;
    Qt::InputMethodHints teclado = Qt::ImhNone;
};

// The filled look of the account screens' and their dialogs' fields; a hidden one (a
// password) lets its message wrap over up to 10 lines.
AspectoCampo aspectoRellenoCuenta(const QString& pista, bool oculto = false,
                                  Qt::InputMethodHints teclado = Qt::ImhNone);
// The outlined look of the sign-in form's fields: a floating label, at most 400 wide.
AspectoCampo aspectoContornoInicioSesion(const QString& etiqueta, bool oculto = false,
                                         Qt::InputMethodHints teclado = Qt::ImhNone);
// The filled look of the editors' inputs: one fill in both themes, an optional outline.
AspectoCampo aspectoRellenoEditor(const QString& etiqueta, std::uint32_t relleno, std::optional<std::uint32_t> borde,
                                  Qt::InputMethodHints teclado);

class CampoTexto : public QWidget {
public:
    using Regla = std::function<std::optional<std::string>(const QString& texto)>;

    CampoTexto(ControladorTexto& controlador, Regla regla, AspectoCampo aspecto, QWidget* padre = nullptr);
    ~CampoTexto() override;

    // Runs the rule: shows its message (or clears it); true when accepted.
    bool validar();
    QString mensaje() const;
    QLineEdit* edicion() const { return edicion_; }
    ControladorTexto& controlador() const { return controlador_; }
    // A new label (a form whose field changes meaning).
    void fijarEtiqueta(const QString& etiqueta);
    QString etiqueta() const { return aspecto_.etiqueta; }
    // The floating label (none for the other looks).
    QLabel* etiquetaFlotante() const { return flotante_; }
    bool textoOculto() const { return edicion_->echoMode() == QLineEdit::Password; }
    void alternarOculto();

    // The width at which the empty field shows its hint whole, in its own font and padding.
    int anchoPistaEntera() const;

    // Every change typed into the field (not the controller's own changes).
    void alCambiar(std::function<void(const QString&)> f) { alCambiar_ = std::move(f); }

protected:
    // An input that narrows its rule after construction (a number field given a number rule).
    void fijarRegla(Regla regla) { regla_ = std::move(regla); }
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Pixels between the field's bottom edge and its message.
    static constexpr int kAireMensaje = 4;
    void aplicarTema(bool oscuro);
    void reservarAltoMensaje();
    void actualizarEtiqueta();

    ControladorTexto& controlador_;
    Regla regla_;
    AspectoCampo aspecto_;
    QLineEdit* edicion_;
    QLabel* flotante_ = nullptr;
    QLabel* mensaje_;
    QAction* ojo_ = nullptr;
    Notificador::IdOyente oyente_ = 0;
    std::weak_ptr<void> controladorVivo_;
    std::function<void(const QString&)> alCambiar_;
    std::unique_ptr<SeguidorTema> tema_;
    bool oscuro_ = false;
};

}  // namespace ralvenix
