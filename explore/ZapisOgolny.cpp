// The %g text with 6 significant digits and the %.17g text: the double
// scaled by a power of ten in 128-bit fixed point, and an exact comparison
// with big integers for the few values that lie too close to a tie for the
// fixed point to decide.
#include "explore/ZapisOgolny.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace taylor::explore {

namespace {

// The hot steps of a number's text, put in line even where they are called
// from two places.
#if defined(__GNUC__) || defined(__clang__)
#define TAYLOR_W_LINII [[gnu::always_inline]] inline
#else
#define TAYLOR_W_LINII inline
#endif

using u32 = std::uint32_t;
using u64 = std::uint64_t;

// The significant digits of the two texts.
constexpr int kCyfryOgolne = 6;
constexpr int kCyfryDokladne = 17;
// %g's fixed notation holds decimal exponents from this one to the number
// of digits less one.
constexpr int kNajmniejszyStalyWykladnik = -4;

constexpr u64 potegaDziesieciu(int k) {
    u64 p = 1;
    for (; k > 0; --k) {
        p *= 10u;
    }
    return p;
}

constexpr int kBityMantysy = 52;
constexpr int kWykladnikNieskonczony = 0x7ff;
// A double with biased exponent b is m * 2^(b - kPrzesuniecie), m holding
// the hidden bit; a subnormal is m * 2^(1 - kPrzesuniecie).
constexpr int kPrzesuniecie = 1075;

// The powers 10^k the scaling needs: |v| * 10^(D - 1 - E) for D digits, 6
// or 17, and decimal exponents E from that of the least subnormal,
// 4.9e-324, to that of the largest double, 1.8e308 (with one step down from
// the first guess).
constexpr int kNajmniejszaPotega = kCyfryOgolne - 1 - 308;
constexpr int kNajwiekszaPotega = kCyfryDokladne - 1 + 324;

// 10^k = (gora * 2^64 + dol) * 2^wykladnik, the 128-bit mantissa in
// [2^127, 2^128) and below the exact value by less than 2^-126 of it
// (exact for 0 <= k <= 55, where 5^k < 2^128).
struct Potega {
    u64 gora;
    u64 dol;
    int wykladnik;
};

// 256 bits in eight 32-bit words, the lowest first, with the top bit set:
// the working precision of the table, which rounds down at every step.
struct Szeroka {
    std::array<u32, 8> w;
    int wykladnik;
};

// 10 * a, rounded down to 256 bits. 10 * a lies in [5 * 2^256, 10 * 2^256),
// so 3 or 4 bits go out at the bottom.
constexpr Szeroka razyDziesiec(Szeroka a) {
    u32 przeniesienie = 0;
    for (u32& slowo : a.w) {
        const u64 t = u64{slowo} * 10u + przeniesienie;
        slowo = static_cast<u32>(t);
        przeniesienie = static_cast<u32>(t >> 32);
    }
    const int s = przeniesienie >= 8u ? 4 : 3;
    for (std::size_t i = 0; i + 1 < a.w.size(); ++i) {
        a.w[i] = (a.w[i] >> s) | (a.w[i + 1] << (32 - s));
    }
    a.w[7] = (a.w[7] >> s) | (przeniesienie << (32 - s));
    a.wykladnik += s;
    return a;
}

// a / 10, rounded down to 256 bits. a / 10 lies in [2^255 / 10, 2^256 / 10),
// so 3 or 4 bits of the quotient come in at the bottom.
constexpr Szeroka przezDziesiec(Szeroka a) {
    u32 reszta = 0;
    for (std::size_t i = a.w.size(); i-- > 0;) {
        const u64 t = (u64{reszta} << 32) | a.w[i];
        a.w[i] = static_cast<u32>(t / 10u);
        reszta = static_cast<u32>(t % 10u);
    }
    const int s = a.w[7] >= (u32{1} << 28) ? 3 : 4;
    for (std::size_t i = a.w.size() - 1; i > 0; --i) {
        a.w[i] = (a.w[i] << s) | (a.w[i - 1] >> (32 - s));
    }
    a.w[0] = (a.w[0] << s) | static_cast<u32>((u64{reszta} << s) / 10u);
    a.wykladnik -= s;
    return a;
}

// The top 128 bits of a, rounded down. With the 256-bit steps, each below by
// less than 2^-255, all of 341 of them leave the result below by less than
// 2^-127 + 341 * 2^-255 < 2^-126.
constexpr Potega obetnij(const Szeroka& a) {
    return {(u64{a.w[7]} << 32) | a.w[6], (u64{a.w[5]} << 32) | a.w[4], a.wykladnik + 128};
}

constexpr std::size_t kIlePoteg =
    static_cast<std::size_t>(kNajwiekszaPotega) + static_cast<std::size_t>(-kNajmniejszaPotega) + 1;

constexpr std::array<Potega, kIlePoteg> potegiDziesieciu() {
    std::array<Potega, kIlePoteg> t{};
    const Szeroka jeden{{0, 0, 0, 0, 0, 0, 0, u32{1} << 31}, -255};
    Szeroka a = jeden;
    for (int k = 0; k <= kNajwiekszaPotega; ++k) {
        t[static_cast<std::size_t>(k - kNajmniejszaPotega)] = obetnij(a);
        a = razyDziesiec(a);
    }
    a = jeden;
    for (int k = -1; k >= kNajmniejszaPotega; --k) {
        a = przezDziesiec(a);
        t[static_cast<std::size_t>(k - kNajmniejszaPotega)] = obetnij(a);
    }
    return t;
}

constexpr std::array<Potega, kIlePoteg> kPotegi = potegiDziesieciu();

static_assert(kPotegi[static_cast<std::size_t>(-kNajmniejszaPotega)].gora == u64{1} << 63 &&
                  kPotegi[static_cast<std::size_t>(-kNajmniejszaPotega)].dol == 0 &&
                  kPotegi[static_cast<std::size_t>(-kNajmniejszaPotega)].wykladnik == -127,
              "10^0 is 2^127 * 2^-127");

int zeraWiodace(u64 x) {  // x != 0
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_clzll(x);
#else
    int n = 0;
    for (; (x >> 63) == 0; x <<= 1) {
        ++n;
    }
    return n;
#endif
}

struct Slowa {
    u64 gora;
    u64 dol;
};

// The 128-bit product a * b.
Slowa iloczyn(u64 a, u64 b) {
#if defined(__SIZEOF_INT128__)
    __extension__ using u128 = unsigned __int128;
    const u128 p = static_cast<u128>(a) * b;
    return {static_cast<u64>(p >> 64), static_cast<u64>(p)};
#else
    const u64 a0 = a & 0xffffffffu;
    const u64 a1 = a >> 32;
    const u64 b0 = b & 0xffffffffu;
    const u64 b1 = b >> 32;
    const u64 p00 = a0 * b0;
    const u64 p01 = a0 * b1;
    const u64 p10 = a1 * b0;
    const u64 p11 = a1 * b1;
    const u64 srodek = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (srodek >> 32), (srodek << 32) | (p00 & 0xffffffffu)};
#endif
}

