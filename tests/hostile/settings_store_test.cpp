// Settings files built to cost memory and time, and a second writer beside
// the game: the store reads what fits, keeps the rest aside whole, always
// saves again, and never drops what another writer saved.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "engine/platform/log.h"
#include "engine/storage/user_defaults.h"
#include "tests/hostile/log_lines.h"
#include "tests/hostile/temp_dir.h"

using namespace reef;

namespace {
// Short entries, as a 1 MB file of tens of thousands holds them.
std::string entries(int n, const char* type, const char* value) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "<entry key=\"" + std::to_string(i) + "\" type=\"" + type + "\"" + value + "/>";
    return s;
}
std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<entry>";
    for (int i = 0; i < depth; ++i) s += "</entry>";
    return s;
}
// Written back, each entry gains its indent and line end: a file just
// under the limit comes back just over it.
std::string grows() {
    std::string s;
    for (int i = 0; i < 9000; ++i) s += "<entry key=\"t" + std::to_string(i) + "\" type=\"x\" value=\"" + std::string(78, 'v') + "\"/>";
    return s;
}
const char* kOurs = "<entry key=\"Scale_Ratio\" type=\"float\" value=\"0.5\"/>";

}  // namespace

TEST(SettingsStore, AFileItCannotKeepWholeIsKeptAsideAndTheGamesEntriesAreStillSaved) {
    // Past the count, which entries stay is the file's order and then the
    // keys' order: the game's own key survives only where it is not crowded.
    struct Case { const char* name; std::string body; const char* why; bool oursStay = true; };
    const Case cases[] = {
        {"30,000 nested entries", nested(30000), "nested deeper than 16 elements"},
        {"69,000 nested levels", nested(69000), "nested deeper than 16 elements"},
        {"34,000 entries of an unknown type", entries(34000, "l", ""), "more than 10000 entries"},
        {"20,000 typed entries", entries(20000, "int", " value=\"1\""), "more than 10000 entries", false},
        {"unknown entries that grow when written back", grows(), "would not fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("whole");
        const std::string file = dir / "settings.xml";
        const std::string original = std::string("<defaults>") + kOurs + c.body + "</defaults>";
        ASSERT_LE(original.size(), UserDefaults::kMaxFileBytes);
        std::ofstream(file) << original;
        LogLines logs;
        UserDefaults& u = UserDefaults::get();
        u.open(file);
        EXPECT_NE(logs.all().find("settings file cannot be kept whole: " + file), std::string::npos) << logs.all();
        EXPECT_NE(logs.all().find(c.why), std::string::npos) << logs.all();
        EXPECT_TRUE(readAll(file + ".unreadable") == original);
        EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 0.5f);
        // Saves work again, now and on every later start.
        u.setBoolForKey("Ad_Gravity_Bottom", true);
        ASSERT_TRUE(u.flush()) << logs.all();
        u.open(file);
        EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom"));
        if (c.oursStay) {
            EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 0.5f);
        }
        u.setIntegerForKey("again", 1);
        EXPECT_TRUE(u.flush());
        EXPECT_LE(readAll(file).size(), UserDefaults::kMaxFileBytes);
        u.open("");
    }
}

TEST(SettingsStore, ASaveKeepsWhatAnotherWriterAddedAndChangesOnlyItsOwnKeys) {
    TempDir dir("merge");
    const std::string file = dir / "settings.xml";
    std::ofstream(file) << "<defaults><entry key=\"shared\" type=\"int\" value=\"1\"/>"
                           "<entry key=\"contested\" type=\"int\" value=\"1\"/></defaults>";
    UserDefaults& u = UserDefaults::get();
    u.open(file);
    u.setIntegerForKey("contested", 2);
    u.setStringForKey("ours", "a");
    // Another copy saves meanwhile: two new entries, one of a type we cannot read, and a change.
    std::ofstream(file) << "<defaults><entry key=\"shared\" type=\"int\" value=\"7\"/>"
                           "<entry key=\"contested\" type=\"int\" value=\"3\"/>"
                           "<entry key=\"theirs\" type=\"bool\" value=\"true\"/>"
                           "<entry key=\"fromJava\" type=\"long\" value=\"9000000000\"/></defaults>";
    ASSERT_TRUE(u.flush());
    // Theirs stay, ours replace theirs, and the store now reads the merged file.
    EXPECT_EQ(u.getIntegerForKey("shared"), 7);
    EXPECT_EQ(u.getIntegerForKey("contested"), 2);
    EXPECT_TRUE(u.getBoolForKey("theirs"));
    const std::string saved = readAll(file);
    EXPECT_NE(saved.find("key=\"fromJava\" type=\"long\" value=\"9000000000\""), std::string::npos) << saved;
    u.open(file);
    EXPECT_EQ(u.getIntegerForKey("shared"), 7);
    EXPECT_EQ(u.getIntegerForKey("contested"), 2);
    EXPECT_EQ(u.getStringForKey("ours"), "a");
    EXPECT_TRUE(u.getBoolForKey("theirs"));

    // A file someone turned to garbage meanwhile is kept aside, and this run's state saved whole.
    u.setIntegerForKey("later", 1);
    std::ofstream(file) << "not xml";
    ASSERT_TRUE(u.flush());
    EXPECT_EQ(readAll(file + ".unreadable"), "not xml");
    u.open(file);
    EXPECT_EQ(u.getIntegerForKey("shared"), 7);
    EXPECT_EQ(u.getIntegerForKey("later"), 1);
    u.open("");
}
