// The helps and usage lines, made from the table.
#include "explore/Pomoc.h"

#include <vector>

#include "explore/Analiza.h"
#include "explore/Budzet.h"
#include "explore/Program.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

namespace {

// The help's lines stay within this many columns.
constexpr std::size_t kSzerokosc = 79;
// Where the help's descriptions of options begin.
constexpr std::size_t kKolumnaOpisu = 17;

// This text goes into the general help as it stands, without zawin or zLimitami, so its line
// breaks are set by hand and must keep within kSzerokosc.
constexpr const char* kKroki =
    "Steps: with n steps the sum S is the terms x^i/i! of degree 0 to n-1, then\n"
    "one correction term x^(n+1)/(n+1)! in place of the degree-n term: 0 steps\n"
    "give S = x, 1 step 1 + x^2/2, 4 steps 1 + x + x^2/2 + x^3/6 + x^5/120.\n"
    "From degree 171 on a term is 0, 171! being above every double. A term is the\n"
    "rounded 1/i! times pow(x, i), as the program computes it.\n"
    "\n"
    "The trace of sweep has a line \"Krok i\" with the sum after the term of\n"
    "degree i, for i from 1 to n-1. The term of degree 0 gets no line, and the\n"
    "correction shows only in \"Wynik\": so 4 steps print 3 \"Krok\" lines.\n";

// Also broken into lines by hand. Only the general help prints it; the help of a command points
// there instead.
constexpr const char* kLiczby =
    "Numbers are decimal: an optional + or -, digits with at most one point, an\n"
    "optional exponent (0.5, -3, +2, .25, 1e-3); whole numbers (step counts, an\n"
    "integer point) are a sign and digits only. A negative number is always a\n"
    "value, never an option.\n";

// The description with its limits written in: "{punkty}", "{bajty}",
// "{wiersze}", "{proby}", "{ostatnia}".
std::string zLimitami(std::string t) {
    // The numbers come from the constants themselves, so a changed limit reaches the help without
    // an edit to the descriptions. A new placeholder needs a row here, or it is printed with its
    // braces.
    const std::pair<const char*, std::string> limity[] = {
        {"{punkty}", slowo(kNajwiecejPunktow)},
        {"{bajty}", slowoBajtow(kNajwiecejBajtow)},
        {"{wiersze}", slowo(kNajwiecejWierszyDokladnych)},
        {"{proby}", slowo(kNajwiecejProb)},
        {"{ostatnia}", slowo(kOstatniaZmiana)}};
    for (const auto& [znak, wartosc] : limity) {
        // Each search starts again from the beginning, so repeated placeholders are all replaced.
        // A value must not contain its own placeholder, or the loop would not end.
        for (std::size_t k; (k = t.find(znak)) != std::string::npos;) {
            t.replace(k, std::string(znak).size(), wartosc);
        }
    }
    return t;
}

// One entry of a help's list: a left part too long for its column gets two
// spaces after it instead; words past kSzerokosc go on below, in the column.
std::string wiersz(const std::string& lewa, const std::string& prawa) {
    std::string t = "  " + lewa;
    // At least two spaces part the columns. "-h, --help" makes t 12 long, so 5 spaces bring it to
    // 17; with t at 16 the test fails, two spaces follow and the description begins one column
    // late, at 18.
    t += t.size() + 1 < kKolumnaOpisu ? std::string(kKolumnaOpisu - t.size(), ' ') : "  ";
    std::size_t dlugosc = t.size();
    bool pierwsze = true;
    std::size_t poczatek = 0;
    // With <= an empty description still makes one pass, with an empty word, and then ends, as
    // poczatek becomes 1.
    while (poczatek <= prawa.size()) {
        std::size_t koniec = prawa.find(' ', poczatek);
        if (koniec == std::string::npos) {
            koniec = prawa.size();
        }
        const std::string slowoOpisu = prawa.substr(poczatek, koniec - poczatek);
        // The space before the word counts too: at length 70 a word of 8 fills the line to 79 and
        // stays, one of 9 goes below. The first word never moves, so the left part is not left
        // alone on its line. Lengths are in bytes, which equal columns for ASCII text.
        if (!pierwsze && dlugosc + 1 + slowoOpisu.size() > kSzerokosc) {
            t += "\n" + std::string(kKolumnaOpisu, ' ');
            dlugosc = kKolumnaOpisu;
        } else if (!pierwsze) {
            t += " ";
            ++dlugosc;
        }
        t += slowoOpisu;
        dlugosc += slowoOpisu.size();
        pierwsze = false;
        poczatek = koniec + 1;
    }
    return t + "\n";
}

// The usage line of a command, wrapped below its first word's end.
std::string uzycie(const Polecenie& p) {
    const std::string poczatek = std::string("Usage: ") + kProgram + " " + p.nazwa;
    std::vector<std::string> czesci;
    if (p.pozycyjny != nullptr) {
        czesci.emplace_back(p.pozycyjny->nazwa);
    }
    for (const Wiersz& o : p.opcje) {
        // The option and its value form one part, so a line break cannot come between them. An
        // optional one shows as "[--name VALUE]", with "..." after it when it may be repeated.
        const std::string czesc = std::string(o.nazwa) + " " + o.wartosc;
        czesci.push_back(o.wymagana ? czesc : "[" + czesc + "]" + (o.wiele ? "..." : ""));
    }
    std::string t = poczatek;
    std::size_t dlugosc = t.size();
    for (const std::string& c : czesci) {
        if (dlugosc + 1 + c.size() > kSzerokosc) {
            // The indent is as long as the opening words, and the space added below still follows,
            // so the parts on later lines line up under the first one.
            t += "\n" + std::string(poczatek.size(), ' ');
            dlugosc = poczatek.size();
        }
        t += " " + c;
        dlugosc += 1 + c.size();
    }
    return t + "\n";
}

// The words as lines within kSzerokosc columns, each ending in "\n".
std::string zawin(const std::string& zdanie) {
    std::string t;
    std::string linia;
    std::size_t poczatek = 0;
    while (poczatek < zdanie.size()) {
        std::size_t koniec = zdanie.find(' ', poczatek);
        if (koniec == std::string::npos) {
            koniec = zdanie.size();
        }
        const std::string slowoZdania = zdanie.substr(poczatek, koniec - poczatek);
        // The test for an empty line keeps a word longer than kSzerokosc from leaving a blank line
        // before it; such a word stands whole on a line that is too long.
        if (!linia.empty() && linia.size() + 1 + slowoZdania.size() > kSzerokosc) {
            t += linia + "\n";
            linia.clear();
        }
        linia += (linia.empty() ? "" : " ") + slowoZdania;
        poczatek = koniec + 1;
    }
    // The last line is still in linia when the loop ends, so it is added here; an empty sentence
    // gives just a newline.
    return t + linia + "\n";
}

}  // namespace

