// taylor-explore's command line read as the program reads it, without
// running the commands: the limits at their exact values, the point counts,
// the number syntax, the messages and the help.
#include <gtest/gtest.h>

#include <initializer_list>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "explore/Analiza.h"
#include "explore/Dziesietne.h"
#include "explore/Tabela.h"
#include "explore/Uchwyty.h"
#include "explore/Widoczny.h"
#include "explore/WierszPolecen.h"
#include "explore/Zakresy.h"

namespace {

using taylor::explore::Odczyt;
using Rodzaj = taylor::explore::Odczyt::Rodzaj;

Odczyt czytaj(const std::vector<const char*>& argumenty) {
    std::vector<const char*> argv = {"taylor-explore"};
    argv.insert(argv.end(), argumenty.begin(), argumenty.end());
    return taylor::explore::przeczytaj(static_cast<int>(argv.size()), argv.data());
}

std::string opis(const Odczyt& o) {
    return o.rodzaj == Rodzaj::Uruchom ? "a command of " + std::to_string(o.linie) + " lines"
                                       : o.tekst;
}

// A call accepted, with the lines it will write (the sweep: 3 + max(n - 1, 0)
// trace lines and one record a point), or refused with a message.
struct Granica {
    std::vector<const char*> argumenty;
    long long linie;   // 0 for a call refused
    const char* blad;  // what the message begins with, for a call refused
};

// The call as typed (a long list of --at shown by its length).
void PrintTo(const Granica& g, std::ostream* os) {
    *os << "taylor-explore";
    for (std::size_t k = 0; k < g.argumenty.size() && k < 12; ++k) {
        *os << " " << g.argumenty[k];
    }
    if (g.argumenty.size() > 12) {
        *os << " ... (" << g.argumenty.size() << " arguments)";
    }
}

class Granice : public testing::TestWithParam<Granica> {};

// Whether the build has the command (one without the exact reference
// lacks some).
bool wBudowie(const char* polecenie) {
    const taylor::explore::Polecenie* p = taylor::explore::znajdz(polecenie);
    return p == nullptr || p->dostepne;
}

TEST_P(Granice, AtExactValues) {
    const Granica& g = GetParam();
    if (!wBudowie(g.argumenty[0])) {
        GTEST_SKIP() << g.argumenty[0] << " is not in this build";
    }
    const Odczyt o = czytaj(g.argumenty);
    if (g.linie > 0) {
        ASSERT_EQ(o.rodzaj, Rodzaj::Uruchom) << opis(o);
        EXPECT_EQ(o.linie, g.linie);
    } else {
        ASSERT_EQ(o.rodzaj, Rodzaj::Blad) << opis(o);
        EXPECT_EQ(o.tekst.rfind(g.blad, 0), 0u) << o.tekst;
    }
}

// 1000 --at points, the first `ile` of them given, then --max-steps 1000000.
std::vector<const char*> punktyZbieznosci(std::size_t ile) {
    std::vector<const char*> a = {"convergence", "--max-steps", "1000000"};
    for (std::size_t k = 0; k < ile; ++k) {
        a.push_back("--at");
        a.push_back("0.5");
    }
    return a;
}

// convergence at 98 points with 1000000 steps, the first point written with
// `cyfry` digits ("0.5000..."), so that the call line takes what the rows
// leave of the bound on bytes.
std::vector<const char*> dlugiPunkt(std::size_t cyfry) {
    static std::list<std::string> teksty;
    teksty.push_back("0.5" + std::string(cyfry - 2, '0'));
    std::vector<const char*> a = {"convergence", "--max-steps", "1000000", "--at",
                                  teksty.back().c_str()};
    for (int k = 1; k < 98; ++k) {
        a.push_back("--at");
        a.push_back("0.5");
    }
    return a;
}

// anatomy at `ile` points with the most steps.
std::vector<const char*> punktyAnatomii(std::size_t ile) {
    std::vector<const char*> a = {"anatomy", "--max-steps", "1000"};
    for (std::size_t k = 0; k < ile; ++k) {
        a.push_back("--at");
        a.push_back("0.5");
    }
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Granice,
    testing::Values(
        Granica{{"sweep"}, 21 * 7LL, nullptr},
        Granica{{"sweep", "--steps", "1000000", "--from", "0", "--to", "0"}, 1000003, nullptr},
        Granica{{"sweep", "--steps", "1000001", "--from", "0", "--to", "0"},
                0,
                "--steps: \"1000001\" is outside the step counts 0 to 1000000"},
        Granica{{"sweep", "--steps", "0", "--from", "0", "--to", "9999999", "--by", "1"},
                10000000LL * 4,
                nullptr},
        Granica{{"sweep", "--from", "0", "--to", "10000000", "--by", "1"},
                0,
                "--by: \"1\" makes more than 10000000 points"},
        Granica{
            {"sweep", "--from", "0", "--to", "0.9999999", "--by", "1e-7"}, 10000000LL * 7, nullptr},
        // The bound of 10 GB, a sweep's line being at most 57 bytes: 1000
        // points of 175435 steps (3 + 175434 trace lines and a record each)
        // may write 9999966000 bytes; one step more passes it.
        Granica{{"sweep", "--steps", "175435", "--from", "1", "--to", "1000", "--by", "1"},
                175438000,
                nullptr},
        Granica{{"sweep", "--steps", "175436", "--from", "1", "--to", "1000", "--by", "1"},
                0,
                "sweep could write 175439000 lines of up to 57 bytes, more than the 10 GB a "
                "call may write"},
        // The call (988 bytes at 98 points: "# taylor-explore convergence", 98
        // " --at 0.5", " --max-steps 1000000 --form program --method forward
        // --type double --center 0" and the line's end), a header, 98 blocks
        // of 1000001 rows of at most 102 bytes, two blank lines between.
        Granica{punktyZbieznosci(98), 2 + 98 * 1000001LL + 2 * 97LL, nullptr},
        Granica{punktyZbieznosci(99), 0,
                "convergence could write a first line of 998 bytes and 99000296 more lines of "
                "up to 102 bytes, more than the 10 GB"},
        // The rows of 98 points take 98000293 * 102 = 9996029886 bytes; a call
        // line of "# taylor-explore convergence --at X", 97 " --at 0.5", the
        // other options as above and its end (987 bytes besides X) takes the
        // rest when X has 3969127 digits.
        Granica{dlugiPunkt(3969127), 2 + 98 * 1000001LL + 2 * 97LL, nullptr},
        Granica{dlugiPunkt(3969128), 0,
                "convergence could write a first line of 3970115 bytes and 98000293 more lines "
                "of up to 102 bytes, more than the 10 GB a call may write"},
        Granica{{"convergence"}, 2 + 4 * 21 + 2 * 3LL, nullptr},
        Granica{{"value", "0.5", "--steps", "1000000"}, 1, nullptr},
        Granica{{"value", "0.5", "--steps", "99999999999999999999"},
                0,
                "--steps: \"99999999999999999999\" is outside the step counts"},
        Granica{{"float-sum", "-2147483648"}, 3, nullptr},
        Granica{{"float-sum", "2147483647"}, 3, nullptr},
        Granica{{"float-sum", "-2147483649"}, 0, "X: \"-2147483649\" is outside the range of int"},
        Granica{{"float-trace"}, 14, nullptr},
        // The exact commands: the call and a header, then n + 1 terms, or a
        // line a point.
        Granica{{"terms", "1", "--steps", "1000"}, 1003, nullptr},
        Granica{{"terms", "1", "--steps", "1001"},
                0,
                "--steps: \"1001\" is outside the step counts 0 to 1000"},
        Granica{{"curves", "--from", "0", "--to", "9999999", "--by", "1"}, 10000002, nullptr},
        Granica{{"needed", "--tolerance", "1e-9", "--from", "-1", "--to", "-0.99999999991", "--by",
                 "1e-11"},
                2 + 10,
                nullptr},
        Granica{{"needed", "--tolerance", "1e-9", "--to", "745.1"},
                0,
                "--to: \"745.1\" is outside -745 to 745"},
        Granica{{"needed"}, 0, "--tolerance is required"},
        Granica{{"anatomy", "--at", "-745", "--max-steps", "1000"}, 1003, nullptr},
        // The exact commands' own bounds on their work: 10^7 exact rows,
        // 4 * 10^8 step counts tried.
        Granica{punktyAnatomii(9990), 2 + 9990 * 1001LL + 2 * 9989LL, nullptr},
        Granica{punktyAnatomii(9991), 0,
                "anatomy would take 10000991 exact rows, more than the 10000000 a call may take"},
        Granica{{"needed", "--tolerance", "1e-9", "--from", "-1", "--to", "0.9999998", "--by",
                 "2e-7", "--max-steps", "39"},
                2 + 10000000,
                nullptr},
        Granica{{"needed", "--tolerance", "1e-9", "--from", "-1", "--to", "0.9999998", "--by",
                 "2e-7", "--max-steps", "40"},
                0,
                "needed would take 410000000 step counts tried, more than the 400000000 a call "
                "may take"},
        Granica{{"sweep", "--output="}, 0, "--output: \"\" is not a file name"},
        // A value written out with "=" is the user's, even one like an option.
        Granica{{"sweep", "--output=--steps"}, 21 * 7LL, nullptr},
        Granica{{"sweep", "--output", "--steps", "3"}, 0, "--output is missing its value FILE"},
        Granica{{"sweep", "--output", "-h"}, 0, "--output is missing its value FILE"},
        Granica{{"sweep", "--output", "--bogus"}, 21 * 7LL, nullptr},
        // After "--" every word is a value.
        Granica{{"value", "--steps", "2", "--", "-1"}, 1, nullptr},
        Granica{{"sweep", "--from", "1e16", "--to", "10000000000000004", "--by", "0.5"},
                0,
                "--by: \"0.5\" does not move the point 1e+16"},
        // Only the last addition fails to move: 2^53 + 1 rounds to 2^53.
        Granica{{"sweep", "--from", "9007199254740991", "--to", "9007199254740993", "--by", "1"},
                0,
                "--by: \"1\" does not move the point 9007199254740992"},
        Granica{{"sweep", "--from", "9007199254740991", "--to", "9007199254740992", "--by", "1"},
                2 * 7LL,
                nullptr},
        // After "--", "--help" is a value like any other.
        Granica{{"value", "--", "--help"}, 0, "X: \"--help\" is not a finite decimal number"},
        Granica{{"sweep", "--", "--help"}, 0, "unexpected argument \"--help\""},
        Granica{{"value", "--help=1", "0.5"}, 0, "--help takes no value"},
        // The last addition is never made, so it need not move.
        Granica{{"sweep", "--from", "1e16", "--to", "1e16", "--by", "0.5"}, 7, nullptr}));

// floor((TO - FROM) / BY) + 1 on the decimals as written, against a table
// worked out with Python's exact fractions (golden/explore/expected.py).
struct LiczbaPunktow {
    const char* od;
    const char* doPunktu;
    const char* co;
    long long ile;
};

TEST(PointCount, ExactOnDecimalsAsWritten) {
    const LiczbaPunktow tabela[] = {
#include "tests/golden/explore/point-counts.inc"
    };
    for (const LiczbaPunktow& p : tabela) {
        const auto od = taylor::explore::czytajDziesietna(p.od);
        const auto doPunktu = taylor::explore::czytajDziesietna(p.doPunktu);
        const auto co = taylor::explore::czytajDziesietna(p.co);
        ASSERT_TRUE(od && doPunktu && co) << p.od << " " << p.doPunktu << " " << p.co;
        EXPECT_EQ(taylor::explore::liczbaPunktow(*od, *doPunktu, *co, 10000000), p.ile)
            << p.od << " to " << p.doPunktu << " by " << p.co;
        // Past a limit, the count says only that.
        EXPECT_EQ(taylor::explore::liczbaPunktow(*od, *doPunktu, *co, p.ile - 1), p.ile)
            << p.od << " to " << p.doPunktu << " by " << p.co;
    }
}

// One syntax for every number: an optional single sign, then the number.
struct Skladnia {
    const char* tekst;
    bool liczba;     // a decimal number
    bool calkowita;  // a whole number too
};

TEST(NumberSyntax, OneRuleForEveryNumber) {
    const Skladnia tabela[] = {
        {"5", true, true},     {"+5", true, true},      {"-5", true, true},
        {"-0", true, true},    {"007", true, true},     {".5", true, false},
        {"-.5", true, false},  {"5.", true, false},     {"+1e-3", true, false},
        {"1E+2", true, false}, {"+-1", false, false},   {"-+1", false, false},
        {"--1", false, false}, {"+", false, false},     {"-", false, false},
        {"", false, false},    {".", false, false},     {"1e", false, false},
        {"e5", false, false},  {"1.2.3", false, false}, {"0x10", false, false},
        {"inf", false, false}, {"-nan", false, false},  {" 1", false, false},
        {"1 ", false, false},  {"1e+-2", false, false}, {"1,5", false, false},
    };
    for (const Skladnia& s : tabela) {
        const Odczyt wartosc = czytaj({"value", s.tekst});
        EXPECT_EQ(wartosc.rodzaj == Rodzaj::Uruchom, s.liczba) << s.tekst << ": " << opis(wartosc);
        EXPECT_EQ(taylor::explore::czytajDziesietna(s.tekst).has_value(), s.liczba) << s.tekst;
        const Odczyt kroki = czytaj({"value", "1", "--steps", s.tekst});
        // A negative step count is a whole number, but outside the counts.
        const bool krokiPrzyjete =
            s.calkowita && (s.tekst[0] != '-' || std::string(s.tekst) == "-0");
        EXPECT_EQ(kroki.rodzaj == Rodzaj::Uruchom, krokiPrzyjete) << s.tekst << ": " << opis(kroki);
        if (!krokiPrzyjete && kroki.rodzaj == Rodzaj::Blad && s.calkowita) {
            EXPECT_NE(kroki.tekst.find("outside"), std::string::npos) << kroki.tekst;
        }
    }
    // The digits and exponent as written: -0.0250e2 is -25 * 10^-1.
    const auto d = taylor::explore::czytajDziesietna("-0.0250e2");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->ujemna);
    EXPECT_EQ(d->cyfry, "25");
    EXPECT_EQ(d->wykladnik, -1);
}

