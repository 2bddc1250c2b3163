// taylor-explore's command line: the table of its commands, the help texts
// made from it, the reading and checking of every argument, and the bound on
// what a call may write.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: a sweep's points are added up here too, to
// see that each addition moves, and must round as the sweep's own.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "console/StandardStreams.h"
#include "explore/Analiza.h"
#include "explore/Dziesietne.h"
#include "explore/Polecenia.h"
#include "explore/Widoczny.h"
#include "explore/WierszPolecen.h"
#include "explore/Wyjscie.h"

namespace taylor::explore {

namespace {

using tekst::kProgram;
// The help's lines stay within this many columns.
constexpr std::size_t kSzerokosc = 79;
// Where the help's descriptions of options begin.
constexpr std::size_t kKolumnaOpisu = 17;

constexpr const char* kKroki =
    "Steps: with n steps the sum S is the terms x^i/i! of degree 0 to n-1, then\n"
    "one correction term x^(n+1)/(n+1)! in place of the degree-n term: 0 steps\n"
    "give S = x, 1 step 1 + x^2/2, 4 steps 1 + x + x^2/2 + x^3/6 + x^5/120.\n"
    "From degree 171 on a term is 0, 171! being above every double.\n";

constexpr const char* kKrokiIFormy =
    "Steps: with n steps the program's sum S (--form program, the default) is the\n"
    "terms x^i/i! of degree 0 to n-1, then one correction term x^(n+1)/(n+1)! in\n"
    "place of the degree-n term: 0 steps give S = x, 1 step 1 + x^2/2. --form\n"
    "textbook takes the partial sum of degree n, the terms of degree 0 to n. A\n"
    "term is the rounded 1/i! times pow(x, i), as the program computes it.\n";

constexpr const char* kLiczby =
    "Numbers are decimal: an optional + or -, digits with at most one point, an\n"
    "optional exponent (0.5, -3, +2, .25, 1e-3); whole numbers (step counts, an\n"
    "integer point) are a sign and digits only. A negative number is always a\n"
    "value, never an option.\n";

// An option that takes a value.
struct Opcja {
    const char* nazwa;     // "--steps"
    const char* wartosc;   // what the help calls its value: "N"
    const char* opis;      // its meaning, range and default, for the help
    const char* domyslna;  // its value where it is not given; nullptr: it must be given
    bool wiele;            // may be given more than once
};

class Argumenty;

// What a command will do, once its arguments are checked.
struct Zadanie {
    long long linie;  // all its files together
    std::function<int()> uruchom;
};

struct Polecenie {
    const char* nazwa;
    const char* cel;              // one line of purpose, for both helps
    const char* pozycyjny;        // the positional argument's name, or nullptr
    const char* opisPozycyjnego;  // its meaning, for the help
    std::vector<Opcja> opcje;
    const char* opis;       // what it writes, paragraphs ending in "\n"
    const char* kroki;      // what its help says of the steps, or nullptr
    const char* przyklady;  // lines ending in "\n"
    Zadanie (*przygotuj)(const Argumenty&);
};

// A wrong argument: the message, without the program's name.
struct BladArgumentu {
    std::string tresc;
};

std::string cytat(const std::string& t) { return "\"" + widoczny(t) + "\""; }

[[noreturn]] void odrzuc(const std::string& argument, const std::string& wartosc,
                         const std::string& dlaczego) {
    throw BladArgumentu{argument + ": " + cytat(wartosc) + " " + dlaczego};
}

// The arguments of one command as given, options by their names.
class Argumenty {
public:
    explicit Argumenty(const Polecenie& p) : polecenie(p) {}

    // The value of an option given at most once, or its default.
    std::string operator[](const char* nazwa) const {
        const auto w = wartosci.find(nazwa);
        return w != wartosci.end() ? w->second.back() : std::string(opcja(nazwa).domyslna);
    }

    // Every value of an option in the order given; empty where not given.
    const std::vector<std::string>& wszystkie(const char* nazwa) const {
        static const std::vector<std::string> zadne;
        const auto w = wartosci.find(nazwa);
        return w != wartosci.end() ? w->second : zadne;
    }

    const std::string& pozycyjny() const { return pozycyjnyTekst; }

