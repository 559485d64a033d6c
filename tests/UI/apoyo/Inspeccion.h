#pragma once
// Looking into a window from a test: the dialog on top, the texts a widget shows, a button
// by its text, a wait for a condition or for a dialog to close.

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <functional>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/Marco.h"

namespace ralvenix::pruebas {

// Processes events until the condition holds (true) or the time runs out (false).
inline bool esperarQue(const std::function<bool()>& condicion, int milisegundos = 5000) {
    return QTest::qWaitFor(condicion, milisegundos);
}

inline DialogoEnVentana* dialogoSuperior(const QWidget* marco) {
    DialogoEnVentana* d = nullptr;
    for (auto* c : hijosDeTipo<DialogoEnVentana>(marco))
        if (!c->cerrado()) d = c;
    return d;
}

// Until the dialog has closed (it may be gone by then).
inline bool esperarCierre(DialogoEnVentana* d, int milisegundos = 5000) {
    QPointer<DialogoEnVentana> vivo(d);
    return esperarQue([vivo] { return !vivo || vivo->cerrado(); }, milisegundos);
}

inline QStringList textosDe(const QWidget* w) {
    QStringList t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty()) t << l->text();
    return t;
}

inline QAbstractButton* botonCon(const QWidget* w, const QString& texto) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

// The mean lightness (0 black to 255 white) of a picture's opaque pixels: whether what a
// control painted reads dark or light.
inline int claridadMedia(const QImage& imagen) {
    const QImage i = imagen.convertToFormat(QImage::Format_ARGB32);
    long long suma = 0, pixeles = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (const QColor c = i.pixelColor(x, y); c.alpha() > 200) {
                suma += c.lightness();
                ++pixeles;
            }
    return pixeles ? static_cast<int>(suma / pixeles) : -1;
}

// The colour of a picture's most opaque pixel: the colour an icon was drawn in.
inline QRgb colorMasOpaco(const QImage& imagen) {
    QColor mejor(Qt::transparent);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixelColor(x, y).alpha() > mejor.alpha()) mejor = imagen.pixelColor(x, y);
    return mejor.rgb();
}

}  // namespace ralvenix::pruebas
