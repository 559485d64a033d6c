#pragma once
// The classic diet editor's own nutrient targets: one range per balance row, in row order,
// made afresh with these start values each time the editor opens. They are only shown
// beside the diet's values: never stored, sent, printed or calculated with. No rule ties a
// minimum to its maximum.

#include <array>
#include <cstddef>

namespace ralvenix {

struct Req {
    double min = 0;
    double max = 0;

    bool operator==(const Req&) const = default;
};

struct ReqTest {
    Req fdn{28, 32};
    Req fda{0, 100};
    Req pc{16.5, 17.5};
    Req pndr{34, 40};
    Req ps{28, 32};
    Req almidon{27, 32};
    Req azucar{4, 6};
    Req cnf{38, 43};
    Req enl{0, 100};
    Req eng{0, 100};
    Req em{0, 100};
    Req enm{0, 100};
    Req grasa{3, 6};
    Req ca{0, 100};
    Req p{0, 100};

    static constexpr std::size_t kFilas = 15;

    // The target of balance row `fila` (0 to 14).
    Req& fila(std::size_t i) { return this->*kOrden[i]; }
    const Req& fila(std::size_t i) const { return this->*kOrden[i]; }

    bool operator==(const ReqTest&) const = default;

private:
    static constexpr std::array<Req ReqTest::*, kFilas> kOrden{
        &ReqTest::fdn, &ReqTest::fda, &ReqTest::pc,  &ReqTest::pndr, &ReqTest::ps,
        &ReqTest::almidon, &ReqTest::azucar, &ReqTest::cnf, &ReqTest::enl, &ReqTest::eng,
        &ReqTest::em, &ReqTest::enm, &ReqTest::grasa, &ReqTest::ca, &ReqTest::p};
};

}  // namespace ralvenix
