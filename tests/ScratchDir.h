// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
#ifndef TAYLOR_TESTS_SCRATCHDIR_H
#define TAYLOR_TESTS_SCRATCHDIR_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class ScratchDir {
public:
    ScratchDir() {
        std::random_device los;
        sciezka = std::filesystem::temp_directory_path() /
                  ("taylor-test-" + std::to_string(los()) + "-" + std::to_string(los()));
        std::filesystem::create_directories(sciezka);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(sciezka, ignored);
    }

    std::filesystem::path operator/(const std::string& nazwa) const { return sciezka / nazwa; }

    // The whole file read in text mode, or an empty text if it is missing.
    std::string czytaj(const std::string& nazwa) const {
        std::ifstream plik(sciezka / nazwa);
        return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path sciezka;
};

#endif  // TAYLOR_TESTS_SCRATCHDIR_H
