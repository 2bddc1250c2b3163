// The table itself: every command and option of taylor-explore.
#include "explore/Tabela.h"

#include "explore/Przygotuj.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

namespace {

#ifdef TAYLOR_EXPLORE_DOKLADNE
// True only when the exact reference is compiled in. The same macro chooses between the working
// preparers and the stubs in Przygotuj.cpp, so the flag and the function behind it change
// together. The commands that depend on it (anatomy, terms, needed, compare) stay in the table in
// both builds and are merely marked as unavailable.
constexpr bool kJestReferencja = true;
#else
constexpr bool kJestReferencja = false;
#endif
// The reason stored beside the flag in those rows. It is chosen by the same kJestReferencja, with
// nullptr when the command is available, so a row cannot be marked unavailable without a reason.
constexpr const char* kBezReferencji =
    "this build lacks the exact reference, which needs the Boost library";

// Limits are held as double because one range type serves both whole-number and real options. A
// step count is read as an int, and every int has an exact double, so the conversion does not
// shift the limit.
constexpr double kKroki = static_cast<double>(kNajwiecejKrokow);
constexpr double kKrokiDokladnie = static_cast<double>(kNajwiecejKrokowDokladnie);
// The space at the end of this text, and at the start of the next one, belongs to the wording: it
// keeps the words apart from the limits they accompany.
constexpr const char* kKrokiSlowa = "the step counts ";
constexpr const char* kDokladnieSlowa = " of the exact commands";

// The values are, in order: whether there is a lower limit, the limit, whether it is itself
// excluded, whether there is an upper limit, that limit, two pieces of wording, and a name for the
// lower end. Zero steps is allowed, since the lower limit is not excluded.
Zakres kroki() { return {true, 0.0, false, true, kKroki, kKrokiSlowa, "", nullptr}; }
// The separate limit for anatomy, terms and needed. compare also needs the reference but takes
// kroki(): it sums for one step count only, and przygotujPorownanie bounds the work of its sums
// and the number of exact quotients.
Zakres krokiDokladnie() {
    return {true, 0.0, false, true, kKrokiDokladnie, kKrokiSlowa, kDokladnieSlowa, nullptr};
}
// Symmetric about zero, both ends allowed. nazwaOd only gives the lower end a name for the
// wording, as in "A" for --to; the numeric limits stay in force either way.
Zakres punktDokladnie(const char* nazwaOd = nullptr) {
    return {true,   -kNajdalszyPunktDokladnie, false, true, kNajdalszyPunktDokladnie, "", "",
            nazwaOd};
}
// Zero itself is excluded. An increment of 0 would leave every point where it is and give (B - A)
// / H no value, and a negative one would run away from --to. For --tolerance, an error of exactly
// 0 is out of reach at any point but 0, because e^x is irrational for every other double x.
Zakres powyzejZera() { return {true, 0.0, true, false, 0.0, "", "", nullptr}; }
// Neither limit is numeric, so this range refuses nothing; "A" is there for the wording. That B is
// not below A is checked in punktySweepu, where both numbers are known. B equal to A passes there
// and gives one point.
Zakres odA() { return {false, 0.0, false, false, 0.0, "", "", "A"}; }

// Shared by the commands that take one step count; the wording, range and default vary. curves
// writes its own --steps row, because its value is a list. The default is text, in the form a user
// would type it.
Wiersz krokiWiersz(const char* opis, Zakres z, const char* domyslna) {
    return {"--steps", "N", Rodzaj::Calkowita, z, domyslna, {}, opis, {}, false, false};
}
// A separate option from --steps because its commands go through the step counts from 0 up to N
// instead of using N alone. Here N bounds a loop, so the work grows faster than N: pracaDo adds up
// the cost of each count.
Wiersz maksKrokow(const char* opis, Zakres z, const char* domyslna) {
    return {"--max-steps", "N", Rodzaj::Calkowita, z, domyslna, {}, opis, {}, false, false};
}
Wiersz forma() {
    // The two flags that end a row say whether the option may be repeated and whether it must be
    // given. Both are false here, since "program" stands in when the option is absent. A default
    // has to be one of the listed words.
    return {"--form", "F",       Rodzaj::Wybor,           {},    "program",
            {},       "the sum", {"program", "textbook"}, false, false};
}
// The words come from kMetody through nazwa(), so a method added there becomes a choice of both
// --method and --methods without a change here.
std::vector<const char*> slowaMetod() {
    std::vector<const char*> w;
    for (const Metoda m : kMetody) {
        w.push_back(nazwa(m));
    }
    return w;
}
// The default is written out, not taken from nazwa(), so it must be kept equal to the name of one
// of the methods. sposob() reads this option for every command except compare, whose rows
// therefore carry metody() in its place.
Wiersz metoda() {
    return {"--method",   "M",   Rodzaj::Wybor, {}, "forward", {}, "how the terms are summed",
            slowaMetod(), false, false};
}
Wiersz typ() {
    return {"--type",
            "T",
            Rodzaj::Wybor,
            {},
            "double",
            {},
            "the type of every operation",
            {nazwa(Typ::Double), nazwa(Typ::Float)},
            false,
            false};
}
// The range is that of the exact commands even where the command itself runs without the
// reference, because a centre other than 0 needs an exact e^a. In a build without it, sposob()
// refuses such a centre, so value, convergence and curves then accept only 0.
Wiersz srodek() {
    return {"--center",
            "A",
            Rodzaj::Rzeczywista,
            punktDokladnie(),
            "0",
            {},
            "the centre a of the series, {}",
            {},
            false,
            false};
}

Wiersz metody() {
    // Static because the row keeps only the pointer from c_str(). With a plain local string that
    // pointer would dangle as soon as the function returned, while the table uses it until the
    // program ends.
    static const std::string wszystkie = [] {
        std::string t;
        for (const Metoda m : kMetody) {
            // The comma goes before each name but the first: "" becomes "forward" if that name
            // comes first, and a second name "backward" makes it "forward,backward". The result
            // has no stray comma at either end and reads like a typed value. The std::string is
            // needed because two character pointers cannot be added.
            t += (t.empty() ? "" : ",") + std::string(nazwa(m));
        }
        return t;
    }();
    return {"--methods",
            "M,M,...",
            Rodzaj::ListaWyborow,
            {},
            wszystkie.c_str(),
            {},
            "methods parted by commas",
            slowaMetod(),
            false,
            false};
}

// The range is a parameter because sweep and curves take any A, while needed and compare keep it
// within the exact commands' limits. With the defaults -1, 1 and 0.1 the points number floor(2 /
// 0.1) + 1 = 21. That relies on counting with the numbers as written: the double nearest 0.1 is
// slightly larger, and would give 20.
Wiersz od(Zakres z, const char* opis) {
    return {"--from", "A", Rodzaj::Rzeczywista, z, "-1", {}, opis, {}, false, false};
}
Wiersz doPunktu(Zakres z) {
    return {"--to", "B", Rodzaj::Rzeczywista, z, "1", {}, "the last point, {}", {}, false, false};
}
// The range refuses only zero and below. An increment that is positive but too small to move a
// point depends on A as well, so punktySweepu finds it by trying the additions.
Wiersz co() {
    return {"--by", "H",  Rodzaj::Rzeczywista, powyzejZera(), "0.1", {}, "the increment, {}", {},
            false,  false};
}
// The only repeatable option. Its default is therefore the list of four points, and the single
// default is nullptr. The preparers read it with wszystkie(), which gives all the points.
Wiersz at(Zakres z, const char* opis) {
    return {"--at", "X",  Rodzaj::Rzeczywista, z, nullptr, {"-1", "-0.5", "0.5", "1"}, opis, {},
            true,   false};
}

// A positional argument: it has no default and is marked as required. The table stores the address
// of this object, not a copy, so it must stay at namespace scope and outlive the table.
const Wiersz kPunktDowolny = {"X",
                              "X",
                              Rodzaj::Rzeczywista,
                              {},
                              nullptr,
                              {},
                              "the point, a decimal number (negative too: value -0.5)",
                              {},
                              false,
                              true};
// Differs from the point of value only in its description. It has no range, unlike the points of
// anatomy.
const Wiersz kPunktWyrazow = {
    "X", "X", Rodzaj::Rzeczywista, {}, nullptr, {}, "the point, a decimal number", {}, false, true};
// Limited to the range of int because przygotujSume reads the point into an int. Both limits
// convert to double exactly, so the two extreme values are still accepted.
const Wiersz kPunktCalkowity = {"X",
                                "X",
                                Rodzaj::Calkowita,
                                {true, static_cast<double>(INT_MIN), false, true,
                                 static_cast<double>(INT_MAX), "the range of int, ", "", nullptr},
                                nullptr,
                                {},
                                "the point, a whole number from {}",
                                {},
                                false,
                                true};

constexpr const char* kLiczbaKrokow = "the number of steps, {}";

}  // namespace