// floor(p * log10(2)) for |p| <= 2620, where 315653 / 2^20 is close enough
// to log10(2). The product is made non-negative by adding 2^30, more than
// its magnitude, so that the shift is a floor division.
int podlogaLog10Potegi2(int p) {
    constexpr std::int64_t kMnoznik = 315653;
    constexpr int kBity = 20;
    constexpr std::int64_t kOdsuniecie = std::int64_t{1} << 30;
    const std::int64_t t = p * kMnoznik + kOdsuniecie;
    return static_cast<int>(static_cast<std::uint64_t>(t) >> kBity) -
           static_cast<int>(kOdsuniecie >> kBity);
}

// M * 2^e * 10^k, for M in [2^63, 2^64) and a product in [2^16, 2^58): its
// integer part and the first 64 bits of its fraction. Together they lie
// below the exact value, by less than 2^-64 (the bits after the fraction's
// first 64) plus 2^-68 (the power's error, 2^-126 of a value below 2^58).
struct Skalowana {
    u64 calosc;
    u64 ulamek;
};

Skalowana skaluj(u64 M, int e, int k) {
    const Potega& P = kPotegi[static_cast<std::size_t>(k - kNajmniejszaPotega)];
    const Slowa nizej = iloczyn(M, P.dol);
    const Slowa wyzej = iloczyn(M, P.gora);
    const u64 srodek = wyzej.dol + nizej.gora;
    const u64 gora = wyzej.gora + (srodek < nizej.gora ? 1u : 0u);
    // The 192-bit product gora:srodek:nizej.dol, of 2^190 and more, times
    // 2^(e + P.wykladnik), a value in [2^16, 2^58): the binary point falls
    // inside gora, t bits from its bottom, 4 < t < 48.
    const int t = -(e + P.wykladnik) - 128;
    return {gora >> t, (gora << (64 - t)) | (srodek >> t)};
}

