#pragma once
// The program's one way to write a diagnostic line to the console. Information goes to
// standard output, warnings and failures to the error stream; each line is written whole
// (with its newline) under one lock, so lines written from several threads never mix.
//
// Tests read what was written with CapturaConsola instead of redirecting the streams:
//
//   CapturaConsola captura;
//   hacerAlgo();
//   EXPECT_EQ(captura.texto(), "Error: 500\n");

#include <string>
#include <string_view>
#include <vector>

namespace ralvenix {

enum class NivelConsola { informacion, aviso };

// May be called from any thread. A text with line breaks is written as it is, followed by
// one newline.
void escribirEnConsola(std::string_view linea, NivelConsola nivel = NivelConsola::informacion);

// While one lives, every line goes to it instead of the streams (the newest capture takes
// them; the one before takes them again once it goes). Construct and destroy it on one
// thread; its lines may be read from any thread.
class CapturaConsola {
public:
    CapturaConsola();
    ~CapturaConsola();
    CapturaConsola(const CapturaConsola&) = delete;
    CapturaConsola& operator=(const CapturaConsola&) = delete;

    std::vector<std::string> lineas() const;
    // Every line captured so far, each followed by a newline.
    std::string texto() const;
    void vaciar();

private:
    friend void escribirEnConsola(std::string_view, NivelConsola);

    CapturaConsola* anterior_;
    std::vector<std::string> lineas_;  // guarded by the console's lock
};

}  // namespace ralvenix
