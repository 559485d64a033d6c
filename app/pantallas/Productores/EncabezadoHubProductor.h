#pragma once
// The producer hub's collapsing header: the app's green gradient with the producer
// picture, a back arrow (top left), the menu button (top right), the producer's name
// centred (white, bold, 20 + 8p, two lines while p > 0.3) and under it "Correo: " and
// "Teléfono: " lines, shown only when not empty and fading with p, where p = (180 − s) /
// 180 for a header collapsed by s. Its height is 180 − s, at least 60. Stored texts are
// drawn as plain text. UI thread only.

#include <QWidget>
#include <functional>

#include "modelos/Productores/productor.h"

namespace ralvenix {

class EncabezadoHubProductor : public QWidget {
public:
    EncabezadoHubProductor(std::function<void()> alVolver, std::function<void()> alPedirMenu, QWidget* padre = nullptr);

    void fijarProductor(const Productor& productor);
    // Collapsed by `s` logical pixels (clamped to 0..120).
    void fijarColapso(double s);

    double proporcion() const { return p_; }
    const QString& nombre() const { return nombre_; }
    // The contact lines shown ("Correo: …", "Teléfono: …").
    QStringList lineasContacto() const;
    static QRect rectVolver();
    QRect rectMenu() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    std::function<void()> alVolver_;
    std::function<void()> alPedirMenu_;
    QString nombre_;
    QString correo_;
    QString telefono_;
    double p_ = 1.0;
};

}  // namespace ralvenix