// A non-negative integer of up to 40 * 32 bits, the lowest word first:
// room for m * 10^340 (1183 bits), (2N + 1) * 2^1073 (1131 bits) and
// (2N + 1) * 10^-k (under 1030 bits for either number of digits).
class Wielka {
public:
    explicit Wielka(u64 x) {
        slowa[0] = static_cast<u32>(x);
        slowa[1] = static_cast<u32>(x >> 32);
        ile = 2;
    }

    void razy(u32 c) {
        u64 przeniesienie = 0;
        for (std::size_t i = 0; i < ile; ++i) {
            const u64 t = u64{slowa[i]} * c + przeniesienie;
            slowa[i] = static_cast<u32>(t);
            przeniesienie = t >> 32;
        }
        if (przeniesienie != 0) {
            slowa[ile++] = static_cast<u32>(przeniesienie);
        }
    }

    void razyPotegaDziesieciu(int k) {  // k >= 0
        constexpr u32 kMiliard = 1000000000;
        for (; k >= 9; k -= 9) {
            razy(kMiliard);
        }
        u32 reszta = 1;
        for (; k > 0; --k) {
            reszta *= 10u;
        }
        razy(reszta);
    }

    void razyPotegaDwojki(int s) {  // s >= 0
        const std::size_t przesuniecie = static_cast<std::size_t>(s / 32);
        const int bity = s % 32;
        const std::size_t nowe = ile + przesuniecie + 1;
        // From the top down, each word taking only words at or below it.
        for (std::size_t i = nowe; i-- > 0;) {
            u32 w = zrodlo(i, przesuniecie) << bity;
            if (bity != 0) {
                w |= zrodlo(i, przesuniecie + 1) >> (32 - bity);
            }
            slowa[i] = w;
        }
        ile = nowe;
    }

    // -1, 0 or 1 as a is below, equal to or above b.
    friend int porownaj(const Wielka& a, const Wielka& b) {
        for (std::size_t i = kSlowa; i-- > 0;) {
            if (a.slowa[i] != b.slowa[i]) {
                return a.slowa[i] < b.slowa[i] ? -1 : 1;
            }
        }
        return 0;
    }

private:
    static constexpr std::size_t kSlowa = 40;

    // The word `o` places below the i-th, 0 below the lowest.
    u32 zrodlo(std::size_t i, std::size_t o) const { return i >= o ? slowa[i - o] : 0; }

    std::array<u32, kSlowa> slowa{};
    std::size_t ile = 0;
};

