#pragma once
// A label showing one of the program's pictures (an icon drawn in one colour) in the
// theme's text colour: black in the light theme, white in the dark one, redrawn when the
// theme changes. UI thread.

#include <QLabel>
#include <QSize>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

namespace ralvenix {

class ImagenTema : public QLabel {
public:
    ImagenTema(const QString& imagen, QSize tamano, QWidget* padre = nullptr);
    ~ImagenTema() override;

private:
    void dibujar(bool oscuro);

    QString imagen_;
    QSize tamano_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
