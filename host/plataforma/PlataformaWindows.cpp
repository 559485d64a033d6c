// Everything the host asks of Windows itself: the console, COM, the command line, the
// user's app mode in the registry and the dark title bar. Compiled only on Windows.
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <io.h>
#include <iostream>

#include "plataforma/Plataforma.h"

namespace ralvenix::host {

namespace {

// Not in older SDK headers.
constexpr DWORD kAtributoModoOscuro = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE

// Reopens a standard stream on the console; when that fails its descriptor becomes a
// duplicate of standard output's.
void reabrirEnConsola(FILE* flujo, int descriptor) {
    FILE* reabierto = nullptr;
    if (freopen_s(&reabierto, "CONOUT$", "w", flujo) != 0) _dup2(_fileno(stdout), descriptor);
}

// A program started from the desktop under a debugger gets a console of its own.
void OpenDebugConsole() {
    if (!AllocConsole()) return;
    reabrirEnConsola(stdout, 1);
    reabrirEnConsola(stderr, 2);
    std::ios::sync_with_stdio(true);
}

// UTF-16 to UTF-8; empty for a null, empty or malformed input (an unpaired surrogate).
std::string WideToUtf8(const wchar_t* ancho) {
    if (!ancho) return {};
    const int conNulo = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, ancho, -1, nullptr, 0, nullptr, nullptr);
    if (conNulo < 2) return {};
    std::string texto(static_cast<size_t>(conNulo - 1), '\0');
    const int escritos = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, ancho, static_cast<int>(wcslen(ancho)),
                                             texto.data(), conNulo - 1, nullptr, nullptr);
    if (escritos == 0) return {};
    return texto;
}

// Reports the title bar colour change that Windows sends to the main window.
class FiltroColorVentana : public QObject, public QAbstractNativeEventFilter {
public:
    FiltroColorVentana(QWidget& ventana, std::function<void()> alCambiar)
        : QObject(&ventana), ventana_(reinterpret_cast<HWND>(ventana.winId())), alCambiar_(std::move(alCambiar)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FiltroColorVentana() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(mensaje);
        if (tipo == "windows_generic_MSG" && msg->hwnd == ventana_ && msg->message == WM_DWMCOLORIZATIONCOLORCHANGED)
            alCambiar_();
        return false;
    }

private:
    HWND ventana_;
    std::function<void()> alCambiar_;
};

}  // namespace

void prepararConsola() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) OpenDebugConsole();
}

// The UI thread is a single-threaded apartment; a failure is left to Qt, which asks again.
void iniciarHiloInterfaz() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
void terminarHiloInterfaz() { CoUninitialize(); }

// The narrow `argv` is in the ANSI code page; the wide command line holds every character.
std::vector<std::string> CollectCommandLineArgs(int, char**) {
    int cuenta = 0;
    wchar_t** argumentos = CommandLineToArgvW(GetCommandLineW(), &cuenta);
    if (!argumentos) return {};
    std::vector<std::string> utf8;
    for (int i = 1; i < cuenta; ++i) utf8.push_back(WideToUtf8(argumentos[i]));
    LocalFree(argumentos);
    return utf8;
}

std::optional<std::string> faltaPantallaSistema() { return std::nullopt; }

std::optional<ModoTema> leerModoTemaSistema() {
    DWORD valor = 0;
    DWORD tamano = sizeof(valor);
    const LSTATUS estado =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &valor, &tamano);
    if (estado != ERROR_SUCCESS) return std::nullopt;
    return modoDesdeAppsUseLightTheme(valor);
}

void aplicarModoBarraTitulo(QWidget& ventana, ModoTema modo) {
    const BOOL oscuro = modo == ModoTema::oscuro ? TRUE : FALSE;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(ventana.winId()), kAtributoModoOscuro, &oscuro, sizeof(oscuro));
}

void observarCambiosTemaSistema(QWidget& ventana, std::function<void()> alCambiar) {
    new FiltroColorVentana(ventana, std::move(alCambiar));
}

}  // namespace ralvenix::host