// -1, 0 or 1 as m * 2^e * 10^k is below, equal to or above N + 1/2:
// 2 * m * 2^e * 10^k against 2N + 1, both sides made integers.
int porownajZPolowa(u64 m, int e, int k, u64 N) {
    Wielka lewa(m);
    Wielka prawa(2 * u64{N} + 1);
    if (k >= 0) {
        lewa.razyPotegaDziesieciu(k);
    } else {
        prawa.razyPotegaDziesieciu(-k);
    }
    if (e + 1 >= 0) {
        lewa.razyPotegaDwojki(e + 1);
    } else {
        prawa.razyPotegaDwojki(-(e + 1));
    }
    return porownaj(lewa, prawa);
}

// The D significant digits of a positive value rounded to nearest, ties to
// even, as cyfry in [10^(D - 1), 10^D), and its decimal exponent.
struct Cyfry {
    u64 cyfry;
    int wykladnik;
};

// m * 2^e for m in [1, 2^53), to D digits, 6 or 17: the value scaled to
// below 2 * 10^D < 2^58, as skaluj takes it.
template <int D>
TAYLOR_W_LINII Cyfry zaokraglone(u64 m, int e) {
    constexpr u64 kNajmniejszeCyfry = potegaDziesieciu(D - 1);
    constexpr u64 kPonadCyfry = potegaDziesieciu(D);
    const int z = zeraWiodace(m);
    const u64 M = m << z;
    const int e2 = e - z;
    // |v| lies in [2^(e2 + 63), 2^(e2 + 64)), so its decimal exponent is
    // this one or the next.
    int wykladnik = podlogaLog10Potegi2(e2 + 63);
    Skalowana s = skaluj(M, e2, D - 1 - wykladnik);
    if (s.calosc >= kPonadCyfry) {
        ++wykladnik;
        s = skaluj(M, e2, D - 1 - wykladnik);
    }
    // s.calosc is below 10^(D - 1) only where the exact value is 10^(D - 1)
    // plus less than the error, and then the fraction rounds it up to it.
    u64 cyfry = s.calosc;
    constexpr u64 kPolowa = u64{1} << 63;
    // The exact fraction lies in [ulamek, ulamek + 1 + 2^-4) units of 2^-64:
    // above a half from kPolowa + 1 on, below it up to kPolowa - 2. The
    // comparison is a value, not a branch: it goes either way at random.
    bool wGore = s.ulamek > kPolowa;
    if (s.ulamek - (kPolowa - 1) <= 1) {
        const int c = porownajZPolowa(m, e, D - 1 - wykladnik, cyfry);
        wGore = c > 0 || (c == 0 && (cyfry & 1u) != 0);
    }
    cyfry += wGore ? 1u : 0u;
    if (cyfry == kPonadCyfry) {
        cyfry = kNajmniejszeCyfry;
        ++wykladnik;
    }
    return {cyfry, wykladnik};
}

