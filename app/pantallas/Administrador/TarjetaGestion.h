#pragma once
// A card of the administrator home: 250 pixels wide, a pale background, a lavender border,
// a bold title over a grey subtitle; the whole card reacts to a tap. UI thread only.

#include <QFrame>
#include <functional>

namespace ralvenix {

class TarjetaGestion : public QFrame {
public:
    TarjetaGestion(const QString& titulo, const QString& subtitulo, std::function<void()> alTocar,
                   QWidget* padre = nullptr);

    const QString& titulo() const { return titulo_; }
    void tocar();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QString titulo_;
    std::function<void()> alTocar_;
};

}  // namespace ralvenix
