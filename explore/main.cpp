// taylor-explore: the evaluator of the taylor program from the command line,
// for any range, increment, step count and results file, and for the
// evaluations the program itself never calls.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "console/StandardStreams.h"
#include "explore/Analiza.h"
#include "explore/Polecenia.h"

namespace {

constexpr int kBladUzycia = 2;  // the usual status of a usage error
constexpr int kNajwiecejKrokow = 1000000;
constexpr long long kNajwiecejPunktow = 10000000;
// A bound the increments reach but for rounding still counts.
constexpr double kTolerancjaKonca = 1e-9;

// A wrong argument: what `argument` holds, and what is wrong with it.
struct BladArgumentu {
    std::string tresc;
};

[[noreturn]] void odrzuc(const std::string& argument, const std::string& wartosc,
                         const std::string& dlaczego) {
    throw BladArgumentu{argument + ": \"" + wartosc + "\" " + dlaczego};
}

// A finite decimal number, the whole text of it.
double liczba(const std::string& argument, const std::string& tekst) {
    const char* poczatek = tekst.data();
    const char* koniec = tekst.data() + tekst.size();
    if (poczatek != koniec && *poczatek == '+') {
        ++poczatek;
    }
    double wartosc = 0.0;
    const std::from_chars_result r = std::from_chars(poczatek, koniec, wartosc);
    if (tekst.empty() || r.ec == std::errc::invalid_argument || r.ptr != koniec ||
        (r.ec == std::errc() && !std::isfinite(wartosc))) {
        odrzuc(argument, tekst, "is not a finite decimal number");
    }
    if (r.ec == std::errc::result_out_of_range) {
        odrzuc(argument, tekst, "is outside the range of double");
    }
    return wartosc;
}

// A whole decimal number from `od` to `doIlu`.
long long calkowita(const std::string& argument, const std::string& tekst, long long od,
                    long long doIlu, const char* zakres) {
    const char* koniec = tekst.data() + tekst.size();
    long long wartosc = 0;
    const std::from_chars_result r = std::from_chars(tekst.data(), koniec, wartosc);
    if (tekst.empty() || r.ec == std::errc::invalid_argument || r.ptr != koniec) {
        odrzuc(argument, tekst, "is not a whole number");
    }
    if (r.ec == std::errc::result_out_of_range || wartosc < od || wartosc > doIlu) {
        odrzuc(argument, tekst, std::string("is outside ") + zakres);
    }
    return wartosc;
}

int iloscKrokow(const std::string& argument, const std::string& tekst) {
    return static_cast<int>(
        calkowita(argument, tekst, 0, kNajwiecejKrokow, "the step counts 0 to 1000000"));
}

// How many points from `od` to `doPunktu` by `co`: floor((B - A)/H + 1e-9) + 1.
long long liczbaPunktow(double od, double doPunktu, double co, const std::string& tekstCo) {
    const double odstepy = std::floor((doPunktu - od) / co + kTolerancjaKonca);
    if (!(odstepy < static_cast<double>(kNajwiecejPunktow))) {
        odrzuc("--by", tekstCo, "makes more than 10000000 points");
    }
    return static_cast<long long>(odstepy) + 1;
}

// The commands that work the error out exactly take at most this many steps.
constexpr int kNajwiecejKrokowDokladnie = 1000;
// Beyond it e^x is 0 or infinite in double, and its exact value no use.
constexpr double kNajdalszyPunktDokladnie = 745.0;

taylor::explore::Forma forma(const std::string& tekst) {
    if (tekst == "program") {
        return taylor::explore::Forma::Programu;
    }
    if (tekst != "textbook") {
        odrzuc("--form", tekst, "is not a form; the forms are program and textbook");
    }
    return taylor::explore::Forma::Podrecznikowa;
}

int iloscKrokowDokladnie(const std::string& argument, const std::string& tekst) {
    return static_cast<int>(calkowita(argument, tekst, 0, kNajwiecejKrokowDokladnie,
                                      "the step counts 0 to 1000 of the exact commands"));
}

double punktDokladnie(const std::string& argument, const std::string& tekst) {
    const double x = liczba(argument, tekst);
    if (x < -kNajdalszyPunktDokladnie || x > kNajdalszyPunktDokladnie) {
        odrzuc(argument, tekst, "is outside -745 to 745");
    }
    return x;
}

struct Argumenty {
    std::string kroki = "4";
    std::string od = "-1";
    std::string doPunktu = "1";
    std::string co = "0.1";
    std::string plik = "filemoje.txt";
    std::string x;
    std::vector<std::string> punkty;
    std::string maksKrokow = "20";
    std::string forma = "program";
    std::string tolerancja;
    std::string maksKrokowPotrzebnych = "1000";
    std::string krokiKrzywych = "1,2,4,8";
};

// The points of --from, --to and --by, as the sweep makes them; `punkt`
// checks each end.
taylor::explore::Punkty punkty(const Argumenty& a,
                               double (*punkt)(const std::string&, const std::string&)) {
    taylor::explore::Punkty p{};
    p.od = punkt("--from", a.od);
    const double doPunktu = punkt("--to", a.doPunktu);
    p.co = liczba("--by", a.co);
    if (!(p.co > 0.0)) {
        odrzuc("--by", a.co, "is not above 0");
    }
    if (p.od > doPunktu) {
        odrzuc("--from", a.od, "is above --to " + a.doPunktu);
    }
    p.ile = liczbaPunktow(p.od, doPunktu, p.co, a.co);
    return p;
}

// Step counts parted by commas, "1,2,4,8".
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

}  // namespace