constexpr char kDwieCyfry[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The text is put together in 8-byte words, whatever part of each it keeps:
// each is one move, where a store of a variable length would be a call, and
// the text ends where the returned pointer says. The digits are gathered in
// a register, as a word read back from the stores that made it would wait
// for them.
constexpr std::size_t kSlowo = 8;

// The two digits of n < 100.
const char* paraCyfr(u32 n) { return kDwieCyfry + 2 * std::size_t{n}; }

// The two characters of n < 100, in the order of memory.
u64 dwieCyfry(u32 n) {
    unsigned char c[2];
    std::memcpy(c, paraCyfr(n), 2);
    return c[0] | u64{c[1]} << 8;  // read back below in the order of memory
}

// The characters of the word w from the n-th on, and zeros after them: the
// word's bytes are in the order of memory, the first the lowest.
u64 odZnaku(u64 w, std::size_t n) { return n < kSlowo ? w >> (8 * n) : 0; }

#if (defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) || defined(_MSC_VER)
constexpr bool kNajpierwNajnizszyBajt = true;
#else
constexpr bool kNajpierwNajnizszyBajt = false;
#endif

void zapiszSlowo(char* p, u64 w) {
    if constexpr (kNajpierwNajnizszyBajt) {
        std::memcpy(p, &w, kSlowo);
    } else {
        for (std::size_t i = 0; i < kSlowo; ++i) {
            p[i] = static_cast<char>(static_cast<unsigned char>(w >> (8 * i)));
        }
    }
}

// "e", the sign and at least two digits of the exponent w.
char* zapiszWykladnik(char* p, int w) {
    p[0] = 'e';
    p[1] = w < 0 ? '-' : '+';
    const u32 bezwzgledny = static_cast<u32>(w < 0 ? -w : w);
    if (bezwzgledny >= 100u) {
        p[2] = static_cast<char>('0' + bezwzgledny / 100u);
        std::memcpy(p + 3, paraCyfr(bezwzgledny % 100u), 2);
        return p + 5;
    }
    std::memcpy(p + 2, paraCyfr(bezwzgledny), 2);
    return p + 4;
}

// The number of digits of c left when its trailing zeros are dropped, D at
// most; the first digit is never 0.
template <int D>
std::size_t znaczaceCyfry(u64 c) {
    std::size_t znaczace = D;
    for (; c % 10u == 0; c /= 10u) {
        --znaczace;
    }
    return znaczace;
}

// The 6 digits and the exponent in %g's notation, trailing zeros dropped.
char* zapiszOgolneCyfry(char* p, Cyfry c) {
    const auto n = static_cast<u32>(c.cyfry);
    const u64 cyfry =
        dwieCyfry(n / 10000u) | dwieCyfry(n / 100u % 100u) << 16 | dwieCyfry(n % 100u) << 32;
    const std::size_t znaczace = znaczaceCyfry<kCyfryOgolne>(n);
    const int w = c.wykladnik;
    if (w >= kNajmniejszyStalyWykladnik && w < kCyfryOgolne) {
        if (w >= 0) {
            // The integer digits, then the point and the rest over the
            // digits that follow them.
            const std::size_t calosc = static_cast<std::size_t>(w) + 1;
            zapiszSlowo(p, cyfry);
            if (znaczace <= calosc) {
                return p + calosc;
            }
            p[calosc] = '.';
            zapiszSlowo(p + calosc + 1, odZnaku(cyfry, calosc));
            return p + znaczace + 1;
        }
        // "0." and the zeros after it, then the digits.
        const std::size_t zera = static_cast<std::size_t>(1 - w);
        std::memcpy(p, "0.000000", kSlowo);
        zapiszSlowo(p + zera, cyfry);
        return p + zera + znaczace;
    }
    p[0] = static_cast<char>(cyfry & 0xffu);
    p[1] = '.';
    zapiszSlowo(p + 2, odZnaku(cyfry, 1));
    p += znaczace > 1 ? znaczace + 1 : 1;
    return zapiszWykladnik(p, w);
}

// The eight digits a 10^4 + b, a, b < 10^4, in the order of memory, worked
// out in the lanes of one word: a and b in its 32-bit halves, each split
// into two 16-bit lanes by its quotient and remainder by 100, each of those
// into two bytes by 10. The quotients are products shifted: v / 100 is
// (v * 5243) >> 19 for v < 10^4, w / 10 is (w * 103) >> 10 for w < 100,
// and the masks keep each lane from its neighbour's bits.
u64 osiemCyfr(u32 a, u32 b) {
    const u64 x = a | u64{b} << 32;
    const u64 setki = (x * 5243u) >> 19 & 0x0000007f0000007fu;
    const u64 pary = setki | (x - setki * 100u) << 16;
    const u64 dziesiatki = (pary * 103u) >> 10 & 0x000f000f000f000fu;
    const u64 cyfry = dziesiatki | (pary - dziesiatki * 10u) << 8;
    return cyfry + 0x3030303030303030u;
}

// The 17 digits in three words, the characters in the order of memory: the
// first 8, the next 8, and the last.
struct SiedemnascieCyfr {
    u64 w[3];
};

// The characters of t from the n-th on, 0 < n < 17, and zeros after them.
SiedemnascieCyfr odZnaku(const SiedemnascieCyfr& t, std::size_t n) {
    SiedemnascieCyfr r = t;
    if (n >= 2 * kSlowo) {
        r = {{t.w[2], 0, 0}};
    } else if (n >= kSlowo) {
        r = {{t.w[1], t.w[2], 0}};
    }
    const std::size_t bity = 8 * (n % kSlowo);
    if (bity != 0) {
        r.w[0] = (r.w[0] >> bity) | (r.w[1] << (64 - bity));
        r.w[1] = (r.w[1] >> bity) | (r.w[2] << (64 - bity));
        r.w[2] >>= bity;
    }
    return r;
}

void zapiszSlowa(char* p, const SiedemnascieCyfr& t, std::size_t ile) {
    for (std::size_t i = 0; i < ile; ++i) {
        zapiszSlowo(p + kSlowo * i, t.w[i]);
    }
}

// The 17 digits and the exponent in %.17g's notation, trailing zeros
// dropped. The digits stay in registers, as in zapiszOgolneCyfry, shifted
// there to where each piece of the text wants them.
TAYLOR_W_LINII char* zapiszDokladneCyfry(char* p, Cyfry c) {
    // The pieces of four digits each straight from c.cyfry, each quotient
    // apart from the others, so that none waits for another's division.
    constexpr u64 k10do4 = potegaDziesieciu(4);
    const u64 q4 = c.cyfry / k10do4;
    const u64 q8 = c.cyfry / potegaDziesieciu(8);
    const u64 q12 = c.cyfry / potegaDziesieciu(12);
    const u64 q16 = c.cyfry / potegaDziesieciu(16);
    const auto czworka = [](u64 q, u64 nastepny) {
        return static_cast<u32>(q - nastepny * k10do4);
    };
    const u64 pierwsza = '0' + q16;
    const u64 srodek = osiemCyfr(czworka(q12, q16), czworka(q8, q12));
    const u64 koniec = osiemCyfr(czworka(q4, q8), czworka(c.cyfry, q4));
    const SiedemnascieCyfr cyfry{
        {pierwsza | srodek << 8, srodek >> 56 | koniec << 8, koniec >> 56}};
    const std::size_t znaczace = znaczaceCyfry<kCyfryDokladne>(c.cyfry);
    const int w = c.wykladnik;
    if (w >= kNajmniejszyStalyWykladnik && w < kCyfryDokladne) {
        if (w >= 0) {
            // The integer digits, then the point and the rest over the
            // digits that follow them.
            const std::size_t calosc = static_cast<std::size_t>(w) + 1;
            zapiszSlowa(p, cyfry, 3);
            if (znaczace <= calosc) {
                return p + calosc;
            }
            p[calosc] = '.';
            zapiszSlowa(p + calosc + 1, odZnaku(cyfry, calosc), 2);  // 0 < calosc < 17
            return p + znaczace + 1;
        }
        // "0." and the zeros after it, then the digits.
        const std::size_t zera = static_cast<std::size_t>(1 - w);
        std::memcpy(p, "0.000000", kSlowo);
        zapiszSlowa(p + zera, cyfry, 3);
        return p + zera + znaczace;
    }
    p[0] = static_cast<char>(pierwsza);
    p[1] = '.';
    zapiszSlowo(p + 2, srodek);
    zapiszSlowo(p + 2 + kSlowo, koniec);
    p += znaczace > 1 ? znaczace + 1 : 1;
    return zapiszWykladnik(p, w);
}

// The text of v: its sign, then inf, nan, 0 or the digits of its rounded
// magnitude, which zapiszCyfry writes.
template <int D, char* (*zapiszCyfry)(char*, Cyfry)>
char* zapisz(char* cel, double v) {
    u64 bity = 0;
    std::memcpy(&bity, &v, sizeof bity);
    char* p = cel;
    if ((bity >> 63) != 0) {
        *p++ = '-';
    }
    const int wykladnik = static_cast<int>((bity >> kBityMantysy) & 0x7ffu);
    u64 m = bity & ((u64{1} << kBityMantysy) - 1);
    if (wykladnik == kWykladnikNieskonczony) {
        // The terminating zero goes too, into the room after the text.
        std::memcpy(p, m == 0 ? "inf" : "nan", 4);
        return p + 3;
    }
    // One call of each below, so that the compiler can put them in line.
    int e = 1 - kPrzesuniecie;
    if (wykladnik == 0) {
        if (m == 0) {
            *p++ = '0';
            return p;
        }
    } else {
        m |= u64{1} << kBityMantysy;
        e = wykladnik - kPrzesuniecie;
    }
    return zapiszCyfry(p, zaokraglone<D>(m, e));
}

}  // namespace

