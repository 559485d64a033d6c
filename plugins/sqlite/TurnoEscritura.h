#pragma once
// The turn in which connections to one database file (of this process or of others) take
// its write lock: a lock file beside the database that a connection holds only from the
// moment it asks for the write lock until it has it. SQLite's own wait polls, so a
// connection that commits and begins again at once takes the lock back ahead of one that
// waits, as long as it keeps writing; holding the turn while it waits, the waiting one
// keeps the writer from beginning again, and each gets the lock in its turn.
//
// Owned by one connection and used by its owner's thread, one wait at a time.

#include <chrono>
#include <string>

namespace ralvenix::plugins {

class TurnoEscritura {
public:
    // Opens (creating, owner-only) the lock file; raises std::runtime_error when it cannot.
    explicit TurnoEscritura(const std::string& archivo);
    ~TurnoEscritura();
    TurnoEscritura(const TurnoEscritura&) = delete;
    TurnoEscritura& operator=(const TurnoEscritura&) = delete;

    // Waits for the turn until `limite`; false when it did not come.
    bool esperar(std::chrono::steady_clock::time_point limite);
    void soltar() noexcept;

private:
    int descriptor_ = -1;
    bool tenido_ = false;
};

}  // namespace ralvenix::plugins
