#pragma once
// The banner of the administration screens: 95 pixels across the full width, a picture
// under a veil from dark indigo to black, a round back button that closes the screen it is
// in, a title and a subtitle. UI thread only.

#include <QWidget>

class QToolButton;

namespace ralvenix {

class BannerAdministrador : public QWidget {
public:
    BannerAdministrador(QWidget* pantalla, const QString& titulo, const QString& subtitulo);

    QToolButton* volver() const { return volver_; }
    static constexpr int kAlto = 95;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QToolButton* volver_;
};

}  // namespace ralvenix