    const Polecenie& polecenie;
    std::map<std::string, std::vector<std::string>> wartosci;
    std::string pozycyjnyTekst;
    bool maPozycyjny = false;

private:
    const Opcja& opcja(const char* nazwa) const {
        const auto o =
            std::find_if(polecenie.opcje.begin(), polecenie.opcje.end(),
                         [nazwa](const Opcja& k) { return std::string(k.nazwa) == nazwa; });
        return *o;  // the commands ask only for their own options
    }
};

// A finite decimal number in the explorer's one syntax, with its exact value.
struct Liczba {
    double wartosc;
    Dziesietna dokladnie;
};

// Refuses a text outside the syntax (inf and nan too) and a number outside
// the range of double, subnormals being inside it; "-0" is -0.0.
Liczba liczbaDziesietna(const std::string& argument, const std::string& tekst) {
    const std::optional<Dziesietna> d = czytajDziesietna(tekst);
    if (!d) {
        odrzuc(argument, tekst, "is not a finite decimal number");
    }
    // The sign is read here: what follows it begins with a digit or a point,
    // which from_chars reads in the same syntax.
    const bool znak = tekst[0] == '+' || tekst[0] == '-';
    const char* koniec = tekst.data() + tekst.size();
    double wartosc = 0.0;
    const std::from_chars_result r =
        std::from_chars(tekst.data() + (znak ? 1 : 0), koniec, wartosc);
    if (r.ec == std::errc::result_out_of_range) {
        odrzuc(argument, tekst, "is outside the range of double");
    }
    if (r.ec != std::errc() || r.ptr != koniec) {
        odrzuc(argument, tekst, "is not a finite decimal number");
    }
    return {tekst[0] == '-' ? -wartosc : wartosc, *d};
}

// The double of liczbaDziesietna.
double liczba(const std::string& argument, const std::string& tekst) {
    return liczbaDziesietna(argument, tekst).wartosc;
}

// A whole number (an optional single sign, then decimal digits) from `od` to
// `doIlu`; `zakres` names that range in the message.
long long calkowita(const std::string& argument, const std::string& tekst, long long od,
                    long long doIlu, const char* zakres) {
    const bool znak = !tekst.empty() && (tekst[0] == '+' || tekst[0] == '-');
    const std::size_t cyfry = znak ? 1 : 0;
    if (tekst.size() == cyfry ||
        tekst.find_first_not_of("0123456789", cyfry) != std::string::npos) {
        odrzuc(argument, tekst, "is not a whole number");
    }
    // from_chars takes a minus but no plus.
    const char* poczatek = tekst.data() + (tekst[0] == '+' ? 1 : 0);
    long long wartosc = 0;
    const std::from_chars_result r =
        std::from_chars(poczatek, tekst.data() + tekst.size(), wartosc);
    if (r.ec != std::errc() || wartosc < od || wartosc > doIlu) {
        odrzuc(argument, tekst, std::string("is outside ") + zakres);
    }
    return wartosc;
}

// A step count, 0 to kNajwiecejKrokow; "+5" and "-0" are counts too.
int iloscKrokow(const std::string& argument, const std::string& tekst) {
    return static_cast<int>(
        calkowita(argument, tekst, 0, kNajwiecejKrokow, "the step counts 0 to 1000000"));
}

// The commands that work the error out exactly take at most this many steps.
constexpr int kNajwiecejKrokowDokladnie = 1000;
// Beyond it e^x is 0 or infinite in double, and its exact value no use.
constexpr double kNajdalszyPunktDokladnie = 745.0;

// program or textbook; any other word is refused.
Forma forma(const std::string& tekst) {
    if (tekst == "program") {
        return Forma::Programu;
    }
    if (tekst != "textbook") {
        odrzuc("--form", tekst, "is not a form; the forms are program and textbook");
    }
    return Forma::Podrecznikowa;
}

// A step count of the exact commands, 0 to kNajwiecejKrokowDokladnie.
int iloscKrokowDokladnie(const std::string& argument, const std::string& tekst) {
    return static_cast<int>(calkowita(argument, tekst, 0, kNajwiecejKrokowDokladnie,
                                      "the step counts 0 to 1000 of the exact commands"));
}

// Refuses x, read from `tekst`, beyond -745 to 745.
void wZakresieDokladnym(const std::string& argument, const std::string& tekst, double x) {
    if (x < -kNajdalszyPunktDokladnie || x > kNajdalszyPunktDokladnie) {
        odrzuc(argument, tekst, "is outside -745 to 745");
    }
}

// A point of the exact commands, -745 to 745.
double punktDokladnie(const std::string& argument, const std::string& tekst) {
    const double x = liczba(argument, tekst);
    wZakresieDokladnym(argument, tekst, x);
    return x;
}

// Step counts parted by commas, "1,2,4,8"; an empty one is refused.
std::vector<int> listaKrokow(const std::string& tekst) {
    std::vector<int> kroki;
    std::string::size_type poczatek = 0;
    for (;;) {
        const std::string::size_type przecinek = tekst.find(',', poczatek);
        kroki.push_back(iloscKrokow("--steps", tekst.substr(poczatek, przecinek - poczatek)));
        if (przecinek == std::string::npos) {
            return kroki;
        }
        poczatek = przecinek + 1;
    }
}

// The points of a sweep: --from, then each point plus --by, as many as fit
// up to --to, counted exactly on the numbers as written. Refuses an end
// beyond -745 to 745 for the exact commands, H <= 0, A above B (exactly,
// though both round to one double), more than kNajwiecejPunktow points, and
// an H that leaves a point where it is.
Punkty punktySweepu(const Argumenty& a, bool dokladnie = false) {
    const Liczba od = liczbaDziesietna("--from", a["--from"]);
    const Liczba doPunktu = liczbaDziesietna("--to", a["--to"]);
    if (dokladnie) {
        wZakresieDokladnym("--from", a["--from"], od.wartosc);
        wZakresieDokladnym("--to", a["--to"], doPunktu.wartosc);
    }
    const Liczba co = liczbaDziesietna("--by", a["--by"]);
    if (!(co.wartosc > 0.0)) {
        odrzuc("--by", a["--by"], "is not above 0");
    }
    if (porownaj(od.dokladnie, doPunktu.dokladnie) > 0) {
        odrzuc("--from", a["--from"], "is above --to " + widoczny(a["--to"]));
    }
    const long long ile =
        liczbaPunktow(od.dokladnie, doPunktu.dokladnie, co.dokladnie, kNajwiecejPunktow);
    if (ile > kNajwiecejPunktow) {
        odrzuc("--by", a["--by"], "makes more than 10000000 points");
    }
    // The points are reached by addition in double, which stops moving where
    // H is below half the spacing of doubles.
    double x = od.wartosc;
    for (long long k = 1; k < ile; ++k) {
        const double nastepny = x + co.wartosc;
        if (nastepny == x) {
            odrzuc("--by", a["--by"],
                   "does not move the point " + krotko(x) + " (x + H == x in double)");
        }
        x = nastepny;
    }
    return {od.wartosc, co.wartosc, ile};
}

// Lines of the trace of one evaluation with n steps.
long long linieSladu(int n) { return 3 + std::max(n - 1, 0); }

// The sweep; an empty --output is refused, any other name is tried as given.
Zadanie przygotujPrzebieg(const Argumenty& a) {
    Przebieg p{};
    p.iloscKrokow = iloscKrokow("--steps", a["--steps"]);
    p.punkty = punktySweepu(a);
    p.plik = a["--output"];
    if (p.plik.empty()) {
        odrzuc("--output", p.plik, "is not a file name");
    }
    return {p.punkty.ile * (linieSladu(p.iloscKrokow) + 1), [p] { return przebieg(p); }};
}

// One line, whatever X and the steps.
Zadanie przygotujWartosc(const Argumenty& a) {
    const double x = liczba("X", a.pozycyjny());
    const int n = iloscKrokow("--steps", a["--steps"]);
    const Forma f = forma(a["--form"]);
    return {1, [x, n, f] { return wartosc(x, n, f); }};
}

// The points of --at, each read by `punkt`, in the order given (a point
// given twice is two blocks); -1, -0.5, 0.5 and 1 where no --at is given.
std::vector<double> punktyAt(const Argumenty& a,
                             double (*punkt)(const std::string&, const std::string&)) {
    std::vector<double> punkty;
    for (const std::string& p : a.wszystkie("--at")) {
        punkty.push_back(punkt("--at", p));
    }
    if (punkty.empty()) {
        punkty = {-1.0, -0.5, 0.5, 1.0};
    }
    return punkty;
}

// The lines of a table of blocks: the header, n + 1 lines a point, two blank
// lines between the points.
long long linieBlokow(const std::vector<double>& punkty, int n) {
    const auto ile = static_cast<long long>(punkty.size());
    return 1 + ile * (n + 1LL) + 2 * (ile - 1);
}

// Any finite point.
Zadanie przygotujZbieznosc(const Argumenty& a) {
    const std::vector<double> punkty = punktyAt(a, liczba);
    const int n = iloscKrokow("--max-steps", a["--max-steps"]);
    const Forma f = forma(a["--form"]);
    return {linieBlokow(punkty, n), [punkty, n, f] { return zbieznosc(punkty, n, f); }};
}

// Each point within +-745.
Zadanie przygotujAnatomie(const Argumenty& a) {
    const std::vector<double> punkty = punktyAt(a, punktDokladnie);
    const int n = iloscKrokowDokladnie("--max-steps", a["--max-steps"]);
    const Forma f = forma(a["--form"]);
    return {linieBlokow(punkty, n), [punkty, n, f] { return anatomia(punkty, n, f); }};
}

// A header and one line a term: n + 1 terms in either form.
Zadanie przygotujWyrazy(const Argumenty& a) {
    const double x = liczba("X", a.pozycyjny());
    const int n = iloscKrokowDokladnie("--steps", a["--steps"]);
    const Forma f = forma(a["--form"]);
    return {n + 2LL, [x, n, f] { return wyrazy(x, n, f); }};
}

// T must be above 0; the points as the sweep's, within +-745.
Zadanie przygotujPotrzebne(const Argumenty& a) {
    const double T = liczba("--tolerance", a["--tolerance"]);
    if (!(T > 0.0)) {
        odrzuc("--tolerance", a["--tolerance"], "is not above 0");
    }
    const Punkty p = punktySweepu(a, /*dokladnie=*/true);
    const int n = iloscKrokowDokladnie("--max-steps", a["--max-steps"]);
    const Forma f = forma(a["--form"]);
    return {1 + p.ile, [p, T, n, f] { return potrzebne(p, T, n, f); }};
}

// The points as the sweep's; the step counts in the order given.
Zadanie przygotujKrzywe(const Argumenty& a) {
    const std::vector<int> kroki = listaKrokow(a["--steps"]);
    const Punkty p = punktySweepu(a);
    const Forma f = forma(a["--form"]);
    return {1 + p.ile, [p, kroki, f] { return krzywe(p, kroki, f); }};
}

// Takes nothing: its point and step count are fixed.
Zadanie przygotujSlad(const Argumenty&) {
    constexpr long long kLinie = 14;
    return {kLinie, [] { return sladPojedynczejPrecyzji(); }};
}

// Any int, INT_MIN and INT_MAX included.
Zadanie przygotujSume(const Argumenty& a) {
    const auto x = static_cast<int>(calkowita("X", a.pozycyjny(), INT_MIN, INT_MAX,
                                              "the range of int, -2147483648 to 2147483647"));
    constexpr long long kLinie = 3;
    return {kLinie, [x] { return sumaPojedynczejPrecyzji(x); }};
}

constexpr const char* kOpcjaKrokow = "the number of steps, 0 to 1000000 (default 4)";
constexpr const char* kOpcjaFormy = "the sum: program (the default) or textbook";
// The points of sweep and curves; needed bounds its ends and shares the increment.
constexpr const char* kOpcjaOd = "the first point (default -1)";
constexpr const char* kOpcjaDo = "the last point, A or above (default 1)";
constexpr const char* kOpcjaCo = "the increment, above 0 (default 0.1)";

// Every command, in the order the help lists them.
const std::vector<Polecenie>& polecenia() {
    static const std::vector<Polecenie> lista = {
        {"sweep",
         "taylor's traced sweep, with any steps, points and file",
         nullptr,
         nullptr,
         {{"--steps", "N", kOpcjaKrokow, "4", false},
          {"--from", "A", kOpcjaOd, "-1", false},
          {"--to", "B", kOpcjaDo, "1", false},
          {"--by", "H", kOpcjaCo, "0.1", false},
          {"--output", "FILE", "the results file, created or emptied (default filemoje.txt)",
           "filemoje.txt", false}},
         "The points are A, A + H, A + H + H, ..., each the previous one plus H in\n"
         "double arithmetic, floor((B - A) / H) + 1 of them, counted exactly on the\n"
         "numbers as written: -3 to 3 by 0.7 is 9 points, the last near 2.6. For each\n"
         "point taylor's trace goes to standard output (\"Badany punkt\", the point\n"
         "examined; \"Krok\", the sum after each step from step 1 on; \"Wynik\", the\n"
         "result, beside \"Wynik klasy math\", the maths library's exp(x); a line of\n"
         "underscores), and the record \"x S x exp(x)-S\" to FILE, each number with 6\n"
         "significant digits. With the defaults the bytes are taylor's, without its\n"
         "pause.\n"
         "\n"
         "Refused: more than 10000000 points, more than 1000000000 lines of output in\n"
         "all, and an H too small to move a point (x + H == x).\n",
         kKroki,
         "  taylor-explore sweep                             exactly what taylor writes\n"
         "  taylor-explore sweep --from -3 --to 3 --by 0.7   9 points, -3 to 2.6\n"
         "  taylor-explore sweep --steps 12 --output twelve.txt\n",
         przygotujPrzebieg},
        {"value",
         "the sum at one point, on one line",
         "X",
         "the point, a decimal number (negative too: value -0.5)",
         {{"--steps", "N", kOpcjaKrokow, "4", false},
          {"--form", "F", kOpcjaFormy, "program", false}},
         "Writes \"x n S exp(x)-S\": the point, the number of steps, the sum S and its\n"
         "error against the maths library's exp(x), each with 17 significant digits,\n"
         "so that each reads back to the very double.\n",
         kKrokiIFormy,
         "  taylor-explore value 0.5            0.5 4 1.6460937499999999 0.0026275...\n"
         "  taylor-explore value -1 --steps 30  the error down to rounding, -1.1e-16\n"
         "  taylor-explore value -.5\n",
         przygotujWartosc},
        {"convergence",
         "the error for 0 to N steps, at some points",
         nullptr,
         nullptr,
         {{"--at", "X", "a point; repeat it for more (default -1, -0.5, 0.5 and 1)", "", true},
          {"--max-steps", "N", "the largest number of steps, 0 to 1000000 (default 20)", "20",
           false},
          {"--form", "F", kOpcjaFormy, "program", false}},
         "For each point, one line \"x n S exp(x)-S ulp\" for each number of steps n\n"
         "from 0 to N: the line of \"value\", then the error in units in the last place\n"
         "of exp(x), with 6 significant digits. A first line \"# x n S exp(x)-S ulp\"\n"
         "names the columns, and two blank lines part the points, so that gnuplot\n"
         "reaches each with \"index\". Refused: more than 1000000000 lines.\n",
         kKrokiIFormy,
         "  taylor-explore convergence                  the four default points\n"
         "  taylor-explore convergence --at 2 --max-steps 30 >table.txt\n"
         "  taylor-explore convergence --at -5 --at 5\n",
         przygotujZbieznosc},
        {"anatomy",
         "where the error comes from: truncation and rounding",
         nullptr,
         nullptr,
         {{"--at", "X", "a point, -745 to 745; repeat it (default -1, -0.5, 0.5 and 1)", "", true},
          {"--max-steps", "N", "the largest number of steps, 0 to 1000 (default 20)", "20", false},
          {"--form", "F", kOpcjaFormy, "program", false}},
         "For each point and each number of steps n from 0 to N, the error of the sum\n"
         "split exactly into truncation and rounding, with a bound of each: one line\n"
         "\"x n S exact error relative truncation rounding truncation_bound\n"
         "rounding_bound largest\", after a first line \"# ...\" naming the columns.\n"
         "exact is e^x; error e^x-S; relative (e^x-S)/e^x; truncation e^x-P and\n"
         "rounding P-S, P being the same terms in exact arithmetic. The two bounds\n"
         "hold rigorously; rounding_bound says underflow or overflow where a product\n"
         "leaves double's normal range and no such bound holds. largest is the largest\n"
         "exact term. Every number is the double nearest to the exact value, with 17\n"
         "significant digits; the bounds are rounded up. Two blank lines part the\n"
         "points.\n",
         kKrokiIFormy,
         "  taylor-explore anatomy --at -20 --max-steps 100\n"
         "  taylor-explore anatomy --at 1 --max-steps 100 --form textbook\n",
         przygotujAnatomie},
        {"terms",
         "the terms of the sum at one point, one by one",
         "X",
         "the point, a decimal number",
         {{"--steps", "N", "the number of steps, 0 to 1000 (default 4)", "4", false},
          {"--form", "F", kOpcjaFormy, "program", false}},
         "A first line \"# i t S\", then for each term in the order the sum adds them\n"
         "\"i t S\": its degree, the term, and the sum after it, with 17 significant\n"
         "digits. For the program's sum the last term is the correction, of degree\n"
         "n+1.\n",
         kKrokiIFormy,
         "  taylor-explore terms -20 --steps 60\n"
         "  taylor-explore terms 1 --form textbook\n",
         przygotujWyrazy},
        {"needed",
         "the fewest steps that reach a relative error",
         nullptr,
         nullptr,
         {{"--tolerance", "T", "the relative error |e^x-S|/e^x allowed, above 0", nullptr, false},
          {"--from", "A", "the first point, -745 to 745 (default -1)", "-1", false},
          {"--to", "B", "the last point, A to 745 (default 1)", "1", false},
          {"--by", "H", kOpcjaCo, "0.1", false},
          {"--max-steps", "N", "the most steps tried, 0 to 1000 (default 1000)", "1000", false},
          {"--form", "F", kOpcjaFormy, "program", false}},
         "A first line \"# x n\", then for each point \"x n\", n the fewest steps whose\n"
         "exact relative error |e^x-S|/e^x is at most T (the double T reads as), or\n"
         "\"x none\" where no step count up to N reaches it. The points are those of\n"
         "sweep: A, A + H, ..., floor((B - A) / H) + 1 of them.\n",
         kKrokiIFormy,
         "  taylor-explore needed --tolerance 1e-12 --from -30 --to 30 --by 0.05\n"
         "  taylor-explore needed --tolerance 1e-15 --form textbook\n",
         przygotujPotrzebne},
        {"curves",
         "the sums for several step counts beside exp(x)",
         nullptr,
         nullptr,
         {{"--steps", "N,N,...", "step counts with commas, each 0 to 1000000 (default 1,2,4,8)",
           "1,2,4,8", false},
          {"--from", "A", kOpcjaOd, "-1", false},
          {"--to", "B", kOpcjaDo, "1", false},
          {"--by", "H", kOpcjaCo, "0.1", false},
          {"--form", "F", kOpcjaFormy, "program", false}},
         "A first line \"# x exp S_k1 S_k2 ...\" naming the columns, then for each\n"
         "point \"x exp(x) S_k1 S_k2 ...\", one sum for each step count in the order\n"
         "given, with 17 significant digits: a picture of the partial sums. The points\n"
         "are those of sweep: A, A + H, ..., floor((B - A) / H) + 1 of them.\n",
         kKrokiIFormy,
         "  taylor-explore curves --steps 1,2,4,8 --from -4 --to 4 --by 0.05\n"
         "  taylor-explore curves --steps 2,4 --form textbook\n",
         przygotujKrzywe},
        {"float-trace",
         "the 14-step single-precision run at 0.785, traced",
         nullptr,
         nullptr,
         {},
         "Sums the series at x = 0.785 in single precision (float): 14 steps, the terms\n"
         "of degree 0 to 13, and no correction term. Writes \"Badany punkt: 0\" (the\n"
         "expansion point 0, not x), then for each of the steps 1 to 13 the sum so far\n"
         "(\"wynik\") and i! (\"silnia\"): \"Krok: 1, wynik: 1.785, silnia: 1\", and so on\n"
         "up to 2.19241, e^0.785 in float's 6 digits.\n",
         nullptr,
         "  taylor-explore float-trace\n",
         przygotujSlad},
        {"float-sum",
         "the 14-step single-precision run at an integer point",
         "X",
         "the point, a whole number from -2147483648 to 2147483647",
         {},
         "Sums the series at the integer X in single precision (float): 14 steps, the\n"
         "terms of degree 0 to 13, and no correction term. Writes a line of\n"
         "underscores, \"Wynik dla: X wynosi: S\" (the result for X is S) and\n"
         "\"Maksymalna ilosc krokow: 13\" (the last step's index). From |X| = 5300 or\n"
         "so a term is above the largest float, and S is inf or nan.\n",
         nullptr,
         "  taylor-explore float-sum 1     e in float's 6 digits, 2.71828\n"
         "  taylor-explore float-sum -3    0.0497414, 14 terms short of e^-3, 0.0497871\n",
         przygotujSume},
    };
    return lista;
}

// The names of the commands, "sweep, value, ... and float-sum".
std::string nazwyPolecen() {
    std::string t;
    const std::vector<Polecenie>& p = polecenia();
    for (std::size_t k = 0; k < p.size(); ++k) {
        t += k == 0 ? "" : (k + 1 == p.size() ? " and " : ", ");
        t += p[k].nazwa;
    }
    return t;
}

// One line of a help's list: a left part too long for its column gets two
// spaces after it instead.
std::string wiersz(const std::string& lewa, const char* prawa) {
    std::string t = "  " + lewa;
    t += t.size() + 1 < kKolumnaOpisu ? std::string(kKolumnaOpisu - t.size(), ' ') : "  ";
    return t + prawa + "\n";
}

// The usage line of a command, wrapped below its first word's end.
std::string uzycie(const Polecenie& p) {
    const std::string poczatek = std::string("Usage: ") + kProgram + " " + p.nazwa;
    std::vector<std::string> czesci;
    if (p.pozycyjny != nullptr) {
        czesci.emplace_back(p.pozycyjny);
    }
    for (const Opcja& o : p.opcje) {
        const std::string czesc = std::string(o.nazwa) + " " + o.wartosc;
        czesci.push_back(o.domyslna == nullptr ? czesc
                                               : "[" + czesc + "]" + (o.wiele ? "..." : ""));
    }
    std::string t = poczatek;
    std::size_t dlugosc = t.size();
    for (const std::string& c : czesci) {
        if (dlugosc + 1 + c.size() > kSzerokosc) {
            t += "\n" + std::string(poczatek.size(), ' ');
            dlugosc = poczatek.size();
        }
        t += " " + c;
        dlugosc += 1 + c.size();
    }
    return t + "\n";
}

// A command's help; without a positional or options it has no paragraph on
// numbers, and the steps only where the command takes a step count.
std::string pomocPolecenia(const Polecenie& p) {
    std::string t = std::string(kProgram) + " " + p.nazwa + " - " + p.cel + "\n\n";
    t += uzycie(p) + "\n" + p.opis + "\n";
    if (p.pozycyjny != nullptr) {
        t += "Arguments:\n" + wiersz(p.pozycyjny, p.opisPozycyjnego) + "\n";
    }
    t += "Options:\n";
    for (const Opcja& o : p.opcje) {
        t += wiersz(std::string(o.nazwa) + " " + o.wartosc, o.opis);
    }
    t += wiersz("-h, --help", "print this help and exit") + "\n";
    if (p.kroki != nullptr) {
        t += std::string(p.kroki) + "\n";
    }
    if (p.pozycyjny != nullptr || !p.opcje.empty()) {
        t += std::string(kLiczby) + "\n";
    }
    return t + "Examples:\n" + p.przyklady;
}

// The help of taylor-explore itself.
std::string pomocOgolna() {
    std::string t = std::string(kProgram) +
                    " - the Taylor series of e^x about 0 that taylor tabulates,\n"
                    "for any point, range and number of steps, beside the maths library's exp(x)\n"
                    "\n"
                    "Usage: taylor-explore COMMAND [ARGUMENTS]\n"
                    "       taylor-explore --help | --version\n"
                    "\n"
                    "Commands:\n";
    for (const Polecenie& p : polecenia()) {
        t += wiersz(p.nazwa, p.cel);
    }
    t += "\n";
    t += kKroki;
    t += "The commands with a form option can take the textbook form instead, the\n"
         "partial sum of degree n: the terms of degree 0 to n.\n\n";
    t += kLiczby;
    t += "\n"
         "Examples:\n"
         "  taylor-explore sweep                     exactly what taylor writes\n"
         "  taylor-explore value 0.5 --steps 10      one sum, with 17 digits\n"
         "  taylor-explore convergence --at 2        a table of the error, for gnuplot\n"
         "\n"
         "Run \"taylor-explore COMMAND --help\" for a command's options and examples.\n";
    return t;
}

// nullptr for a name that is no command.
const Polecenie* znajdz(const std::string& nazwa) {
    for (const Polecenie& p : polecenia()) {
        if (nazwa == p.nazwa) {
            return &p;
        }
    }
    return nullptr;
}

// nullptr for a name that is none of the command's options ("--help" is not
// in the table).
const Opcja* opcjaPolecenia(const Polecenie& p, const std::string& nazwa) {
    for (const Opcja& o : p.opcje) {
        if (nazwa == o.nazwa) {
            return &o;
        }
    }
    return nullptr;
}

// Whether `slowo` is one of the command's options (so not an option's value).
bool jestOpcja(const Polecenie& p, const std::string& slowo) {
    if (slowo == "-h" || slowo == "--help" || slowo == "--") {
        return true;
    }
    return slowo.rfind("--", 0) == 0 &&
           opcjaPolecenia(p, slowo.substr(0, slowo.find('='))) != nullptr;
}

// A text for standard output.
Odczyt doWypisania(std::string t, const char* coTo) {
    Odczyt o;
    o.rodzaj = Odczyt::Rodzaj::Tekst;
    o.tekst = std::move(t);
    o.coTo = coTo;
    return o;
}

// The words after the command's name; a word "-h" or "--help" (not an
// option's value, not after "--") gives the help, whatever follows.
// Throws BladArgumentu.
Odczyt czytajPolecenie(const Polecenie& p, int argc, const char* const* argv) {
    Argumenty a(p);
    bool poOpcjach = false;  // after "--" every word is a value
    for (int i = 2; i < argc; ++i) {
        const std::string slowo = argv[i];
        if (!poOpcjach && (slowo == "-h" || slowo == "--help")) {
            return doWypisania(pomocPolecenia(p), "the help");
        }
        if (!poOpcjach && slowo == "--") {
            poOpcjach = true;
            continue;
        }
        if (!poOpcjach && slowo.rfind("--", 0) == 0) {
            const std::size_t rowna = slowo.find('=');
            const std::string nazwa = slowo.substr(0, rowna);
            const Opcja* o = opcjaPolecenia(p, nazwa);
            if (o == nullptr) {
                throw BladArgumentu{"unknown option " + cytat(nazwa)};
            }
            std::string w;
            if (rowna != std::string::npos) {
                w = slowo.substr(rowna + 1);
            } else if (i + 1 < argc && !jestOpcja(p, argv[i + 1])) {
                w = argv[++i];
            } else {
                throw BladArgumentu{nazwa + " is missing its value " + o->wartosc};
            }
            std::vector<std::string>& dane = a.wartosci[o->nazwa];
            if (!dane.empty() && !o->wiele) {
                throw BladArgumentu{nazwa + " is given more than once"};
            }
            dane.push_back(std::move(w));
            continue;
        }
        // Any other word is a value: "-0.5" is a number, never an option.
        if (p.pozycyjny == nullptr || a.maPozycyjny) {
            throw BladArgumentu{"unexpected argument " + cytat(slowo)};
        }
        a.pozycyjnyTekst = slowo;
        a.maPozycyjny = true;
    }
    if (p.pozycyjny != nullptr && !a.maPozycyjny) {
        throw BladArgumentu{std::string(p.pozycyjny) + " is missing"};
    }
    for (const Opcja& o : p.opcje) {
        if (o.domyslna == nullptr && a.wartosci.count(o.nazwa) == 0) {
            throw BladArgumentu{std::string(o.nazwa) + " is required"};
        }
    }

    Zadanie z = p.przygotuj(a);
    if (z.linie > kNajwiecejLinii) {
        throw BladArgumentu{std::string(p.nazwa) + " would write " + std::to_string(z.linie) +
                            " lines, more than the bound of 1000000000"};
    }
    Odczyt o;
    o.rodzaj = Odczyt::Rodzaj::Uruchom;
    o.linie = z.linie;
    o.uruchom = std::move(z.uruchom);
    return o;
}

}  // namespace

Odczyt przeczytaj(int argc, const char* const* argv) {
    const Polecenie* polecenie = nullptr;
    try {
        if (argc < 2) {
            throw BladArgumentu{"a command is required: " + nazwyPolecen()};
        }
        const std::string pierwszy = argv[1];
        if (pierwszy == "--help" || pierwszy == "-h" || pierwszy == "--version") {
            if (argc > 2) {
                throw BladArgumentu{"unexpected argument " + cytat(argv[2]) + " after " + pierwszy};
            }
            return pierwszy == "--version"
                       ? doWypisania(std::string(kProgram) + " " TAYLOR_VERSION "\n", "the version")
                       : doWypisania(pomocOgolna(), "the help");
        }
        // "-5" is a value, as everywhere, so not a command either.
        if (pierwszy.rfind("--", 0) == 0) {
            throw BladArgumentu{"unknown option " + cytat(pierwszy) +
                                "; the options before a command are --help and --version"};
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
            return o.uruchom();
        case Odczyt::Rodzaj::Tekst: {
            Wyjscie wyjscie(stdout, "cannot write " + o.coTo + ": ");
            wyjscie.tekst(o.tekst.data(), o.tekst.size());
            wyjscie.oproznij();
            return zglosBledy(kProgram, {&wyjscie.blad()});
        }
        case Odczyt::Rodzaj::Blad:
            break;
    }
    std::cerr << kProgram << ": " << o.tekst << std::endl;
    return kBladUzycia;
}

}  // namespace taylor::explore
