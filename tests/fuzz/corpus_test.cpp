// Every file of the fuzz corpus (crashes found included) goes through the
// same entry points as the fuzzers, plus cut and flipped copies of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace fs = std::filesystem;

namespace {
using Entry = void (*)(const std::uint8_t*, std::size_t);

struct Target {
    const char* name;
    const char* corpus;
    Entry entry;
};
constexpr Target kTargets[] = {
#define FUZZ_TARGET(entry, corpus) {#entry, #corpus, fuzz::entry},
#include "tests/fuzz/fuzz_targets.def"
#undef FUZZ_TARGET
};
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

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

class FuzzCorpus : public testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, Replays) { replay(GetParam().corpus, GetParam().entry); }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& p) { return std::string(p.param.name); });
