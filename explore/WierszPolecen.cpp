// taylor-explore's command line: the first word, then the command's own
// words read by its rows of the table.
#include "explore/WierszPolecen.h"

#include <cstdio>
#include <iostream>

#include "explore/Argumenty.h"
#include "explore/Pomoc.h"
#include "explore/Przygotuj.h"
#include "explore/Widoczny.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"

namespace taylor::explore {

namespace {

// widoczny escapes any quote inside, so the closing quote is the only bare one after the opening
// one.
std::string cytat(const std::string& t) { return "\"" + widoczny(t) + "\""; }

// A text for standard output.
Odczyt doWypisania(std::string t, const char* coTo) {
    Odczyt o;
    o.rodzaj = Odczyt::Rodzaj::Tekst;
    o.tekst = std::move(t);
    o.coTo = coTo;
    return o;
}

// The words after the command's name. Throws BladArgumentu.
Odczyt czytajPolecenie(const Polecenie& p, int argc, const char* const* argv) {
    bool pomoc = false;
    const Argumenty a = rozbierz(p, argc, argv, pomoc);
    // Help is answered before the check of dostepne, so a command that is not in this build can
    // still show its help.
    if (pomoc) {
        return doWypisania(pomocPolecenia(p), "the help");
    }
    // A command with dostepne false needs a niedostepne that is not null, since it is appended to
    // a string here.
    if (!p.dostepne) {
        throw BladArgumentu{std::string(p.nazwa) + " is not in this build: " + p.niedostepne};
    }
    // The task outlives `a`, which ends with this function, so uruchom must hold what it needs and
    // not refer to the arguments.
    Zadanie z = p.przygotuj(a);
    // The cost is checked before uruchom is handed out, so a BladArgumentu thrown here ends as a
    // usage error with the command not run.
    sprawdzBudzet(p.nazwa, z.koszt);
    Odczyt o;
    o.rodzaj = Odczyt::Rodzaj::Uruchom;
    o.linie = z.koszt.linie;
    o.bajty = bajty(z.koszt);
    o.uruchom = std::move(z.uruchom);
    return o;
}

}  // namespace

// Every BladArgumentu, from here or from czytajPolecenie, becomes a Blad result. Other exceptions
// pass through to the caller.
Odczyt przeczytaj(int argc, const char* const* argv) {
    // Declared outside the try so that the handler can see it: once the command is known, the
    // message points to that command's own help, before that to the general one.
    const Polecenie* polecenie = nullptr;
    try {
        if (argc < 2) {
            throw BladArgumentu{"a command is required: " + nazwyPolecen()};
        }
        const std::string pierwszy = argv[1];
        if (pierwszy == "--help" || pierwszy == "-h" || pierwszy == "--version" ||
            pierwszy == "--describe") {
            // These words stand alone: anything after them is refused, not ignored.
            if (argc > 2) {
                throw BladArgumentu{"unexpected argument " + cytat(argv[2]) + " after " + pierwszy};
            }
            if (pierwszy == "--version") {
                return doWypisania(std::string(kProgram) + " " TAYLOR_VERSION "\n", "the version");
            }
            return pierwszy == "--describe" ? doWypisania(opisJson(), "the description")
                                            : doWypisania(pomocOgolna(), "the help");
        }
        // Tested ahead of the unknown options, which would otherwise claim that --help does not
        // exist.
        if (pierwszy.rfind("--help=", 0) == 0) {
            throw BladArgumentu{"--help takes no value"};
        }
        // "-5" is a value, as everywhere, so not a command either.
        if (pierwszy.rfind("--", 0) == 0) {
            throw BladArgumentu{"unknown option " + cytat(pierwszy) +
                                "; the options before a command are --help, --version and "
                                "--describe"};
        }
        polecenie = znajdz(pierwszy);
        if (polecenie == nullptr) {
            throw BladArgumentu{cytat(pierwszy) + " is not a command; the commands are " +
                                nazwyPolecen()};
        }
        return czytajPolecenie(*polecenie, argc, argv);
    } catch (const BladArgumentu& b) {
        Odczyt o;
        o.rodzaj = Odczyt::Rodzaj::Blad;
        o.tekst = b.tresc + "; see " + kProgram + " " +
                  (polecenie != nullptr ? std::string(polecenie->nazwa) + " " : "") + "--help";
        return o;
    }
}

int wykonaj(int argc, const char* const* argv) {
    const Odczyt o = przeczytaj(argc, argv);
    switch (o.rodzaj) {
        case Odczyt::Rodzaj::Uruchom:
            // The command's own exit status is passed on unchanged.
            return o.uruchom();
        case Odczyt::Rodzaj::Tekst: {
            Wyjscie wyjscie(stdout, "cannot write " + o.coTo + ": ");
            wyjscie.tekst(o.tekst.data(), o.tekst.size());
            // A short text is still in the buffer here and may fail only when flushed. Left to the
            // destructor, the failure would come after zakoncz had read blad().
            wyjscie.oproznij();
            return zakoncz({&wyjscie.blad()}, nullptr);
        }
        case Odczyt::Rodzaj::Blad:
            break;
    }
    // Only a usage error gets here, as the other two cases return.
    std::cerr << kProgram << ": " << o.tekst << std::endl;
    return kBladUzycia;
}

}  // namespace taylor::explore
