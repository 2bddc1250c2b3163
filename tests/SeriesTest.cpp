// The choice of the array form's processor variant: what each processor
// can run, and which code runs on a machine without each feature.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "Bits.h"
#include "evaluator/Series.h"

namespace {

namespace detail = taylor::detail;
using detail::Procesor;
using detail::RejestryProcesora;
using detail::Wariant;

// CPUID's bits and XCR0's that the choice reads.
constexpr unsigned int kOsxsave = 1u << 27;
constexpr unsigned int kAvx = 1u << 28;
constexpr unsigned int kAvx2 = 1u << 5;
constexpr unsigned int kAvx512f = 1u << 16;
constexpr unsigned int kSseAvx = 0x7u;           // x87, SSE and AVX state
constexpr unsigned int kWszystkieStany = 0xe7u;  // and the opmask and 512-bit state
constexpr unsigned int kLisc1 = kOsxsave | kAvx;
constexpr unsigned int kLisc7 = kAvx2 | kAvx512f;

struct ProcesorCase {
    const char* name;
    RejestryProcesora rejestry;
    bool avx2;
    bool avx512;
};

void PrintTo(const ProcesorCase& c, std::ostream* os) { *os << c.name; }

class Wybor : public testing::TestWithParam<ProcesorCase> {};

// A variant is chosen only where the processor has its instructions and
// the operating system saves the registers they use on every switch.
TEST_P(Wybor, Supported) {
    const ProcesorCase& c = GetParam();
    const Procesor p = detail::rozpoznajProcesor(c.rejestry);
    EXPECT_EQ(p.avx2, c.avx2);
    EXPECT_EQ(p.avx512, c.avx512);
}

INSTANTIATE_TEST_SUITE_P(
    Cpu, Wybor,
    testing::Values(
        ProcesorCase{"Everything", {kLisc1, true, kLisc7, kWszystkieStany}, true, true},
        ProcesorCase{"Nothing", {0u, false, 0u, 0u}, false, false},
        ProcesorCase{"Avx2Only", {kLisc1, true, kAvx2, kWszystkieStany}, true, false},
        // The system saves no AVX-512 state, or only some of it: the part
        // left unsaved named as XCR0's bits are.
        ProcesorCase{"UnsavedAvx512", {kLisc1, true, kLisc7, kSseAvx}, true, false},
        ProcesorCase{
            "UnsavedOpmask", {kLisc1, true, kLisc7, kWszystkieStany & ~0x20u}, true, false},
        ProcesorCase{
            "UnsavedZmmHi256", {kLisc1, true, kLisc7, kWszystkieStany & ~0x40u}, true, false},
        ProcesorCase{
            "UnsavedHi16Zmm", {kLisc1, true, kLisc7, kWszystkieStany & ~0x80u}, true, false},
        ProcesorCase{"UnsavedAvx", {kLisc1, true, kLisc7, 0x3u}, false, false},
        // Without OSXSAVE the system saves nothing beyond SSE, whatever
        // XCR0 would say.
        ProcesorCase{"NoOsxsave", {kAvx, true, kLisc7, kWszystkieStany}, false, false},
        ProcesorCase{"NoAvx", {kOsxsave, true, kLisc7, kWszystkieStany}, false, false},
        ProcesorCase{"NoLeaf7", {kLisc1, false, kLisc7, kWszystkieStany}, false, false},
        // The AVX-512 variant is built for AVX-512F, which includes AVX2.
        ProcesorCase{"Avx512fNoAvx2", {kLisc1, true, kAvx512f, kWszystkieStany}, false, false}),
    [](const testing::TestParamInfo<ProcesorCase>& c) { return std::string(c.param.name); });

// The points of every case: a few across [-2, 2], one block of every
// variant and a partial one after it.
std::vector<double> punkty() {
    constexpr int kPunkty = 21;
    std::vector<double> x;
    x.reserve(kPunkty);
    for (int k = 0; k < kPunkty; ++k) {
        x.push_back(-2.0 + 0.2 * k);
    }
    return x;
}

// A machine without some of this processor's features, as the tests make
// it; the processor as it is again at the end.
class OgraniczonyProcesor {
public:
    explicit OgraniczonyProcesor(const Procesor& bez) { detail::ograniczProcesor(&bez); }
    ~OgraniczonyProcesor() { detail::ograniczProcesor(nullptr); }
    OgraniczonyProcesor(const OgraniczonyProcesor&) = delete;
    OgraniczonyProcesor& operator=(const OgraniczonyProcesor&) = delete;
};

struct MaszynaCase {
    const char* name;
    Procesor procesor;      // what the machine has
    Wariant najlepszy;      // the variant chosen there
    Wariant zamiastAvx512;  // what runs there when AVX-512 is asked for
    Wariant zamiastAvx2;
};

void PrintTo(const MaszynaCase& c, std::ostream* os) { *os << c.name; }

class Maszyna : public testing::TestWithParam<MaszynaCase> {};

// The lanes of each variant's vectors; the baseline's depend on the step
// count and the build.
std::size_t pasy(Wariant wariant) {
    return wariant == Wariant::Avx512 ? 8 : wariant == Wariant::Avx2 ? 4 : 0;
}

// On a machine without a feature, the variants that need it are not
// available, the fastest one left is chosen, and a variant asked for that
// the machine lacks runs the widest code it has, with the same bits. Only
// features this processor has can be taken away, so the cases that need
// more skip.
TEST_P(Maszyna, RunsWidestCode) {
    const MaszynaCase& c = GetParam();
    if ((c.procesor.avx512 && !detail::dostepny(Wariant::Avx512)) ||
        (c.procesor.avx2 && !detail::dostepny(Wariant::Avx2))) {
        GTEST_SKIP() << "this processor or build lacks what the case needs";
    }
    const std::vector<double> x = punkty();
    std::vector<double> oczekiwane(x.size());
    const OgraniczonyProcesor maszyna(c.procesor);
    EXPECT_EQ(detail::dostepny(Wariant::Avx2), c.procesor.avx2);
    EXPECT_EQ(detail::dostepny(Wariant::Avx512), c.procesor.avx512);
    EXPECT_TRUE(detail::dostepny(Wariant::Podstawowy));
    EXPECT_EQ(detail::najlepszyWariant(), c.najlepszy);
    const struct {
        Wariant zadany;
        Wariant wykonany;
    } zadania[] = {{Wariant::Podstawowy, Wariant::Podstawowy},
                   {Wariant::Avx2, c.zamiastAvx2},
                   {Wariant::Avx512, c.zamiastAvx512}};
    for (const int n : {4, 40}) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            oczekiwane[k] = detail::suma(x[k], n);
        }
        for (const auto& z : zadania) {
            std::vector<double> wynik(x.size());
            const detail::Wykonanie w =
                detail::sumyTablicy(x.data(), wynik.data(), x.size(), n, z.zadany);
            EXPECT_EQ(w.wariant, z.wykonany) << detail::nazwa(z.zadany) << ", " << n << " steps";
            if (z.wykonany != Wariant::Podstawowy) {
                EXPECT_EQ(w.pasy, pasy(z.wykonany)) << detail::nazwa(z.zadany) << ", " << n;
            }
            for (std::size_t k = 0; k < x.size(); ++k) {
                ASSERT_TRUE(takieSameBity(wynik[k], oczekiwane[k]))
                    << detail::nazwa(z.zadany) << ", x = " << x[k] << ", " << n << " steps";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cpu, Maszyna,
    testing::Values(MaszynaCase{"Baseline",
                                {false, false},
                                Wariant::Podstawowy,
                                Wariant::Podstawowy,
                                Wariant::Podstawowy},
                    MaszynaCase{"Avx2", {true, false}, Wariant::Avx2, Wariant::Avx2, Wariant::Avx2},
                    MaszynaCase{
                        "Avx512", {true, true}, Wariant::Avx512, Wariant::Avx512, Wariant::Avx2}),
    [](const testing::TestParamInfo<MaszynaCase>& c) { return std::string(c.param.name); });

// Taking a feature away is undone: the processor as it is again.
TEST(OgraniczProcesor, NullptrRestoresIt) {
    const Wariant przed = detail::najlepszyWariant();
    detail::ograniczProcesor(nullptr);
    {
        const OgraniczonyProcesor maszyna(Procesor{false, false});
        EXPECT_EQ(detail::najlepszyWariant(), Wariant::Podstawowy);
    }
    EXPECT_EQ(detail::najlepszyWariant(), przed);
}

}  // namespace