char* zapiszDokladnieRzad(char* cel, const double* v, std::size_t n) {
    // The digits of a group first, then its texts: each loop's rounds are
    // short and independent of each other, so that the processor works on
    // several numbers at once, where one number's text after another's
    // would wait on each one's long chain of products.
    constexpr std::size_t kGrupa = 16;
    enum Rodzaj : unsigned char { kLiczba, kZero, kNieskonczonosc, kNieliczba };
    std::array<Cyfry, kGrupa> cyfry;
    std::array<Rodzaj, kGrupa> rodzaj;
    char* p = cel;
    for (std::size_t poczatek = 0; poczatek < n; poczatek += kGrupa) {
        const std::size_t ile = n - poczatek < kGrupa ? n - poczatek : kGrupa;
        for (std::size_t i = 0; i < ile; ++i) {
            u64 bity = 0;
            std::memcpy(&bity, &v[poczatek + i], sizeof bity);
            const int wykladnik = static_cast<int>((bity >> kBityMantysy) & 0x7ffu);
            const u64 ulamek = bity & ((u64{1} << kBityMantysy) - 1);
            const bool specjalna =
                wykladnik == kWykladnikNieskonczony || (wykladnik == 0 && ulamek == 0);
            rodzaj[i] = wykladnik == kWykladnikNieskonczony
                            ? (ulamek == 0 ? kNieskonczonosc : kNieliczba)
                            : (specjalna ? kZero : kLiczba);
            // A value that is not rounded goes through as 1, without a branch.
            const u64 m = specjalna ? u64{1} << kBityMantysy
                                    : (wykladnik == 0 ? ulamek : ulamek | u64{1} << kBityMantysy);
            const int e =
                specjalna ? -kBityMantysy : (wykladnik == 0 ? 1 : wykladnik) - kPrzesuniecie;
            cyfry[i] = zaokraglone<kCyfryDokladne>(m, e);
        }
        for (std::size_t i = 0; i < ile; ++i) {
            if (poczatek + i > 0) {
                *p++ = ' ';
            }
            if (rodzaj[i] == kNieliczba) {
                std::memcpy(p, "nan", 4);
                p += 3;
                continue;
            }
            if (std::signbit(v[poczatek + i])) {
                *p++ = '-';
            }
            switch (rodzaj[i]) {
                case kLiczba:
                    p = zapiszDokladneCyfry(p, cyfry[i]);
                    break;
                case kZero:
                    *p++ = '0';
                    break;
                default:
                    std::memcpy(p, "inf", 4);
                    p += 3;
                    break;
            }
        }
    }
    return p;
}

char* zapiszOgolnie(char* cel, double v) { return zapisz<kCyfryOgolne, zapiszOgolneCyfry>(cel, v); }

char* zapiszDokladnie(char* cel, double v) {
    return zapisz<kCyfryDokladne, zapiszDokladneCyfry>(cel, v);
}

}  // namespace taylor::explore