namespace {

int uruchom(int argc, char** argv) {
    // Before any file is opened: see the header.
    if (!taylor::przygotujStandardoweStrumienie()) {
        std::cerr << "taylor-explore: cannot open the null device for a closed standard stream"
                  << std::endl;
        return EXIT_FAILURE;
    }

    CLI::App app{"The Taylor series of e^x about 0, beside exp(x), from the command line."};
    app.name("taylor-explore");
    app.set_version_flag("--version", "taylor-explore " TAYLOR_VERSION);
    app.require_subcommand(1);

    Argumenty a;
    CLI::App* sweep = app.add_subcommand(
        "sweep",
        "The traced sweep of taylor: the trace on standard output, a record a point "
        "in the results file; the points FROM, then each previous point plus BY, up to "
        "TO");
    sweep->add_option("--steps", a.kroki, "Steps of the series (default 4)")->type_name("N");
    sweep->add_option("--from", a.od, "The first point (default -1)")->type_name("A");
    sweep->add_option("--to", a.doPunktu, "The last point (default 1)")->type_name("B");
    sweep->add_option("--by", a.co, "The increment, above 0 (default 0.1)")->type_name("H");
    sweep->add_option("--output", a.plik, "The results file (default filemoje.txt)")
        ->type_name("FILE");

    CLI::App* value = app.add_subcommand(
        "value", "One line 'x n S exp(x)-S' for the series at X, with 17 significant digits");
    value->add_option("X", a.x, "The point")->required()->type_name("X");
    value->add_option("--steps", a.kroki, "Steps of the series (default 4)")->type_name("N");
    value->add_option("--form", a.forma, "program (default) or textbook: which sum")
        ->type_name("F");

    CLI::App* convergence =
        app.add_subcommand("convergence",
                           "The lines of 'value' for 0 to N steps at each point, and the error in "
                           "units in the last place of exp(x): one block a point, for gnuplot");
    convergence->add_option("--at", a.punkty, "A point; repeat for more (default -1 -0.5 0.5 1)")
        ->type_name("X");
    convergence->add_option("--max-steps", a.maksKrokow, "The largest step count (default 20)")
        ->type_name("N");
    convergence->add_option("--form", a.forma, "program (default) or textbook: which sum")
        ->type_name("F");

    // What every command that takes --form says of the two sums.
    const std::string oFormach =
        "Steps: the program's sum with N steps (--form program, the default) adds the\n"
        "terms of degree 0 to N-1, then the correction term x^(N+1)/(N+1)!: 0 steps give\n"
        "S = x, 1 step 1 + x^2/2. --form textbook takes the partial sum of degree N, the\n"
        "terms of degree 0 to N. A term is the rounded 1/i! times pow(x, i), as the\n"
        "program computes it.\n";
    CLI::App* anatomy = app.add_subcommand(
        "anatomy",
        "Where the error comes from: for each point and 0 to N steps, the error split "
        "exactly into truncation and rounding, with a bound of each");
    anatomy->add_option("--at", a.punkty,
                        "A point from -745 to 745; repeat for more (default -1 -0.5 0.5 1)")
        ->type_name("X");
    anatomy->add_option("--max-steps", a.maksKrokow,
                        "The largest step count, at most 1000 (default 20)")
        ->type_name("N");
    anatomy->add_option("--form", a.forma, "program (default) or textbook: which sum")
        ->type_name("F");
    anatomy->footer(
        "Columns: x n S exact error relative truncation rounding truncation_bound\n"
        "rounding_bound largest. exact is e^x; error e^x-S; relative (e^x-S)/e^x;\n"
        "truncation e^x-P and rounding P-S, P being the same terms in exact arithmetic;\n"
        "the two bounds hold rigorously (rounding_bound says underflow or overflow where\n"
        "a product leaves double's normal range and no such bound holds); largest is the\n"
        "largest exact term. Every number is the double nearest to the exact value, with\n"
        "17 significant digits; the bounds are rounded up. One block a point, two blank\n"
        "lines between blocks.\n" +
        oFormach +
        "Examples:\n"
        "  taylor-explore anatomy --at -20 --max-steps 100\n"
        "  taylor-explore anatomy --at 1 --max-steps 100 --form textbook");

    CLI::App* terms = app.add_subcommand(
        "terms", "The terms of the sum at X one by one: 'i t S', the degree, the term, the sum "
                 "after it, in the order they are added");
    terms->add_option("X", a.x, "The point")->required()->type_name("X");
    terms->add_option("--steps", a.kroki, "Steps of the series, at most 1000 (default 4)")
        ->type_name("N");
    terms->add_option("--form", a.forma, "program (default) or textbook: which sum")
        ->type_name("F");
    terms->footer(oFormach +
                  "Examples:\n"
                  "  taylor-explore terms -20 --steps 60\n"
                  "  taylor-explore terms 1 --form textbook");

    CLI::App* needed = app.add_subcommand(
        "needed", "For each point, the fewest steps whose exact relative error "
                  "|e^x-S|/e^x is at most T: lines 'x n', or 'x none' if no count up to N does");
    needed->add_option("--tolerance", a.tolerancja, "T, the relative error, above 0")
        ->required()
        ->type_name("T");
    needed->add_option("--from", a.od, "The first point, from -745 to 745 (default -1)")
        ->type_name("A");
    needed->add_option("--to", a.doPunktu, "The last point, up to 745 (default 1)")
        ->type_name("B");
    needed->add_option("--by", a.co, "The increment, above 0 (default 0.1)")->type_name("H");
    needed->add_option("--max-steps", a.maksKrokowPotrzebnych,
                       "The most steps tried, at most 1000 (default 1000)")
        ->type_name("N");
    needed->add_option("--form", a.forma, "program (default) or textbook: which sum")
        ->type_name("F");
    needed->footer("The points are A, then each previous point plus H, up to B, as in sweep.\n"
                   "The relative error is exact, and compared with T as the double T reads as.\n" +
                   oFormach +
                   "Examples:\n"
                   "  taylor-explore needed --tolerance 1e-12 --from -30 --to 30 --by 0.05\n"
                   "  taylor-explore needed --tolerance 1e-15 --form textbook");

    CLI::App* curves = app.add_subcommand(
        "curves", "The sums for several step counts beside exp(x), point by point: lines "
                  "'x exp(x) S_k1 S_k2 ...', for a picture of the partial sums");
    curves->add_option("--steps", a.krokiKrzywych,
                       "Step counts parted by commas, each 0 to 1000000 (default 1,2,4,8)")
        ->type_name("N,N,...");
    curves->add_option("--from", a.od, "The first point (default -1)")->type_name("A");
    curves->add_option("--to", a.doPunktu, "The last point (default 1)")->type_name("B");
    curves->add_option("--by", a.co, "The increment, above 0 (default 0.1)")->type_name("H");
    curves->add_option("--form", a.forma, "program (default) or textbook: which sum")
        ->type_name("F");
    curves->footer("The points are A, then each previous point plus H, up to B, as in sweep.\n" +
                   oFormach +
                   "Examples:\n"
                   "  taylor-explore curves --steps 1,2,4,8 --from -4 --to 4 --by 0.05\n"
                   "  taylor-explore curves --steps 2,4 --form textbook");

    app.add_subcommand("float-trace",
                       "The 14-step single-precision run at 0.785, traced step by step");
    CLI::App* floatSum =
        app.add_subcommand("float-sum", "The 14-step single-precision run at the integer X");
    floatSum->add_option("X", a.x, "The point, an integer")->required()->type_name("X");

    // Set last, so that the commands' own help does not repeat it.
    app.footer("Run 'taylor-explore COMMAND --help' for the options of a command.");

    // CLI11 would call a stray word a missing command.
    const std::vector<CLI::App*> polecenia = app.get_subcommands({});
    const auto znane = [&polecenia](const std::string& slowo) {
        return std::any_of(polecenia.begin(), polecenia.end(),
                           [&slowo](const CLI::App* p) { return p->get_name() == slowo; });
    };
    if (argc > 1 && argv[1][0] != '-' && !znane(argv[1])) {
        std::cerr << "taylor-explore: \"" << argv[1]
                  << "\" is not a command; the commands are sweep, value, convergence, "
                     "anatomy, terms, needed, curves, float-trace and float-sum"
                  << std::endl;
        return kBladUzycia;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(e);  // --help or --version, on standard output
        }
        std::cerr << "taylor-explore: " << e.what() << "; see taylor-explore --help" << std::endl;
        return kBladUzycia;
    }

