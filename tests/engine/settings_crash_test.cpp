// A settings file must survive the process dying at any moment of a save:
// a child saves in a loop and is killed by a timer at a random instant; the
// file it leaves must load and hold one consistent generation.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/log.h"
#include "engine/storage/user_defaults.h"

using namespace reef;
namespace fs = std::filesystem;

namespace {
std::string payloadFor(int gen) { return std::string(2000 + gen % 97, char('a' + gen % 26)); }

[[noreturn]] void saveForever(const std::string& path, long killAfterMicros) {
    UserDefaults& u = UserDefaults::get();
    u.open(path);
    int gen = u.getIntegerForKey("gen", 0);
    // SIGALRM's default action ends the process wherever it is.
    itimerval t{};
    t.it_value.tv_sec = killAfterMicros / 1000000;
    t.it_value.tv_usec = killAfterMicros % 1000000;
    setitimer(ITIMER_REAL, &t, nullptr);
    for (;;) {
        ++gen;
        u.setIntegerForKey("gen", gen);
        u.setStringForKey("payload", payloadFor(gen));
        u.setFloatForKey("Scale_Ratio", float(gen) / 1000.0f);
        u.flush();
    }
}
}  // namespace

TEST(SettingsCrash, AKilledSaveLeavesTheOldOrTheNewFileNeverABrokenOne) {
    log::setEcho(false);
    const fs::path dir = fs::temp_directory_path() / ("lagoonetta-crash-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "settings.xml").string();
    std::mt19937 rng(12345);
    int lastGen = 0;
    for (int round = 0; round < 60; ++round) {
        const long micros = 200 + long(rng() % 20000);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(path, micros);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child should have been stopped by its timer";
        UserDefaults& u = UserDefaults::get();
        u.open(path);
        const int gen = u.getIntegerForKey("gen", 0);
        EXPECT_GE(gen, lastGen) << "round " << round << ": a save went backwards";
        if (gen > 0) {
            EXPECT_EQ(u.getStringForKey("payload"), payloadFor(gen)) << "round " << round << ": torn file";
            EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), float(gen) / 1000.0f);
        }
        lastGen = gen;
    }
    EXPECT_GT(lastGen, 0) << "no save ever finished";
    UserDefaults::get().open("");
    fs::remove_all(dir);
}
