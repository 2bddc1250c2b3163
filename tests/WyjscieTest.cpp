// The explorer's buffered writer: its numbers, texts longer than its buffer,
// numbers that meet the buffer's end, and what a failure stops.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "explore/Wyjscie.h"

#if defined(__unix__) || defined(__APPLE__)
#define TAYLOR_TEST_FMEMOPEN 1
#endif

namespace {

using taylor::explore::Wyjscie;

constexpr std::size_t kBufor = Wyjscie::kRozmiarBufora;

// An in-memory file that takes at most kPojemnosc bytes and refuses the
// rest: a writer that went on writing, or wrote the same bytes again and
// again, runs into the limit instead of filling a disk.
class OgraniczonyPlik : public testing::Test {
protected:
    static constexpr std::size_t kPojemnosc = 128 * kBufor;

    void SetUp() override {
#if defined(TAYLOR_TEST_FMEMOPEN)
        pamiec.assign(kPojemnosc, '\0');
        plik = fmemopen(pamiec.data(), pamiec.size(), "w");
        ASSERT_NE(plik, nullptr);
        wyjscie = std::make_unique<Wyjscie>(plik, "cannot write: ");
#else
        GTEST_SKIP() << "needs fmemopen, a file of a fixed size in memory";
#endif
    }

    void TearDown() override {
        wyjscie.reset();
        if (plik != nullptr) {
            std::fclose(plik);
        }
    }

    // Everything the writer has let out, once it has flushed.
    std::string zapisane() {
        EXPECT_TRUE(wyjscie->oproznij()) << wyjscie->blad();
        const long ile = std::ftell(plik);
        EXPECT_GE(ile, 0);
        return std::string(pamiec.data(), static_cast<std::size_t>(ile));
    }

    std::vector<char> pamiec;
    std::FILE* plik = nullptr;
    std::unique_ptr<Wyjscie> wyjscie;
};

std::string printfem(const char* format, double v) {
    char bufor[64];
    const int n = std::snprintf(bufor, sizeof bufor, format, v);
    return std::string(bufor, static_cast<std::size_t>(n));
}

// The numbers as the explorer writes them: -0 keeps its sign in both forms,
// and a tie in the sixth digit goes to the even one.
TEST_F(OgraniczonyPlik, NumbersAsPrintfGives) {
    wyjscie->ogolnie(-0.0).tekst(" ").dokladnie(-0.0).koniecLinii();
    wyjscie->ogolnie(1.015625).tekst(" ").dokladnie(1.015625).koniecLinii();
    wyjscie->ogolnie(-1.3877787807814457e-16).tekst(" ").dokladnie(0.1).koniecLinii();
    wyjscie->calkowita(LLONG_MIN).tekst(" ").calkowita(0).tekst(" ").calkowita(LLONG_MAX);
    wyjscie->koniecLinii();
    EXPECT_EQ(zapisane(),
              "-0 -0\n"
              "1.01562 1.015625\n"
              "-1.38778e-16 0.10000000000000001\n"
              "-9223372036854775808 0 9223372036854775807\n");
}

// A NaN of either sign is "nan" in the explorer's own numbers; taylor's %g
// keeps the C library's spelling.
TEST_F(OgraniczonyPlik, NaNSpeltOneWay) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    wyjscie->dokladnie(nan).tekst(" ").dokladnie(-nan).tekst(" ").ogolnieWTabeli(-nan);
    wyjscie->tekst(" ").ogolnieWTabeli(0.5).tekst(" ").ogolnie(-nan).koniecLinii();
    EXPECT_EQ(zapisane(), "nan nan nan 0.5 " + printfem("%g", -nan) + "\n");
}

