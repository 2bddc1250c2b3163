// Exact decimal arithmetic for the explorer's numbers: magnitudes held as
// strings of decimal digits, most significant first.
#include "explore/Dziesietne.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "explore/Znaki.h"

namespace taylor::explore {

namespace {

// Larger exponents saturate; see czytajDziesietna.
constexpr long long kNajwiekszyWykladnik = 1000000000000000LL;

bool cyfra(char c) { return c >= '0' && c <= '9'; }

// Digits without their leading zeros; "" for zero.
std::string bezZerNaPoczatku(const std::string& c) {
    const std::size_t pierwsza = c.find_first_not_of('0');
    return pierwsza == std::string::npos ? std::string() : c.substr(pierwsza);
}

// The sign of a - b for magnitudes without leading zeros.
int porownajModuly(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    const int r = a.compare(b);
    if (r == 0) {
        return 0;
    }
    return r < 0 ? -1 : 1;
}

// a + b, either of them zero ("") too.
std::string dodajModuly(const std::string& a, const std::string& b) {
    std::string wynik;
    int przeniesienie = 0;
    for (std::size_t k = 0; k < std::max(a.size(), b.size()) || przeniesienie != 0; ++k) {
        int s = przeniesienie;
        if (k < a.size()) {
            s += a[a.size() - 1 - k] - '0';
        }
        if (k < b.size()) {
            s += b[b.size() - 1 - k] - '0';
        }
        wynik.push_back(static_cast<char>('0' + s % 10));
        przeniesienie = s / 10;
    }
    std::reverse(wynik.begin(), wynik.end());
    return bezZerNaPoczatku(wynik);
}

// a - b for a >= b, magnitudes without leading zeros.
std::string odejmijModuly(const std::string& a, const std::string& b) {
    std::string wynik = a;
    int pozyczka = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const std::size_t i = a.size() - 1 - k;
        int r = (a[i] - '0') - pozyczka - (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        pozyczka = r < 0 ? 1 : 0;
        if (r < 0) {
            r += 10;
        }
        wynik[i] = static_cast<char>('0' + r);
    }
    return bezZerNaPoczatku(wynik);
}

// The magnitude of d at the exponent doWykladnika (at most d's own); "" for 0.
std::string wSkali(const Dziesietna& d, long long doWykladnika) {
    if (d.cyfry.empty()) {
        return {};
    }
    return d.cyfry + std::string(static_cast<std::size_t>(d.wykladnik - doWykladnika), '0');
}

// The least exponent of the nonzero numbers; 0 when all are zero.
long long najmniejszyWykladnik(std::initializer_list<const Dziesietna*> liczby) {
    long long w = 0;
    bool pierwsza = true;
    for (const Dziesietna* d : liczby) {
        if (!d->cyfry.empty() && (pierwsza || d->wykladnik < w)) {
            w = d->wykladnik;
            pierwsza = false;
        }
    }
    return w;
}

// Signed values as (ujemna, magnitude) at one scale.
struct Skalowana {
    bool ujemna;
    std::string modul;
};

// a - b; zero is never negative.
Skalowana roznica(const Skalowana& a, const Skalowana& b) {
    if (a.ujemna != b.ujemna) {
        return {a.ujemna, dodajModuly(a.modul, b.modul)};
    }
    const int r = porownajModuly(a.modul, b.modul);
    if (r >= 0) {
        return {a.ujemna && r != 0, odejmijModuly(a.modul, b.modul)};
    }
    return {!a.ujemna, odejmijModuly(b.modul, a.modul)};
}

}  // namespace

std::optional<Dziesietna> czytajDziesietna(std::string_view tekst) {
    std::size_t i = 0;
    Dziesietna d;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        d.ujemna = tekst[i] == '-';
        ++i;
    }
    std::string cyfry;
    long long poPrzecinku = 0;
    bool przecinek = false;
    for (; i < tekst.size() && (cyfra(tekst[i]) || (tekst[i] == '.' && !przecinek)); ++i) {
        if (tekst[i] == '.') {
            przecinek = true;
        } else {
            cyfry.push_back(tekst[i]);
            poPrzecinku += przecinek ? 1 : 0;
        }
    }
    if (cyfry.empty()) {
        return std::nullopt;
    }
    long long wykladnik = 0;
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        bool ujemny = false;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
            ujemny = tekst[i] == '-';
            ++i;
        }
        if (i == tekst.size()) {
            return std::nullopt;
        }
        for (; i < tekst.size() && cyfra(tekst[i]); ++i) {
            wykladnik = std::min(kNajwiekszyWykladnik, wykladnik * 10 + (tekst[i] - '0'));
        }
        wykladnik = ujemny ? -wykladnik : wykladnik;
    }
    if (i != tekst.size()) {
        return std::nullopt;
    }
    d.cyfry = bezZerNaPoczatku(cyfry);
    const std::size_t ostatnia = d.cyfry.find_last_not_of('0');
    if (ostatnia == std::string::npos) {
        d.wykladnik = 0;
        return d;
    }
    const auto zeraNaKoncu = static_cast<long long>(d.cyfry.size() - 1 - ostatnia);
    d.cyfry.resize(ostatnia + 1);
    d.wykladnik = wykladnik - poPrzecinku + zeraNaKoncu;
    return d;
}

int porownaj(const Dziesietna& a, const Dziesietna& b) {
    const long long w = najmniejszyWykladnik({&a, &b});
    const Skalowana r = roznica({a.ujemna, wSkali(a, w)}, {b.ujemna, wSkali(b, w)});
    if (r.modul.empty()) {
        return 0;
    }
    return r.ujemna ? -1 : 1;
}

long long liczbaPunktow(const Dziesietna& od, const Dziesietna& doPunktu, const Dziesietna& co,
                        long long limit) {
    const long long w = najmniejszyWykladnik({&od, &doPunktu, &co});
    const std::string odstep =
        roznica({doPunktu.ujemna, wSkali(doPunktu, w)}, {od.ujemna, wSkali(od, w)}).modul;
    const std::string krok = wSkali(co, w);

    // The quotient is below 10^K, K the digits of `limit`, or the count is
    // past the limit; below it, each of its K digits is at most 9
    // subtractions.
    const std::size_t K = std::to_string(limit).size();
    if (porownajModuly(odstep, krok + std::string(K, '0')) >= 0) {
        return limit + 1;
    }
    std::string reszta = odstep;
    long long iloraz = 0;
    for (std::size_t k = K; k-- > 0;) {
        const std::string wielokrotnosc = krok + std::string(k, '0');
        long long potega = 1;
        for (std::size_t j = 0; j < k; ++j) {
            potega *= 10;
        }
        while (porownajModuly(reszta, wielokrotnosc) >= 0) {
            reszta = odejmijModuly(reszta, wielokrotnosc);
            iloraz += potega;
        }
    }
    return iloraz + 1 > limit ? limit + 1 : iloraz + 1;
}

std::string krotko(double x) {
    char tekst[32];  // the longest, "-2.2250738585072014e-308", has 24
    const std::to_chars_result r = znaki::doZnakow(tekst, tekst + sizeof tekst, x);
    return {tekst, r.ptr};
}

}  // namespace taylor::explore