TEST(Messages, AreOneLineOfPlainText) {
    struct Przypadek {
        std::string tekst;
        std::string widoczny;
    };
    const Przypadek tabela[] = {
        {"1\n", "1\\n"},
        {"\x1b]0;T\a", "\\x1b]0;T\\x07"},
        {"a\tb\rc", "a\\tb\\rc"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"del\x7f", "del\\x7f"},
        {"\"q\" \\", "\\\"q\\\" \\\\"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // C1 control CSI, in UTF-8
        {"\x9b"
         "31m",
         "\\x9b31m"},  // the same, as one byte
        // The bidi controls and the line separators, as their code points.
        {"a\xe2\x80\xae"
         "b",
         "a\\u202eb"},
        {"\xe2\x80\xaa\xe2\x80\xad", "\\u202a\\u202d"},
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
        {"1\xe2\x80\xa8"
         "2\xe2\x80\xa9",
         "1\\u20282\\u2029"},
        {"\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},  // their neighbours stay
        {"\xc3\xb3\xc5\xbc \xe2\x82\xac \xf0\x9f\x98\x80",
         "\xc3\xb3\xc5\xbc \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc3", "\\xc3"},                    // cut short
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
    };
    for (const Przypadek& p : tabela) {
        EXPECT_EQ(taylor::explore::widoczny(p.tekst), p.widoczny);
    }
    // Every argument echoed in a message goes through it.
    for (const Odczyt& o : {czytaj({"value", "1\n"}), czytaj({"sweep", "--bogus\n"}),
                            czytaj({"swep\n"}), czytaj({"--x\n"}), czytaj({"value", "1", "2\n"}),
                            czytaj({"sweep", "--from", "2\n", "--to", "1"}),
                            czytaj({"sweep", "--from", "2", "--to", "1\x1b"})}) {
        ASSERT_EQ(o.rodzaj, Rodzaj::Blad);
        EXPECT_EQ(o.tekst.find_first_of("\n\x1b"), std::string::npos) << o.tekst;
    }
}

// The line of a command's help that points to the general one.
constexpr const char* kKroki =
    "\nRun \"taylor-explore --help\" for what the steps are and how to write numbers.\n";

// Each help says what the command is for, shows every option with its value
// and default, the steps where the command has them, and examples.
TEST(Help, NamesEveryOptionWithExamples) {
    const struct {
        const char* polecenie;
        std::vector<const char*> zawiera;
    } tabela[] = {
        {"sweep",
         {"Usage: taylor-explore sweep [--steps N] [--from A] [--to B] [--by H]", "[--output FILE]",
          "--steps N", "(default 4)", "--from A", "(default -1)", "--to B", "(default 1)", "--by H",
          "(default 0.1)", "--output FILE", "(default filemoje.txt)", kKroki}},
        {"value",
         {"Usage: taylor-explore value X [--steps N] [--form F]", "  X  ", "--steps N", kKroki}},
        {"convergence",
         {"Usage: taylor-explore convergence [--at X]... [--max-steps N] [--form F]", "--at X",
          "(default -1, -0.5, 0.5 and 1)", "--max-steps N", "(default 20)", kKroki}},
        {"anatomy",
         {"Usage: taylor-explore anatomy [--at X]... [--max-steps N] [--form F]", "(default 20)",
          "--form F", "textbook", kKroki}},
        {"terms", {"Usage: taylor-explore terms X [--steps N] [--form F]", "(default 4)", kKroki}},
        {"needed",
         {"Usage: taylor-explore needed --tolerance T [--from A] [--to B] [--by H]",
          "[--max-steps N] [--form F]", "--tolerance T", "(default 1000)", kKroki}},
        {"curves",
         {"Usage: taylor-explore curves [--steps N,N,...] [--from A] [--to B] [--by H]",
          "(default 1,2,4,8)", "--form F", kKroki}},
        {"compare",
         {"Usage: taylor-explore compare [--steps N] [--from A] [--to B] [--by H]",
          "[--methods M,M,...]", "(default 20)", "by commas: forward, backward, recurrence,",
          "reciprocal and reduced (default all, in", kKroki}},
        {"float-trace", {"Usage: taylor-explore float-trace\n", "0.785", "14 steps"}},
        {"float-sum",
         {"Usage: taylor-explore float-sum X\n", "14 steps", "-2147483648",
          "\nRun \"taylor-explore --help\" for how to write numbers.\n"}},
    };
    const Odczyt ogolna = czytaj({"--help"});
    ASSERT_EQ(ogolna.rodzaj, Rodzaj::Tekst);
    // The steps and the numbers are told once, there.
    for (const char* z :
         {"Steps: with n steps", "so 4 steps print 3 \"Krok\" lines", "Numbers are decimal"}) {
        EXPECT_NE(ogolna.tekst.find(z), std::string::npos) << z;
    }
    EXPECT_NE(ogolna.tekst.find("taylor-explore COMMAND --help"), std::string::npos);
    for (const auto& p : tabela) {
        // A command the build lacks is named on the line that says so.
        const std::size_t brak = ogolna.tekst.find("\nNot in this build: ");
        EXPECT_NE(wBudowie(p.polecenie) ? ogolna.tekst.find(std::string("\n  ") + p.polecenie + " ")
                                        : ogolna.tekst.find(std::string(" ") + p.polecenie, brak),
                  std::string::npos)
            << p.polecenie;
        for (const char* slowo : {"--help", "-h"}) {
            const Odczyt o = czytaj({p.polecenie, slowo});
            ASSERT_EQ(o.rodzaj, Rodzaj::Tekst) << p.polecenie << ": " << opis(o);
            EXPECT_EQ(o.tekst.rfind(std::string("taylor-explore ") + p.polecenie + " - ", 0), 0u);
            for (const char* z : p.zawiera) {
                EXPECT_NE(o.tekst.find(z), std::string::npos) << p.polecenie << ": " << z;
            }
            EXPECT_NE(o.tekst.find("\nExamples:\n  taylor-explore "), std::string::npos);
            EXPECT_EQ(o.tekst.find("REQUIRED"), std::string::npos);
            EXPECT_EQ(o.tekst.find("Steps:"), std::string::npos);
            EXPECT_EQ(o.tekst.find("Numbers are decimal"), std::string::npos);
            std::size_t poczatek = 0;
            for (std::size_t koniec; (koniec = o.tekst.find('\n', poczatek)) != std::string::npos;
                 poczatek = koniec + 1) {
                EXPECT_LE(koniec - poczatek, 79u) << o.tekst.substr(poczatek, koniec - poczatek);
            }
        }
    }
}

// Every row of the table is in its command's help and in --describe, with
// the same sentence, and neither has a row the table lacks.
TEST(Table, EveryRowInHelpAndDescription) {
    const Odczyt opis = czytaj({"--describe"});
    ASSERT_EQ(opis.rodzaj, Rodzaj::Tekst);
    for (const taylor::explore::Polecenie& p : taylor::explore::polecenia()) {
        const Odczyt pomoc = czytaj({p.nazwa, "--help"});
        ASSERT_EQ(pomoc.rodzaj, Rodzaj::Tekst) << p.nazwa;
        const std::size_t od = opis.tekst.find(std::string("      \"name\": \"") + p.nazwa + "\"");
        ASSERT_NE(od, std::string::npos) << p.nazwa;
        const std::size_t doKonca = opis.tekst.find("\n    }", od);
        const std::string czesc = opis.tekst.substr(od, doKonca - od);
        // A description too long for its line goes on below, in its column.
        std::string rozwiniety = pomoc.tekst;
        const std::string dalej = "\n" + std::string(17, ' ');
        for (std::size_t k; (k = rozwiniety.find(dalej)) != std::string::npos;) {
            rozwiniety.replace(k, dalej.size(), " ");
        }
        for (const taylor::explore::Wiersz& w : p.opcje) {
            const std::string zdanie = taylor::explore::pomocWiersza(w);
            EXPECT_NE(pomoc.tekst.find(std::string("  ") + w.nazwa + " " + w.wartosc),
                      std::string::npos)
                << p.nazwa << " " << w.nazwa;
            EXPECT_NE(rozwiniety.find(zdanie + "\n"), std::string::npos) << zdanie;
            EXPECT_NE(czesc.find("\"help\": \"" + zdanie + "\""), std::string::npos) << zdanie;
        }
        // The other way: as many options in each as rows (and --help in the help).
        std::size_t wPomocy = 0;
        for (std::size_t k = pomoc.tekst.find("\nOptions:\n"); k != std::string::npos;
             k = pomoc.tekst.find("\n  -", k + 1)) {
            ++wPomocy;
        }
        EXPECT_EQ(wPomocy, p.opcje.size() + 2) << p.nazwa;  // "Options:" and "-h, --help"
        std::size_t wOpisie = 0;
        for (std::size_t k = czesc.find("          \"name\": "); k != std::string::npos;
             k = czesc.find("          \"name\": ", k + 1)) {
            ++wOpisie;
        }
        EXPECT_EQ(wOpisie, p.opcje.size()) << p.nazwa;
    }
}

// The ranges the help and the messages give are the named constants.
TEST(Table, RangesComeFromTheConstants) {
    namespace e = taylor::explore;
    const std::string kroki = std::to_string(e::kNajwiecejKrokow);
    const std::string dokladnie = std::to_string(e::kNajwiecejKrokowDokladnie);
    const std::string punkt = e::krotko(e::kNajdalszyPunktDokladnie);
    const struct {
        std::vector<const char*> argumenty;
        std::string zawiera;
    } tabela[] = {
        {{"sweep", "--help"}, "the number of steps, 0 to " + kroki + " (default 4)"},
        {{"sweep", "--help"}, "more than " + std::to_string(e::kNajwiecejPunktow) + " points"},
        {{"sweep", "--help"}, "more than " + e::slowoBajtow(e::kNajwiecejBajtow) + " of output"},
        {{"anatomy", "--help"},
         "more than " + std::to_string(e::kNajwiecejWierszyDokladnych) + " rows"},
        {{"needed", "--help"}, "more than\n" + std::to_string(e::kNajwiecejProb) + " step counts"},
        {{"anatomy", "--help"}, "a point, -" + punkt + " to " + punkt + "; repeat it"},
        {{"anatomy", "--help"}, "the largest number of steps, 0 to " + dokladnie + " (default 20)"},
        {{"curves", "--help"}, "each 0 to " + kroki + " (default 1,2,4,8)"},
        {{"--describe"}, "\"max\": " + kroki + ","},
        {{"value", "1", "--steps", "-1"}, "outside the step counts 0 to " + kroki + ";"},
        {{"terms", "1", "--steps", "-1"},
         "outside the step counts 0 to " + dokladnie + " of the exact"},
        {{"needed", "--tolerance", "1", "--to", "800"}, "outside -" + punkt + " to " + punkt + ";"},
    };
    for (const auto& t : tabela) {
        if (!wBudowie(t.argumenty[0])) {
            continue;
        }
        const Odczyt o = czytaj(t.argumenty);
        EXPECT_NE(o.tekst.find(t.zawiera), std::string::npos) << t.zawiera << "\n" << o.tekst;
    }
}

// The kind of row that a handle's type is read from.
template <class P>
taylor::explore::Rodzaj rodzaj(taylor::explore::Uchwyt<P, int>) {
    return taylor::explore::Rodzaj::Calkowita;
}
template <class P>
taylor::explore::Rodzaj rodzaj(taylor::explore::Uchwyt<P, double>) {
    return taylor::explore::Rodzaj::Rzeczywista;
}
template <class P>
taylor::explore::Rodzaj rodzaj(taylor::explore::Uchwyt<P, taylor::explore::Liczba>) {
    return taylor::explore::Rodzaj::Rzeczywista;
}
template <class P>
taylor::explore::Rodzaj rodzaj(taylor::explore::Uchwyt<P, taylor::Forma>) {
    return taylor::explore::Rodzaj::Wybor;
}
template <class P>
taylor::explore::Rodzaj rodzaj(taylor::explore::Uchwyt<P, std::vector<int>>) {
    return taylor::explore::Rodzaj::ListaCalkowitych;
}
template <class P>
taylor::explore::Rodzaj rodzaj(taylor::explore::Uchwyt<P, std::string>) {
    return taylor::explore::Rodzaj::Plik;
}

// Each handle names the row it stands for: its name, and a kind its type
// reads.
TEST(Table, HandlesMatchTheirRows) {
    namespace e = taylor::explore;
    namespace o = taylor::explore::opcje;
    const auto wiersz = [](const char* polecenie, std::size_t indeks) -> const e::Wiersz& {
        const e::Polecenie* p = e::znajdz(polecenie);
        return indeks == e::kPozycyjny ? *p->pozycyjny : p->opcje.at(indeks);
    };
    const struct {
        const char* polecenie;
        std::size_t indeks;
        const char* nazwa;
        e::Rodzaj rodzaj;
    } tabela[] = {
        {"sweep", o::Sweep::kroki.indeks, "--steps", rodzaj(o::Sweep::kroki)},
        {"sweep", o::Sweep::od.indeks, "--from", rodzaj(o::Sweep::od)},
        {"sweep", o::Sweep::doPunktu.indeks, "--to", rodzaj(o::Sweep::doPunktu)},
        {"sweep", o::Sweep::co.indeks, "--by", rodzaj(o::Sweep::co)},
        {"sweep", o::Sweep::plik.indeks, "--output", rodzaj(o::Sweep::plik)},
        {"value", o::Value::x.indeks, "X", rodzaj(o::Value::x)},
        {"value", o::Value::kroki.indeks, "--steps", rodzaj(o::Value::kroki)},
        {"value", o::Value::forma.indeks, "--form", rodzaj(o::Value::forma)},
        {"convergence", o::Convergence::at.indeks, "--at", rodzaj(o::Convergence::at)},
        {"convergence", o::Convergence::maksKrokow.indeks, "--max-steps",
         rodzaj(o::Convergence::maksKrokow)},
        {"convergence", o::Convergence::forma.indeks, "--form", rodzaj(o::Convergence::forma)},
        {"anatomy", o::Anatomy::at.indeks, "--at", rodzaj(o::Anatomy::at)},
        {"anatomy", o::Anatomy::maksKrokow.indeks, "--max-steps", rodzaj(o::Anatomy::maksKrokow)},
        {"anatomy", o::Anatomy::forma.indeks, "--form", rodzaj(o::Anatomy::forma)},
        {"terms", o::Terms::x.indeks, "X", rodzaj(o::Terms::x)},
        {"terms", o::Terms::kroki.indeks, "--steps", rodzaj(o::Terms::kroki)},
        {"terms", o::Terms::forma.indeks, "--form", rodzaj(o::Terms::forma)},
        {"needed", o::Needed::tolerancja.indeks, "--tolerance", rodzaj(o::Needed::tolerancja)},
        {"needed", o::Needed::od.indeks, "--from", rodzaj(o::Needed::od)},
        {"needed", o::Needed::doPunktu.indeks, "--to", rodzaj(o::Needed::doPunktu)},
        {"needed", o::Needed::co.indeks, "--by", rodzaj(o::Needed::co)},
        {"needed", o::Needed::maksKrokow.indeks, "--max-steps", rodzaj(o::Needed::maksKrokow)},
        {"needed", o::Needed::forma.indeks, "--form", rodzaj(o::Needed::forma)},
        {"curves", o::Curves::kroki.indeks, "--steps", rodzaj(o::Curves::kroki)},
        {"curves", o::Curves::od.indeks, "--from", rodzaj(o::Curves::od)},
        {"curves", o::Curves::doPunktu.indeks, "--to", rodzaj(o::Curves::doPunktu)},
        {"curves", o::Curves::co.indeks, "--by", rodzaj(o::Curves::co)},
        {"curves", o::Curves::forma.indeks, "--form", rodzaj(o::Curves::forma)},
        {"float-sum", o::FloatSum::x.indeks, "X", rodzaj(o::FloatSum::x)},
    };
    for (const auto& t : tabela) {
        const e::Wiersz& w = wiersz(t.polecenie, t.indeks);
        EXPECT_STREQ(w.nazwa, t.nazwa) << t.polecenie;
        EXPECT_EQ(w.rodzaj, t.rodzaj) << t.polecenie << " " << t.nazwa;
    }
}

}  // namespace
