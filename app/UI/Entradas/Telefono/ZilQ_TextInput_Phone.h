#pragma once
// The international phone input: a country button (flag and calling code, Mexico at first)
// that opens the country picker, and the number, formatted as it is typed. After each
// change it reports the number in E.164 ("+52…", empty for an empty field) and whether it
// is valid for the chosen country; it keeps that validity for its rule. The typed text
// stays in the caller's controller.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/Telefono/NumeroTelefonico.h"

class QPushButton;

namespace ralvenix {

class ZilQ_TextInput_Phone : public QWidget {
public:
    using AlReportar = std::function<void(const std::string& e164, bool valido)>;

    // `requerido`: an empty or invalid number is refused with "numero invalido"; otherwise an
    // empty field is accepted.
    explicit ZilQ_TextInput_Phone(ControladorTexto& controlador, AlReportar alReportar = {}, QWidget* padre = nullptr,
                                  bool requerido = false);

    CampoTexto* campo() const { return campo_; }
    const std::string& region() const { return numero_.region(); }
    void fijarRegion(const std::string& region);
    std::optional<bool> ultimoReporteValido() const { return valido_; }
    const std::string& e164() const { return e164_; }

    // The hint: a sample ten-digit number in groups of three, three and four digits.
    static constexpr const char* kPista = "123 456 7890";

private:
    void alEscribir(const QString& texto);
    void abrirPaises();
    void reportar();

    NumeroTelefonico numero_{"MX"};
    CampoTexto* campo_;
    QPushButton* pais_;
    AlReportar alReportar_;
    std::optional<bool> valido_;
    std::string e164_;
};

}  // namespace ralvenix