// Each row joins a command's help text to its options and the function that prepares it. That
// function reads the options through handles and returns a Zadanie: the cost of the output and the
// call that writes it. So a row must list every option its function reads; sposob(), for one,
// needs --form, --type and --center. Where one column stands for several, as S_k in curves and M
// in compare, the row also names the option whose list sets how many there are.
const std::vector<Polecenie>& polecenia() {
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid. As it is const, nothing can move its elements.
    static const std::vector<Polecenie> lista = {
        {"sweep",
         "taylor's traced sweep, with any steps, points and file",
         nullptr,
         {krokiWiersz(kLiczbaKrokow, kroki(), "4"),
          od({}, "the first point"),
          doPunktu(odA()),
          co(),
          {"--output",
           "FILE",
           Rodzaj::Plik,
           {},
           "filemoje.txt",
           {},
           "the results file, created or emptied",
           {},
           false,
           false}},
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
         "Refused: more than {punkty} points, more than {bajty} of output in all,\n"
         "and an H too small to move a point (x + H == x).\n",
         "  taylor-explore sweep                             exactly what taylor writes\n"
         "  taylor-explore sweep --from -3 --to 3 --by 0.7   9 points, -3 to 2.6\n"
         "  taylor-explore sweep --steps 12 --output twelve.txt\n",
         {"x", "S", "x", "exp(x)-S"},
         nullptr,
         true,
         nullptr,
         true,
         przygotujPrzebieg},
        {"value",
         "the sum at one point, on one line",
         &kPunktDowolny,
         {krokiWiersz(kLiczbaKrokow, kroki(), "4"), forma(), metoda(), typ(), srodek()},
         "Writes \"x n S exp(x)-S\": the point, the number of steps, the sum S and its\n"
         "error against the maths library's exp(x), each with 17 significant digits,\n"
         "so that each reads back to the very double.\n",
         "  taylor-explore value 0.5            0.5 4 1.6460937499999999 0.0026275...\n"
         "  taylor-explore value -1 --steps 30  the error down to rounding, -1.1e-16\n"
         "  taylor-explore value -.5\n",
         {"x", "n", "S", "exp(x)-S"},
         nullptr,
         true,
         nullptr,
         true,
         przygotujWartosc},
        {"convergence",
         "the error for 0 to N steps, at some points",
         nullptr,
         {at({}, "a point; repeat it for more"),
          maksKrokow("the largest number of steps, {}", kroki(), "20"), forma(), metoda(), typ(),
          srodek()},
         "For each point, one line \"x n S exp(x)-S ulp\" for each number of steps n\n"
         "from 0 to N: the line of \"value\", then the error in units in the last place\n"
         "of exp(x), with 6 significant digits. A first line \"# taylor-explore ...\"\n"
         "gives the call with every option at its value, a second \"# x n S exp(x)-S\n"
         "ulp\" names the columns, and two blank lines part the points, so that\n"
         "gnuplot reaches each with \"index\". Refused: more than {bajty} of output.\n",
         "  taylor-explore convergence                  the four default points\n"
         "  taylor-explore convergence --at 2 --max-steps 30 >table.txt\n"
         "  taylor-explore convergence --at -5 --at 5\n",
         {"x", "n", "S", "exp(x)-S", "ulp"},
         nullptr,
         true,
         nullptr,
         true,
         przygotujZbieznosc},
        {"anatomy",
         "where the error comes from: truncation and rounding",
         nullptr,
         {at(punktDokladnie(), "a point, {}; repeat it"),
          maksKrokow("the largest number of steps, {}", krokiDokladnie(), "20"), forma(), metoda(),
          typ(), srodek()},
         "For each point and each number of steps n from 0 to N, the error of the sum\n"
         "split exactly into truncation and rounding, with a bound of each: one line\n"
         "\"x n S exact error relative truncation rounding truncation_bound\n"
         "rounding_bound largest\", after the call and a line \"# ...\" naming the\n"
         "columns, as in convergence. exact is e^x; error e^x-S; relative\n"
         "(e^x-S)/e^x; truncation e^x-P and rounding P-S, P being the same terms in\n"
         "exact arithmetic. The two bounds hold rigorously; rounding_bound says\n"
         "underflow or overflow where an operation leaves the type's normal range and\n"
         "no such bound holds. largest is the largest exact term. Every number is the\n"
         "double nearest to the exact value, with 17 significant digits; the bounds\n"
         "are rounded up. Two blank lines part the points.\n"
         "\n"
         "With another method, type or centre, S is that way's sum and P the exact\n"
         "value of what it evaluates, with d = x-a exact: e^a times the terms in d,\n"
         "summed exactly. For the reciprocal at a negative d, P is e^a/T(|d|), T the\n"
         "exact sum at |d|. For the reduced sum, P is e^a*2^k*T(d-k*ln2), with its own\n"
         "k and the exact ln 2. So rounding includes the rounding of x, a, d, r and\n"
         "e^a. largest is the largest exact term the way adds; for horner, the largest\n"
         "exact h*d/i, or 1.\n"
         "Refused: more than {wiersze} rows in all.\n",
         "  taylor-explore anatomy --at -20 --max-steps 100\n"
         "  taylor-explore anatomy --at 1 --max-steps 100 --form textbook\n"
         "  taylor-explore anatomy --at -20 --max-steps 100 --method reduced\n",
         {"x", "n", "S", "exact", "error", "relative", "truncation", "rounding", "truncation_bound",
          "rounding_bound", "largest"},
         nullptr,
         kJestReferencja,
         kJestReferencja ? nullptr : kBezReferencji,
         true,
         przygotujAnatomie},
        {"terms",
         "the terms of the sum at one point, one by one",
         &kPunktWyrazow,
         {krokiWiersz(kLiczbaKrokow, krokiDokladnie(), "4"), forma(), metoda(), typ(), srodek()},
         "The call, then \"# i t S\", then for each term in the order the sum adds them\n"
         "\"i t S\": its degree, the term, and the sum after it, with 17 significant\n"
         "digits. For the program's sum the last term is the correction, of degree\n"
         "n+1.\n"
         "\n"
         "With another method, type or centre, the lines are the values that way adds,\n"
         "each as it computes it, in its type. The terms are in d = x-a; the\n"
         "reciprocal at a negative d shows those at |d|, the reduced sum those at r.\n"
         "Degrees whose factorial is infinite in the type add nothing and are left out.\n"
         "horner shows its start h = 1, then each step from the top down: the degree\n"
         "it brings in, the rounded h*d/i it adds, and the new h. For compensated, S is\n"
         "the running s+c, rounded. Where a last operation follows the sum (the\n"
         "product by e^a, the quotient, the scaling by 2^k), a line \"# result V\" gives\n"
         "the way's result.\n",
         "  taylor-explore terms -20 --steps 60\n"
         "  taylor-explore terms 1 --form textbook\n"
         "  taylor-explore terms -20 --steps 20 --method horner\n",
         {"i", "t", "S"},
         nullptr,
         kJestReferencja,
         kJestReferencja ? nullptr : kBezReferencji,
         true,
         przygotujWyrazy},
        {"needed",
         "the fewest steps that reach a relative error",
         nullptr,
         {{"--tolerance",
           "T",
           Rodzaj::Rzeczywista,
           powyzejZera(),
           nullptr,
           {},
           "the relative error |e^x-S|/e^x allowed, {}",
           {},
           false,
           true},
          od(punktDokladnie(), "the first point, {}"),
          doPunktu(punktDokladnie("A")),
          co(),
          maksKrokow("the most steps tried, {}", krokiDokladnie(), "1000"),
          forma(),
          metoda(),
          typ(),
          srodek()},
         "The call, then \"# x n\", then for each point \"x n\", n the fewest steps whose\n"
         "exact relative error |e^x-S|/e^x is at most T (the double T reads as), or\n"
         "\"x none\" where no step count up to N reaches it. The points are those of\n"
         "sweep: A, A + H, ..., floor((B - A) / H) + 1 of them. Refused: more than\n"
         "{proby} step counts tried in all, the points times min(N, {ostatnia}) + 1.\n",
         "  taylor-explore needed --tolerance 1e-12 --from -30 --to 30 --by 0.05\n"
         "  taylor-explore needed --tolerance 1e-15 --form textbook\n",
         {"x", "n"},
         nullptr,
         kJestReferencja,
         kJestReferencja ? nullptr : kBezReferencji,
         true,
         przygotujPotrzebne},
        {"curves",
         "the sums for several step counts beside exp(x)",
         nullptr,
         {{"--steps",
           "N,N,...",
           Rodzaj::ListaCalkowitych,
           kroki(),
           "1,2,4,8",
           {},
           "step counts with commas, each {}",
           {},
           false,
           false},
          od({}, "the first point"),
          doPunktu(odA()),
          co(),
          forma(),
          metoda(),
          typ(),
          srodek()},
         "The call, then \"# x exp S_k1 S_k2 ...\" naming the columns, then for each\n"
         "point \"x exp(x) S_k1 S_k2 ...\", one sum for each step count in the order\n"
         "given, with 17 significant digits: a picture of the partial sums. The points\n"
         "are those of sweep: A, A + H, ..., floor((B - A) / H) + 1 of them.\n"
         "Refused: more than {bajty} of output.\n",
         "  taylor-explore curves --steps 1,2,4,8 --from -4 --to 4 --by 0.05\n"
         "  taylor-explore curves --steps 2,4 --form textbook\n",
         {"x", "exp", "S_k"},
         "--steps",
         true,
         nullptr,
         true,
         przygotujKrzywe},
        {"compare",
         "the exact relative error of each method, side by side",
         nullptr,
         {krokiWiersz(kLiczbaKrokow, kroki(), "20"), od(punktDokladnie(), "the first point, {}"),
          doPunktu(punktDokladnie("A")), co(), forma(), typ(), srodek(), metody()},
         "The call, then \"# x forward backward ...\" naming the methods, then for each\n"
         "point \"x r_1 r_2 ...\": r the exact relative error (e^x-S)/e^x of each\n"
         "method's sum S in the order given, the double nearest to it, with 17\n"
         "significant digits; e^x is exact, and worked out once a point. The points\n"
         "are those of sweep: A, A + H, ..., floor((B - A) / H) + 1 of them.\n",
         "  taylor-explore compare --steps 20 --from -30 --to 30 --by 0.05\n"
         "  taylor-explore compare --methods forward,reduced --type float --by 0.5\n",
         {"x", "M"},
         "--methods",
         kJestReferencja,
         kJestReferencja ? nullptr : kBezReferencji,
         true,
         przygotujPorownanie},
        {"float-trace",
         "the 14-step single-precision run at 0.785, traced",
         nullptr,
         {},
         "Sums the series at x = 0.785 in single precision (float): 14 steps, the terms\n"
         "of degree 0 to 13, and no correction term. Writes \"Badany punkt: 0\" (the\n"
         "expansion point 0, not x), then for each of the steps 1 to 13 the sum so far\n"
         "(\"wynik\") and i! (\"silnia\"): \"Krok: 1, wynik: 1.785, silnia: 1\", and so on\n"
         "up to 2.19241, e^0.785 in float's 6 digits.\n",
         "  taylor-explore float-trace\n",
         {},
         nullptr,
         true,
         nullptr,
         false,
         przygotujSlad},
        {"float-sum",
         "the 14-step single-precision run at an integer point",
         &kPunktCalkowity,
         {},
         "Sums the series at the integer X in single precision (float): 14 steps, the\n"
         "terms of degree 0 to 13, and no correction term. Writes a line of\n"
         "underscores, \"Wynik dla: X wynosi: S\" (the result for X is S) and\n"
         "\"Maksymalna ilosc krokow: 13\" (the last step's index). From |X| = 5300 or\n"
         "so a term is above the largest float, and S is inf or nan.\n",
         "  taylor-explore float-sum 1     e in float's 6 digits, 2.71828\n"
         "  taylor-explore float-sum -3    0.0497414, 14 terms short of e^-3, 0.0497871\n",
         {},
         nullptr,
         true,
         nullptr,
         false,
         przygotujSume},
    };
    return lista;
}

// The name must match in full and in case; abbreviations are not accepted. The caller gets a
// pointer into the static table, which it does not own, and must be ready for nullptr.
const Polecenie* znajdz(const std::string& nazwa) {
    for (const Polecenie& p : polecenia()) {
        if (nazwa == p.nazwa) {
            // A command this build lacks is found too. Its availability flag has to be looked at
            // before its function is used, because the stub behind it only yields a task that
            // returns 1.
            return &p;
        }
    }
    return nullptr;
}

}  // namespace taylor::explore
