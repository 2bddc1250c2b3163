// The operations of the sums, counted on the evaluator's own templates.
#include "Operacje.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace taylor::bench {

namespace {

// Holds when p has at least as many operations of each kind as q: {2,1,0} covers {1,1,0}, but
// {2,0,0} and {0,3,0} do not cover each other, so both stay.
bool pokrywa(const Sciezka& p, const Sciezka& q) {
    return p[0] >= q[0] && p[1] >= q[1] && p[2] >= q[2];
}

// The paths not outlasted by another, whatever the latencies.
std::vector<Sciezka> nieZdominowane(std::vector<Sciezka> sciezki) {
    // Equal paths cover each other, so duplicates left in would all be dropped; sorting puts them
    // side by side for unique.
    std::sort(sciezki.begin(), sciezki.end());
    sciezki.erase(std::unique(sciezki.begin(), sciezki.end()), sciezki.end());
    std::vector<Sciezka> wynik;
    for (std::size_t k = 0; k < sciezki.size(); ++k) {
        bool zdominowana = false;
        for (std::size_t j = 0; j < sciezki.size() && !zdominowana; ++j) {
            zdominowana = j != k && pokrywa(sciezki[j], sciezki[k]);
        }
        if (!zdominowana) {
            wynik.push_back(sciezki[k]);
        }
    }
    return wynik;
}

template <int... N>
OperacjeSumy stala(int n, std::integer_sequence<int, N...>) {
    Koszt wynik;
    const Koszt x{false, 0.0, {Sciezka{}}};
    // The fold tries each N and stops at the first equal to n, turning the run-time count into a
    // template argument.
    static_cast<void>(((n == N ? (wynik = detail::sumaStala<N>(x), true) : false) || ...));
    return {liczniki().operacje, wynik.sciezki};
}

}  // namespace

Liczniki& liczniki() {
    static Liczniki l;
    return l;
}

Koszt dzialanie(const Koszt& l, const Koszt& r, Rodzaj rodzaj) {
    ++liczniki().operacje[static_cast<std::size_t>(rodzaj)];
    std::vector<Sciezka> sciezki = l.sciezki;
    sciezki.insert(sciezki.end(), r.sciezki.begin(), r.sciezki.end());
    sciezki = nieZdominowane(std::move(sciezki));
    // Multiplying x by itself merges two {0,0,0} paths into one, which becomes {1,0,0}.
    for (Sciezka& s : sciezki) {
        ++s[static_cast<std::size_t>(rodzaj)];
    }
    return Koszt{false, 0.0, std::move(sciezki)};
}

OperacjeSumy operacjeSumy(int n) {
    // The counters are shared, so each count starts from zero with folding off.
    liczniki() = Liczniki{};
    if (n >= 0 && n <= detail::kNajwiekszaStalaIlosc) {
        liczniki().skladaj = true;
        // The + 1 makes the sequence include kNajwiekszaStalaIlosc itself.
        return stala(n, std::make_integer_sequence<int, detail::kNajwiekszaStalaIlosc + 1>());
    }
    const Koszt x[1] = {Koszt{false, 0.0, {Sciezka{}}}};
    Koszt S[1];
    detail::sumyDowolne(x, n, S);
    return {liczniki().operacje, S[0].sciezki};
}

}  // namespace taylor::bench
