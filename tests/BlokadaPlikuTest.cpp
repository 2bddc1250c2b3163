// The results file's lock: one run at a time, and nothing lost by taking it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchDir.h"
#include "evaluator/BlokadaPliku.h"
#include "evaluator/Taylor.h"

namespace {

using taylor::BlokadaPliku;

// emscripten's flock takes every lock and refuses none: its programs run
// one at a time, in a page or under node, so there is no other run to keep
// out.
#if defined(__EMSCRIPTEN__)
#define POMIN_BEZ_BLOKAD() GTEST_SKIP() << "emscripten's flock refuses no lock"
#else
#define POMIN_BEZ_BLOKAD() static_cast<void>(0)
#endif

TEST(BlokadaPliku, RefusedUntilReleased) {
    POMIN_BEZ_BLOKAD();
    ScratchDir katalog;
    const std::string plik = (katalog / "wyniki.txt").string();
    {
        BlokadaPliku pierwsza(plik);
        EXPECT_FALSE(pierwsza.zajeta());
        BlokadaPliku druga(plik);
        EXPECT_TRUE(druga.zajeta());
    }
    BlokadaPliku trzecia(plik);
    EXPECT_FALSE(trzecia.zajeta());
}

TEST(BlokadaPliku, KeepsOrCreatesTheFile) {
    ScratchDir katalog;
    const std::string istniejacy = (katalog / "istniejacy.txt").string();
    std::ofstream(istniejacy) << "1 2 1 0\n";
    const std::string brakujacy = (katalog / "brakujacy.txt").string();
    BlokadaPliku a(istniejacy);
    BlokadaPliku b(brakujacy);
    EXPECT_EQ(katalog.czytaj("istniejacy.txt"), "1 2 1 0\n");
    ASSERT_TRUE(std::filesystem::exists(brakujacy));
    EXPECT_EQ(std::filesystem::file_size(brakujacy), 0u);
}

#if defined(_WIN32)
constexpr const char* kUrzadzeniePuste = "NUL";
#else
constexpr const char* kUrzadzeniePuste = "/dev/null";
#endif

TEST(BlokadaPliku, LeavesNonRegularFiles) {
    // Any number of runs may write to a device at once.
    BlokadaPliku pierwsza(kUrzadzeniePuste);
    BlokadaPliku druga(kUrzadzeniePuste);
    EXPECT_FALSE(druga.zajeta());
    ScratchDir katalog;
    // A folder cannot be opened for writing: the caller's own opening says
    // why, and the lock must not claim that another run has it.
    BlokadaPliku folder((katalog / "").string());
    EXPECT_FALSE(folder.zajeta());
}

TEST(BlokadaPliku, BarsASecondEvaluator) {
    POMIN_BEZ_BLOKAD();
    ScratchDir katalog;
    const std::string plik = (katalog / "filemoje.txt").string();
    std::ostringstream konsola;
    taylor::Taylor pierwszy(konsola, plik);
    pierwszy.ObliczycWartoscEdoX(-1.0, 4);
    {
        taylor::Taylor drugi(konsola, plik);
        drugi.ObliczycWartoscEdoX(1.0, 4);
        EXPECT_EQ(drugi.BladPliku(),
                  "cannot open \"" + plik + "\" for writing: another run is writing it");
    }
    EXPECT_EQ(pierwszy.BladPliku(), "");
    EXPECT_EQ(katalog.czytaj("filemoje.txt"), "-1 0.325 -1 0.0428794\n");
}

}  // namespace
