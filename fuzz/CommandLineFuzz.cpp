// libFuzzer harness for taylor-explore's reading of its arguments: any
// argv must give a run, a text or one clean usage line, never a crash; and
// a cheap call that touches no other folder is run whole, with its files in
// a scratch folder and its streams on the null device.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "explore/WierszPolecen.h"

namespace {

// More arguments than any call needs; past it the reading is the same.
constexpr std::size_t kNajwiecejArgumentow = 64;
// A call is run whole only below this many lines: enough for every
// command's paths, and quick.
constexpr long long kNajwiecejLiniiUruchomienia = 400;

int nullDevice = -1;
int scratch = -1;
int here = -1;

[[noreturn]] void blad(const char* co) {
    std::fputs(co, stderr);
    std::abort();
}

// The arguments, split at NUL bytes as a real argv would be.
std::vector<std::string> argumenty(const std::uint8_t* dane, std::size_t rozmiar) {
    std::vector<std::string> wynik;
    if (rozmiar > 0) {
        wynik.emplace_back();
    }
    for (std::size_t i = 0; i < rozmiar && wynik.size() <= kNajwiecejArgumentow; ++i) {
        if (dane[i] == 0) {
            wynik.emplace_back();
        } else {
            wynik.back() += static_cast<char>(dane[i]);
        }
    }
    return wynik;
}

bool zKontrolnym(const std::string& s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) {
            return true;
        }
    }
    return false;
}

// Whether running the call stays in the scratch folder: no argument names
// a path elsewhere.
bool wMiejscu(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a.find('/') != std::string::npos) {
            return false;
        }
    }
    return true;
}

int wykonajCicho(int argc, const char* const* argv) {
    const int out = dup(1);
    const int err = dup(2);
    dup2(nullDevice, 1);
    dup2(nullDevice, 2);
    // The results files in the scratch folder; libFuzzer's own files where
    // it was started.
    if (fchdir(scratch) != 0) {
        blad("cannot enter the scratch folder\n");
    }
    const int status = taylor::explore::wykonaj(argc, argv);
    if (fchdir(here) != 0) {
        blad("cannot leave the scratch folder\n");
    }
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Results files land in a folder of the harness's own, under TMPDIR,
    // taken away when libFuzzer ends the run.
    const char* tmp = std::getenv("TMPDIR");
    static std::string folder;
    folder = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/taylor-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        blad("cannot make a scratch folder\n");
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    scratch = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    here = open(".", O_RDONLY | O_DIRECTORY);
    if (scratch < 0 || here < 0) {
        blad("cannot open the scratch folder or the current one\n");
    }
    nullDevice = open("/dev/null", O_RDWR);
    if (nullDevice < 0) {
        blad("cannot open /dev/null\n");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    std::vector<std::string> args = argumenty(dane, rozmiar);
    args.insert(args.begin(), "taylor-explore");
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(args.size());

    using Rodzaj = taylor::explore::Odczyt::Rodzaj;
    const taylor::explore::Odczyt odczyt = taylor::explore::przeczytaj(argc, argv.data());
    switch (odczyt.rodzaj) {
        case Rodzaj::Blad:
            if (odczyt.tekst.empty() || zKontrolnym(odczyt.tekst)) {
                blad("a usage error's line is empty or holds a control character\n");
            }
            break;
        case Rodzaj::Tekst:
            if (odczyt.tekst.empty() || odczyt.coTo.empty()) {
                blad("a text without its content or its name\n");
            }
            break;
        case Rodzaj::Uruchom:
            if (!odczyt.uruchom || odczyt.linie < 0 || odczyt.bajty < odczyt.linie ||
                odczyt.bajty > taylor::explore::kNajwiecejBajtow) {
                blad("a run without its command or with its bytes out of bounds\n");
            }
            break;
    }
    // The same arguments read the same way again.
    const taylor::explore::Odczyt znowu = taylor::explore::przeczytaj(argc, argv.data());
    if (znowu.rodzaj != odczyt.rodzaj || znowu.tekst != odczyt.tekst ||
        znowu.linie != odczyt.linie) {
        blad("the same arguments read two ways\n");
    }

    if (odczyt.rodzaj == Rodzaj::Uruchom && odczyt.linie <= kNajwiecejLiniiUruchomienia &&
        wMiejscu(args)) {
        const int status = wykonajCicho(argc, argv.data());
        // Only an output can fail now: the arguments were read as good.
        if (status != 0 && status != 1) {
            blad("a call read as good ended with a usage error\n");
        }
    }
    return 0;
}
