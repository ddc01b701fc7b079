// Script files with includes: the included commands in place, paths from
// the including file's folder, and clear errors naming the file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/frame/script_file.h"
#include "tests/support/game_harness.h"

namespace fs = std::filesystem;
using reef::script::Op;

namespace {

class ScriptFiles : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = fs::path(h.dataDir) / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    // Each text as main.script is refused, the error saying `says`.
    struct Refused {
        const char* text;
        const char* says;
    };
    void expectRefused(std::initializer_list<Refused> cases) {
        for (const Refused& c : cases) {
            const ScriptFile f = loadScriptFile(write("main.script", c.text));
            EXPECT_FALSE(f.ok()) << c.text;
            EXPECT_NE(f.error.find(c.says), std::string::npos) << f.error;
            EXPECT_TRUE(f.commands.empty());
        }
    }
    GameHarness h;
};

TEST_F(ScriptFiles, IncludedCommandsTakeTheIncludeLinesPlace) {
    write("parts/visit.script", "tap 1 2\ninclude deeper.script  # from parts/\n");
    write("parts/deeper.script", "dump\n");
    const std::string main = write("main.script", "wait 1\ninclude parts/visit.script\nquit\n");
    const ScriptFile f = loadScriptFile(main);
    ASSERT_TRUE(f.ok()) << f.error;
    ASSERT_EQ(f.commands.size(), 4u);
    EXPECT_EQ(f.commands[0].op, Op::Wait);
    EXPECT_EQ(f.commands[1].op, Op::Tap);
    EXPECT_EQ(f.commands[2].op, Op::Dump);
    EXPECT_EQ(f.commands[3].op, Op::Quit);
    EXPECT_NE(f.where[2].find("'deeper.script': line 1"), std::string::npos) << f.where[2];
    EXPECT_NE(f.where[3].find("main.script': line 3"), std::string::npos) << f.where[3];
}

TEST_F(ScriptFiles, BadIncludesAreErrorsNamingTheLine) {
    write("bad.script", "wait 1\nfly 3\n");
    fs::create_directories(fs::path(h.dataDir) / "folder");
    expectRefused({
        {"wait 1\ninclude\n", "main.script': line 2: include needs a file"},
        {"include nowhere.script\n", "main.script': line 1: cannot read script"},
        {"include bad.script\n", "'bad.script': line 2: "},
        {"include main.script\n", "nest deeper than 8"},
        {"include folder\n", "main.script': line 1: cannot read script"},
    });
}

// A route names the activity the commands after it lead to; playing it does
// nothing, and one to anything but an activity is an error naming the line.
TEST_F(ScriptFiles, RoutesNameAnActivity) {
    const ScriptFile good = loadScriptFile(write("main.script", "route BathView\ntap 1 2\nroute DanceParty\n"));
    ASSERT_TRUE(good.ok()) << good.error;
    ASSERT_EQ(good.commands.size(), 3u);
    EXPECT_EQ(good.commands[0].op, Op::Route);
    EXPECT_EQ(good.commands[0].name, "BathView");
    expectRefused({
        {"wait 1\nroute MainScreen\n", "main.script': line 2: route needs an activity's screen (BathView, Pool_View, "},
        {"route Nowhere\n", "not 'Nowhere'"},
        {"route\n", "bad arguments for 'route'"},
        {"route BathView Pool_View\n", "bad arguments for 'route'"},
    });
}

// Each file is small, but every level includes the next many times over:
// the one byte limit over all included text stops it long before memory does.
TEST_F(ScriptFiles, IncludesThatMultiplyHitTheOneSizeLimit) {
    // level1 includes level2 64 times, level2 level3 64 times...: 64^3 reads of level4.
    for (int level = 1; level <= 4; ++level) {
        std::string text(8000, '#');
        text += '\n';
        for (int i = 0; level < 4 && i < 64; ++i) text += "include level" + std::to_string(level + 1) + ".script\n";
        write("level" + std::to_string(level) + ".script", text);
    }
    const ScriptFile f = loadScriptFile(write("main.script", "include level1.script\n"));
    EXPECT_FALSE(f.ok());
    EXPECT_NE(f.error.find("larger than"), std::string::npos) << f.error;
    EXPECT_TRUE(f.commands.empty());
}

}  // namespace
