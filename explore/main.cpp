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

struct Argumenty {
    std::string kroki = "4";
    std::string od = "-1";
    std::string doPunktu = "1";
    std::string co = "0.1";
    std::string plik = "filemoje.txt";
    std::string x;
    std::vector<std::string> punkty;
    std::string maksKrokow = "20";
};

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

    CLI::App* convergence =
        app.add_subcommand("convergence",
                           "The lines of 'value' for 0 to N steps at each point, and the error in "
                           "units in the last place of exp(x): one block a point, for gnuplot");
    convergence->add_option("--at", a.punkty, "A point; repeat for more (default -1 -0.5 0.5 1)")
        ->type_name("X");
    convergence->add_option("--max-steps", a.maksKrokow, "The largest step count (default 20)")
        ->type_name("N");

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
                     "float-trace and float-sum"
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
            return taylor::explore::wartosc(liczba("X", a.x), iloscKrokow("--steps", a.kroki));
        }
        if (convergence->parsed()) {
            std::vector<double> punkty;
            for (const std::string& p : a.punkty) {
                punkty.push_back(liczba("--at", p));
            }
            if (punkty.empty()) {
                punkty = {-1.0, -0.5, 0.5, 1.0};
            }
            return taylor::explore::zbieznosc(punkty, iloscKrokow("--max-steps", a.maksKrokow));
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