    try {
        if (sweep->parsed()) {
            taylor::explore::Przebieg p;
            p.iloscKrokow = iloscKrokow("--steps", a.kroki);
            p.od = liczba("--from", a.od);
            const double doPunktu = liczba("--to", a.doPunktu);
            p.co = liczba("--by", a.co);
            if (!(p.co > 0.0)) {
                odrzuc("--by", a.co, "is not above 0");
            }
            if (p.od > doPunktu) {
                odrzuc("--from", a.od, "is above --to " + a.doPunktu);
            }
            p.punkty = liczbaPunktow(p.od, doPunktu, p.co, a.co);
            p.plik = a.plik;
            if (p.plik.empty()) {
                odrzuc("--output", a.plik, "is not a file name");
            }
            return taylor::explore::przebieg(p);
        }
        if (value->parsed()) {
            const double x = liczba("X", a.x);
            const int n = iloscKrokow("--steps", a.kroki);
            if (forma(a.forma) == taylor::explore::Forma::Podrecznikowa) {
                return taylor::explore::wartoscPodrecznikowa(x, n);
            }
            return taylor::explore::wartosc(x, n);
        }
        if (convergence->parsed()) {
            std::vector<double> punkty;
            for (const std::string& p : a.punkty) {
                punkty.push_back(liczba("--at", p));
            }
            if (punkty.empty()) {
                punkty = {-1.0, -0.5, 0.5, 1.0};
            }
            const int maks = iloscKrokow("--max-steps", a.maksKrokow);
            if (forma(a.forma) == taylor::explore::Forma::Podrecznikowa) {
                return taylor::explore::zbieznoscPodrecznikowa(punkty, maks);
            }
            return taylor::explore::zbieznosc(punkty, maks);
        }
        if (anatomy->parsed()) {
            std::vector<double> punktyAnatomii;
            for (const std::string& p : a.punkty) {
                punktyAnatomii.push_back(punktDokladnie("--at", p));
            }
            if (punktyAnatomii.empty()) {
                punktyAnatomii = {-1.0, -0.5, 0.5, 1.0};
            }
            const int maks = iloscKrokowDokladnie("--max-steps", a.maksKrokow);
            return taylor::explore::anatomia(punktyAnatomii, maks, forma(a.forma));
        }
        if (terms->parsed()) {
            const double x = liczba("X", a.x);
            const int n = iloscKrokowDokladnie("--steps", a.kroki);
            return taylor::explore::wyrazy(x, n, forma(a.forma));
        }
        if (needed->parsed()) {
            const double T = liczba("--tolerance", a.tolerancja);
            if (!(T > 0.0)) {
                odrzuc("--tolerance", a.tolerancja, "is not above 0");
            }
            const taylor::explore::Punkty p = punkty(a, punktDokladnie);
            const int maks = iloscKrokowDokladnie("--max-steps", a.maksKrokowPotrzebnych);
            return taylor::explore::potrzebne(p, T, maks, forma(a.forma));
        }
        if (curves->parsed()) {
            const std::vector<int> kroki = listaKrokow(a.krokiKrzywych);
            const taylor::explore::Punkty p = punkty(a, liczba);
            return taylor::explore::krzywe(p, kroki, forma(a.forma));
        }
        if (floatSum->parsed()) {
            return taylor::explore::sumaPojedynczejPrecyzji(static_cast<int>(calkowita(
                "X", a.x, INT_MIN, INT_MAX, "the range of int, -2147483648 to 2147483647")));
        }
        return taylor::explore::sladPojedynczejPrecyzji();
    } catch (const BladArgumentu& b) {
        std::cerr << "taylor-explore: " << b.tresc << std::endl;
        return kBladUzycia;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return uruchom(argc, argv);
    } catch (const std::exception& e) {
        // Out of memory, say: nothing the arguments could have prevented.
        std::cerr << "taylor-explore: " << e.what() << std::endl;
        return EXIT_FAILURE;
    }
}
