// The sounds' sources: tunes and recipes a person edits. A bad source stops
// the run naming the place; a changed tune or recipe redoes only the sounds
// made from it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_asset_pack.h"

namespace lagoonetta::assets {
namespace {
using testing::runAssetPack;
using testing::ScratchDir;

constexpr const char* kHeader = "name\tkind\tsize\tlook\n";
// Four tab-separated fields to a line, with - where a word has no tone. The file order is click,
// buzz, voice, while the unknown word message is expected to list them alphabetically.
constexpr const char* kRecipes =
    "# word\ttone\ttool\targuments\n"
    "click\t1800\tsox\tsynth 0.05 sine {hz} fade q 0.002 0.05 0.04\n"
    "buzz\t200\tsox\tsynth 0.1 square {hz*2}\n"
    "voice\t-\tespeak\t-v en-us\n";

// All tunes share this head, so two of them differ only in their notes.
std::string tune(const std::string& notes) {
    return "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 10\n" + notes + " |\n";
}

// The same scratch folder gives the same paths each time, which lets a later run find the output
// and stamps of an earlier one.
std::vector<std::string> args(const ScratchDir& dir) {
    return {"--manifest", (dir.path() / "manifest").string(), "--out", (dir.path() / "out").string(), "--sounds",
            (dir.path() / "sounds").string(), "--stamps", (dir.path() / "pack.stamps").string()};
}

struct BadSource {
    const char* what;
    std::string manifestLine;  // after the header, in common.tsv (line 2)
    std::string recipes;  // empty: no recipes file
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadSource. Without it a failing case would be shown as raw bytes and not by its label.
void PrintTo(const BadSource& c, std::ostream* os) { *os << c.what; }

class SoundSourceErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(SoundSourceErrors, StopWithThePlace) {
    const auto& c = GetParam();
    ScratchDir dir("bad_sound");
    testing::writeText(dir.path() / "manifest" / "common.tsv", kHeader + c.manifestLine + "\n");
    if (!c.recipes.empty()) testing::writeText(dir.path() / "sounds" / "recipes.tsv", c.recipes);
    // A good tune is present in every case, so the sounds folder exists even when the recipes file
    // is left out, and a music case fails because of its look alone.
    testing::writeText(dir.path() / "sounds" / "ok.abc", tune("CDEF GABc"));
    auto run = runAssetPack(args(dir));
    // There is no check for the sound tools here, so these errors must be reported on machines
    // without them too.
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << "wanted \"" << c.expected << "\" in:\n" << run.output;
}

// Expected texts are fragments, cut before anything that varies, such as the scratch folder's path
// after "cannot read". In the voice case the word looked up is "voice", not the spoken text
// "hello". A word defined twice is reported at its second line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSourceErrors,
    ::testing::Values(
        BadSource{"unknown word", "x.mp3\teffect\t-\tboing", kRecipes, "common.tsv:2: unknown sound recipe \"boing\" (buzz, click, voice"},
        BadSource{"missing tune", "x.mp3\tmusic\t-\tgone.abc", kRecipes, "common.tsv:2: cannot read"},
        BadSource{"tune outside the sources", "x.mp3\tmusic\t-\t../ok.abc", kRecipes, "a tune is a file name in"},
        BadSource{"music that is not a tune", "x.mp3\tmusic\t-\tloop 262", kRecipes, "music look must be a tune file NAME.abc"},
        BadSource{"voice without a voice recipe", "x.mp3\tvoice\t-\thello", "click\t-\tsox\tsynth 0.1 sine 440\n",
                  "unknown sound recipe \"voice\""},
        BadSource{"short recipe line", "x.mp3\teffect\t-\tclick", "click\t1800\tsox\n", "recipes.tsv:1: want 4 tab-separated"},
        BadSource{"unknown tool", "x.mp3\teffect\t-\tclick", "click\t1800\tfm\tsynth\n", "recipes.tsv:1: unknown tool \"fm\""},
        BadSource{"bad tone", "x.mp3\teffect\t-\tclick", "click\tloud\tsox\tsynth 0.1 sine 440\n", "tone \"loud\" is not"},
        BadSource{"word twice", "x.mp3\teffect\t-\tclick", "click\t-\tsox\tsynth 0.1 sine 440\nclick\t-\tsox\tsynth\n",
                  "recipes.tsv:2: \"click\" is defined twice"},
        BadSource{"gm without notes", "x.mp3\teffect\t-\tclick", "click\t-\tgm\t9\n", "gm wants a program and at least one note"},
        BadSource{"no recipes file", "x.mp3\teffect\t-\tclick", "", "cannot read the sound recipes"}));

bool haveSoundTools() {
    for (const char* tool : {"abc2midi", "fluidsynth", "sox", "lame", "espeak-ng"}) {
        bool found = false;
        // PATH may be unset, and building the stream's string from a null pointer is undefined, so
        // an empty text stands in.
        std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
        // Tries each folder in turn: with /usr/bin:/bin, sox is sought as /usr/bin/sox, then
        // /bin/sox. Once one is found, the short circuit skips further access calls.
        for (std::string dir; std::getline(path, dir, ':');) found = found || ::access((dir + "/" + tool).c_str(), X_OK) == 0;
        if (!found) return false;
    }
    // The sound font is looked for at this one path, so a copy elsewhere still skips the test.
    return ::access("/usr/share/sounds/sf2/TimGM6mb.sf2", R_OK) == 0;
}

TEST(SoundSources, AChangedTuneOrRecipeRedoesOnlyItsSounds) {
    if (!haveSoundTools()) GTEST_SKIP() << "the sound tools are not installed (tools/setup.sh)";
    ScratchDir dir("sound_sources");
    // Five sounds from two tunes and three different recipes, so each later edit touches the
    // source of exactly one. The header is wrapped in std::string because two character pointers
    // cannot be added.
    testing::writeText(dir.path() / "manifest" / "common.tsv",
                       std::string(kHeader) + "a.mp3\tmusic\t-\ta.abc\nb.mp3\tmusic\t-\tb.abc\n"
                                              "tap.mp3\teffect\t-\tclick\nhum.mp3\teffect\t-\tbuzz 300\n"
                                              "hi.mp3\tvoice\t-\thi\n");
    testing::writeText(dir.path() / "sounds" / "recipes.tsv", kRecipes);
    testing::writeText(dir.path() / "sounds" / "a.abc", tune("CDEF GABc"));
    testing::writeText(dir.path() / "sounds" / "b.abc", tune("cBAG FEDC"));

    auto first = runAssetPack(args(dir));
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("5 made, 0 up to date"), std::string::npos) << first.output;