// A number of every length, written with every amount of room from none to
// more than it needs left in the buffer: it is whole, once, in its place.
TEST_F(OgraniczonyPlik, NumberMeetsBufferEnd) {
    const double kDlugie = -2.2250738585072014e-308;  // the longest texts of both forms
    const std::string wypelnienie(kBufor, '.');
    std::string oczekiwane;
    for (std::size_t miejsce = 0; miejsce <= 26; ++miejsce) {
        const std::string przed = wypelnienie.substr(0, kBufor - miejsce);
        wyjscie->tekst(przed.data(), przed.size()).ogolnie(kDlugie).koniecLinii();
        oczekiwane += przed + printfem("%g", kDlugie) + "\n";
        wyjscie->tekst(przed.data(), przed.size()).dokladnie(kDlugie).koniecLinii();
        oczekiwane += przed + printfem("%.17g", kDlugie) + "\n";
        wyjscie->tekst(przed.data(), przed.size()).calkowita(LLONG_MIN).koniecLinii();
        oczekiwane += przed + "-9223372036854775808\n";
        // Each round starts again at the start of a buffer.
        ASSERT_TRUE(wyjscie->oproznij()) << wyjscie->blad();
    }
    ASSERT_LT(oczekiwane.size(), kPojemnosc);
    EXPECT_TRUE(zapisane() == oczekiwane);  // too long to print when it fails
}

// Texts of several buffers' length, in one call and as a C string, after a
// few bytes and before a few more: every byte once, in order.
TEST_F(OgraniczonyPlik, TextLongerThanBuffer) {
    std::string dlugi;
    for (std::size_t i = 0; dlugi.size() < 2 * kBufor + 123; ++i) {
        dlugi += std::to_string(i) + ' ';
    }
    wyjscie->tekst("abc").tekst(dlugi.data(), dlugi.size()).tekst(dlugi.c_str()).tekst("xyz");
    const std::string oczekiwane = "abc" + dlugi + dlugi + "xyz";
    ASSERT_LT(oczekiwane.size(), kPojemnosc);
    EXPECT_TRUE(zapisane() == oczekiwane);  // too long to print when it fails
}

// More than the file takes: the first refusal is kept with its reason, and
// the writer stops there.
TEST_F(OgraniczonyPlik, FileThatFillsUp) {
    const std::string blok(kBufor / 2 + 1, 'x');
    for (std::size_t i = 0; i < 3 * kPojemnosc / blok.size(); ++i) {
        wyjscie->tekst(blok.data(), blok.size());
    }
    EXPECT_FALSE(wyjscie->oproznij());
    EXPECT_EQ(wyjscie->blad().rfind("cannot write: ", 0), 0u) << wyjscie->blad();
    EXPECT_GT(wyjscie->blad().size(), std::string("cannot write: ").size());
}

// A device that refuses every write: the failure is kept with its reason,
// and nothing more is written after it, even once the same stream would
// take it (reopened on a file of its own).
TEST(WyjscieTest, FailedWriteIsKept) {
    std::FILE* pelne = std::fopen("/dev/full", "w");
    if (pelne == nullptr) {
        GTEST_SKIP() << "needs /dev/full, a device that refuses every write";
    }
    const ScratchDir dir;
    const std::string potem = (dir / "after.txt").string();
    {
        taylor::explore::Wyjscie wyjscie(pelne, "cannot write the trace: ");
        wyjscie.tekst("Badany punkt: ").ogolnie(-1.0).koniecLinii();
        EXPECT_FALSE(wyjscie.oproznij());
        EXPECT_EQ(wyjscie.blad(), "cannot write the trace: No space left on device");
        pelne = std::freopen(potem.c_str(), "w", pelne);
        ASSERT_NE(pelne, nullptr);
        // Less than a buffer: a writer gone wrong must not fill the disk.
        wyjscie.tekst("more").koniecLinii().ogolnie(0.5).dokladnie(0.5).calkowita(1);
        EXPECT_FALSE(wyjscie.oproznij());
        EXPECT_EQ(wyjscie.blad(), "cannot write the trace: No space left on device");
    }
    std::fclose(pelne);
    EXPECT_EQ(dir.czytaj("after.txt"), "");
}

}  // namespace
