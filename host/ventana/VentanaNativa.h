#pragma once
// The Qt widget behind a Win32Window: it hands every event to its owner and tells it when
// it is destroyed. Closing it destroys it.

#include <QWidget>

namespace ralvenix::host {

class Win32Window;

class VentanaNativa : public QWidget {
public:
    explicit VentanaNativa(Win32Window& propietario);
    ~VentanaNativa() override;

protected:
    bool event(QEvent* evento) override;

private:
    Win32Window& propietario_;
};

}  // namespace ralvenix::host
