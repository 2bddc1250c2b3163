// An advisory lock on a results file, so that two runs never write one file
// at the same time.
#ifndef TAYLOR_EVALUATOR_BLOKADAPLIKU_H
#define TAYLOR_EVALUATOR_BLOKADAPLIKU_H

#include <string>

namespace taylor {

// Held from its construction to its destruction. Every program of this
// project takes it before it empties a results file, so the one that comes
// second finds it taken and leaves the file alone; a program that does not
// take it is not kept out (the lock is advisory).
class BlokadaPliku {
public:
    // Takes the lock of the file at `sciezka`, creating a missing file
    // empty and leaving an existing one as it is. A FIFO, a device or
    // anything else that is not a regular file is not locked: what is
    // written there does not stay. Where the file cannot be opened at all,
    // nothing is locked either, and the caller's own opening reports why.
    explicit BlokadaPliku(const std::string& sciezka);
    ~BlokadaPliku();

    BlokadaPliku(const BlokadaPliku&) = delete;
    BlokadaPliku& operator=(const BlokadaPliku&) = delete;

    // True where another run holds the lock of this file: it must then not
    // be opened for writing.
    bool zajeta() const { return zajetaPrzezInny; }

    // What a message says of a file whose lock another run holds.
    static constexpr const char* kOpisZajetej = "another run is writing it";

private:
#if defined(_WIN32)
    void* semafor = nullptr;  // the semaphore taken
#else
    int deskryptor = -1;  // the file, flocked
#endif
    bool zajetaPrzezInny = false;
};

}  // namespace taylor

#endif  // TAYLOR_EVALUATOR_BLOKADAPLIKU_H
