#pragma once
// A screen's coroutine keeps one of these before its first co_await and checks it after
// each: a screen closed while the call ran is never touched again.
//
//   GuardiaPantalla viva(this);
//   auto r = co_await servicio.algo();
//   if (!viva) co_return;

#include <QPointer>
#include <QWidget>

namespace ralvenix {

class GuardiaPantalla {
public:
    explicit GuardiaPantalla(QWidget* pantalla) : pantalla_(pantalla) {}
    explicit operator bool() const { return !pantalla_.isNull(); }

private:
    QPointer<QWidget> pantalla_;
};

}  // namespace ralvenix