std::string nazwyPolecen() {
    std::string t;
    const std::vector<Polecenie>& p = polecenia();
    for (std::size_t k = 0; k < p.size(); ++k) {
        // The separator depends on the place: three names give "a, b and c", two give "a and b",
        // one stands alone.
        t += k == 0 ? "" : (k + 1 == p.size() ? " and " : ", ");
        t += p[k].nazwa;
    }
    return t;
}

std::string pomocPolecenia(const Polecenie& p) {
    std::string t = std::string(kProgram) + " " + p.nazwa + " - " + p.cel + "\n\n";
    if (!p.dostepne) {
        // A command that is not available must have its reason set: the pointer may be null in
        // other rows, and joining a null pointer to a string is undefined.
        t += zawin(std::string("Not in this build: ") + p.niedostepne + ".") + "\n";
    }
    t += uzycie(p) + "\n" + zLimitami(p.opis) + "\n";
    if (p.pozycyjny != nullptr) {
        t += "Arguments:\n" + wiersz(p.pozycyjny->nazwa, pomocWiersza(*p.pozycyjny)) + "\n";
    }
    t += "Options:\n";
    for (const Wiersz& o : p.opcje) {
        t += wiersz(std::string(o.nazwa) + " " + o.wartosc, pomocWiersza(o));
    }
    // This option is not taken from the table but added for each command, so the list under
    // "Options:" is never empty.
    t += wiersz("-h, --help", "print this help and exit") + "\n";
    t += std::string("Examples:\n") + p.przyklady;
    // A command without steps, argument or options takes no numbers, so it gets no pointer to the
    // general help.
    if (p.kroki || p.pozycyjny != nullptr || !p.opcje.empty()) {
        t += std::string("\nRun \"") + kProgram + " --help\" for " +
             (p.kroki ? "what the steps are and " : "") + "how to write numbers.\n";
    }
    return t;
}

std::string pomocOgolna() {
    std::string t = std::string(kProgram) +
                    " - the Taylor series of e^x about 0 that taylor tabulates,\n"
                    "for any point, range and number of steps, beside the maths library's exp(x)\n"
                    "\n"
                    "Usage: taylor-explore COMMAND [ARGUMENTS]\n"
                    "       taylor-explore --help | --version | --describe\n"
                    "\n"
                    "Commands:\n";
    // Pointers into the table itself, which is why the loop below takes each command by reference:
    // the address of a copy would be dangling by the time the names are joined.
    std::vector<const Polecenie*> brak;
    for (const Polecenie& p : polecenia()) {
        if (p.dostepne) {
            t += wiersz(p.nazwa, p.cel);
        } else {
            brak.push_back(&p);
        }
    }
    if (!brak.empty()) {
        std::string nazwy;
        for (std::size_t k = 0; k < brak.size(); ++k) {
            nazwy += k == 0 ? "" : (k + 1 == brak.size() ? " and " : ", ");
            nazwy += brak[k]->nazwa;
        }
        // One reason, that of the first command, is printed for all of them, so the commands
        // missing from a build must share it.
        t += "\n" + zawin("Not in this build: " + nazwy + ", as " + brak[0]->niedostepne + ".");
    }
    t += "\n";
    t += kKroki;
    t += "\n"
         "The commands with a form option can take the textbook form instead, the\n"
         "partial sum of degree n: the terms of degree 0 to n.\n\n";
    t += kLiczby;
    t += "\n"
         "Examples:\n"
         "  taylor-explore sweep                     exactly what taylor writes\n"
         "  taylor-explore value 0.5 --steps 10      one sum, with 17 digits\n"
         "  taylor-explore convergence --at 2        a table of the error, for gnuplot\n"
         "\n"
         "Run \"taylor-explore COMMAND --help\" for a command's options and examples.\n"
         "\"taylor-explore --describe\" prints the commands and options as JSON.\n";
    return t;
}

}  // namespace taylor::explore