    // Only the last note changes, from C to E, so the file keeps its length.
    testing::writeText(dir.path() / "sounds" / "b.abc", tune("cBAG FEDE"));
    auto tuneChanged = runAssetPack(args(dir));
    ASSERT_EQ(tuneChanged.status, 0) << tuneChanged.output;
    EXPECT_NE(tuneChanged.output.find("music: b.mp3"), std::string::npos) << tuneChanged.output;
    EXPECT_NE(tuneChanged.output.find("1 made, 4 up to date"), std::string::npos) << tuneChanged.output;

    std::string recipes = kRecipes;
    // Four characters are replaced at the first match, turning click's length of 0.05 into 0.06;
    // the 0.05 in its fade stays. The lines for buzz and voice are untouched.
    recipes.replace(recipes.find("0.05 sine"), 4, "0.06");
    testing::writeText(dir.path() / "sounds" / "recipes.tsv", recipes);
    auto recipeChanged = runAssetPack(args(dir));
    ASSERT_EQ(recipeChanged.status, 0) << recipeChanged.output;
    EXPECT_NE(recipeChanged.output.find("effect: tap.mp3"), std::string::npos) << recipeChanged.output;
    // hum.mp3 and hi.mp3 draw on the same recipes file, so a change has to be traced to the single
    // recipe and not to the file. b.mp3 counts as up to date again after its remake in the second
    // run.
    EXPECT_NE(recipeChanged.output.find("1 made, 4 up to date"), std::string::npos) << recipeChanged.output;
}

}  // namespace
}  // namespace lagoonetta::assets
