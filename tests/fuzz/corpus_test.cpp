// Every file of the fuzz corpus (crashes found included) goes through the
// same entry points as the fuzzers, plus cut and flipped copies of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace fs = std::filesystem;

namespace {
using Entry = void (*)(const std::uint8_t*, std::size_t);

std::vector<std::uint8_t> read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void replay(const char* dir, Entry entry) {
    fs::path root = fs::path(LAGOONETTA_FUZZ_CORPUS) / dir;
    int files = 0;
    for (auto& f : fs::directory_iterator(root)) {
        auto bytes = read(f.path());
        entry(bytes.data(), bytes.size());
        // Truncations and bit flips: the cheap part of what a fuzzer tries.
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 16) entry(bytes.data(), cut);
        for (std::size_t i = 0; i < bytes.size(); i += 1 + bytes.size() / 16) {
            auto copy = bytes;
            copy[i] ^= 0x5a;
            entry(copy.data(), copy.size());
        }
        ++files;
    }
    EXPECT_GT(files, 0) << "empty corpus " << root;
}
}  // namespace

TEST(FuzzCorpus, ParticleFiles) { replay("plist", fuzz::particleFile); }
TEST(FuzzCorpus, SettingsFiles) { replay("defaults", fuzz::settingsFile); }
TEST(FuzzCorpus, Scripts) { replay("script", fuzz::scriptText); }
TEST(FuzzCorpus, HostStrings) { replay("host", fuzz::hostStrings); }
TEST(FuzzCorpus, ImageHeaders) { replay("image", fuzz::imageHeader); }
TEST(FuzzCorpus, ScriptsPlayed) { replay("play", fuzz::scriptPlay); }
