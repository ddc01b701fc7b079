// A broken manifest stops the run with exit status 2 and names file and line.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "run_asset_pack.h"

namespace lagoonetta::assets {
namespace {
using testing::runAssetPack;
using testing::ScratchDir;

constexpr const char* kTop = "# a comment counts as a line\nname\tkind\tsize\tlook\nok.png\timage\t8x8\trect,#ffffff,\n";

struct BadManifest {
    // Shown when a case fails, and also turned into the test's name, so it must differ from case
    // to case.
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // file name, content
    std::string expected;                                     // part of the message
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// BadManifest. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadManifest& c, std::ostream* os) { *os << c.what; }

class ManifestErrors : public ::testing::TestWithParam<BadManifest> {};

TEST_P(ManifestErrors, StopWithFileAndLine) {
    const auto& c = GetParam();
    ScratchDir dir("bad");
    // The manifest folder and the output folder are siblings in the scratch folder, so nothing the
    // program writes can land among its input.
    for (const auto& [name, text] : c.files) testing::writeText(dir.path() / "manifest" / name, text);

    auto run = runAssetPack({"--manifest", (dir.path() / "manifest").string(), "--out", (dir.path() / "out").string()});
    // Both checks are EXPECT, so a wrong status still lets the message be compared and shown.
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << "wanted \"" << c.expected << "\" in:\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestErrors,
    ::testing::Values(
        BadManifest{"unknown kind", {{"bath.tsv", std::string(kTop) + "x.png\timgae\t8x8\trect,#ffffff,\n"}},
                    "bath.tsv:4: unknown kind \"imgae\""},
        BadManifest{"bad size", {{"bath.tsv", std::string(kTop) + "x.png\timage\t8by8\trect,#ffffff,\n"}},
                    "bath.tsv:4: bad size \"8by8\""},
        BadManifest{"sound with a size", {{"bath.tsv", std::string(kTop) + "x.mp3\teffect\t8x8\tpop\n"}},
                    "bath.tsv:4: bad size"},
        BadManifest{"missing column", {{"spa.tsv", std::string(kTop) + "x.png\timage\t8x8\n"}},
                    "spa.tsv:4: expected 4 tab-separated columns"},
        BadManifest{"bad colour", {{"spa.tsv", std::string(kTop) + "x.png\timage\t8x8\tellipse,#12345,\n"}},
                    "spa.tsv:4: bad colour"},
        BadManifest{"endless burst", {{"pool.tsv", std::string(kTop) + "x.plist\tparticle\t-\tburst 60,#ffffff\n"}},
                    "pool.tsv:4: a burst lasts"},
        BadManifest{"no header", {{"party.tsv", "ok.png\timage\t8x8\trect,#ffffff,\n"}}, "party.tsv:1: the first line"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "bad size"
        // becomes "bad_size". Only spaces are replaced, so a new description must bring no other
        // punctuation.
        std::string name;
        for (char c : std::string(info.param.what)) name += (c == ' ') ? '_' : c;
        return name;
    });

TEST(ManifestDuplicates, NameBothFiles) {
    ScratchDir dir("dup");
    testing::writeText(dir.path() / "common.tsv", kTop);
    testing::writeText(dir.path() / "party.tsv", "name\tkind\tsize\tlook\nok.png\timage\t9x9\trect,#000000,\n");
    auto run = runAssetPack({"--manifest", dir.str(), "--out", (dir.path() / "out").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("party.tsv:2: duplicate name \"ok.png\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("common.tsv:3"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lagoonetta::assets
