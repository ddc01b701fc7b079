// The settings file: never written through a planted link, never read
// from a FIFO or a folder, never larger than its limit, never lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "engine/platform/log.h"
#include "engine/storage/private_folder.h"
#include "engine/storage/user_defaults.h"
#include "tests/hostile/log_lines.h"
#include "tests/hostile/temp_dir.h"

using namespace reef;
namespace fs = std::filesystem;

// Runs the UserDefaults store and openPrivateFolder against real files in temporary directories:
// planted links, FIFOs, oversized or malformed files, and folders with differing owners and modes.
// The store tests open a file, set values and flush, then check the result by reading the bytes
// directly or by opening the file again. UserDefaults::get() hands every test the same store, so
// each test that uses it finishes with one more open, which keeps its file from carrying over into
// the next.
TEST(SettingsSafety, ASaveNeverWritesThroughALinkPlantedAtTheTemporaryName) {
    TempDir dir("plant");
    const std::string file = dir / "settings.xml";
    const std::string victim = dir / "victim";
    std::ofstream(victim) << "mine";
    // A save that opened one of these names for writing and followed the link would overwrite the
    // victim's "mine".
    for (const char* planted : {"settings.xml.tmp", "settings.xml.tmp-1", "settings.xml.new"})
        fs::create_symlink(victim, dir / planted);
    LogLines logs;
    UserDefaults& u = UserDefaults::get();
    u.open(file);
    u.setBoolForKey("Ad_Gravity_Bottom", true);
    // Only the first flush follows a change; the repeats must still report success and leave the
    // victim alone.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(u.flush());
    EXPECT_EQ(readAll(victim), "mine");
    struct stat st{};
    // lstat looks at the name itself, so a settings.xml that had become a link would fail the
    // regular-file check instead of passing on its target's behalf.
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Opening again makes the value come from the disk, not from what the store held in memory.
    u.open(file);
    EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom"));
    // Nothing is left beside it but what was there.
    int others = 0;
    // Each comparison adds 0 or 1. The four expected are the victim and the three links; a
    // leftover temporary file would make five.
    for (auto& e : fs::directory_iterator(dir.path)) others += e.path().filename() != "settings.xml";
    EXPECT_EQ(others, 4);
    u.open("");
}

TEST(SettingsSafety, AFolderOthersCouldPlantFilesInIsRefused) {
    struct Case { const char* name; mode_t mode; uid_t owner; gid_t group; bool refused; };
    const uid_t me = ::geteuid(), other = 65534;
    const gid_t mine = ::getegid(), others = 65534;
    // What counts is who else can write, not who can read: 0755 passes and 0777 does not, unless
    // the sticky bit is set. Group write is accepted for our own group only, while 0750 under
    // another group passes because it lacks the write bit.
    const Case cases[] = {
        {"private", 0700, me, mine, false},
        {"shared read", 0755, me, mine, false},
        {"open to all", 0777, me, mine, true},
        {"open to all but sticky", 01777, me, mine, false},
        {"another user's", 0700, other, mine, true},
        {"writable by our own group", 0770, me, mine, false},
        {"writable by another group", 0770, me, others, true},
        {"readable by another group", 0750, me, others, false},
    };
    for (const Case& c : cases) {
        // Without root, the three rows with a foreign owner or group are skipped and the other
        // five still run.
        if ((c.owner != me || c.group != mine) && me != 0) continue;  // only root can hand a folder away
        TempDir dir("folder");
        const std::string d = dir / "data";
        ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
        ASSERT_EQ(::chown(d.c_str(), c.owner, c.group), 0);
        // The mode given to mkdir is filtered by the umask, so 0777 could arrive as 0755; chmod
        // sets the exact bits the row asks for.
        ASSERT_EQ(::chmod(d.c_str(), c.mode), 0);
        const files::OpenedFolder f = files::openPrivateFolder(d, files::Links::Follow);
        EXPECT_EQ(!f.unsafe.empty(), c.refused) << c.name << ": " << f.unsafe;
        // A refusal has to show both ways: a reason in unsafe and no open folder.
        EXPECT_EQ(f.folder.isOpen(), !c.refused) << c.name;
    }
    TempDir dir("create");
    const std::string fresh = dir / "a/b/lagoonetta";
    // Neither a nor b exists yet, so the call has to create the whole chain; the mode is checked
    // on the last folder.
    const files::OpenedFolder made = files::openPrivateFolder(fresh, files::Links::Refuse);
    ASSERT_TRUE(made.folder.isOpen()) << made.failed << made.unsafe;
    struct stat st{};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(SettingsSafety, ALinkAtASharedFolderIsNeverFollowed) {
    TempDir dir("link");
    const std::string target = dir / "elsewhere", link = dir / "lagoonetta-0";
    // The target is itself private and ours, which leaves the link as the only ground for refusal.
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    std::ofstream(target + "/settings.xml") << "<defaults><entry key=\"theirs\" type=\"int\" value=\"1\"/></defaults>";
    fs::create_symlink(target, link);
    const files::OpenedFolder shared = files::openPrivateFolder(link, files::Links::Refuse);
    EXPECT_FALSE(shared.folder.isOpen());
    EXPECT_EQ(shared.unsafe, "a link, not a folder");
    // A dangling link is no invitation to make the folder it names either.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    EXPECT_EQ(files::openPrivateFolder(dir / "dangling", files::Links::Refuse).unsafe, "a link, not a folder");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    // The user's own link in their own home is theirs to make.
    EXPECT_TRUE(files::openPrivateFolder(link, files::Links::Follow).folder.isOpen());

    // Once open, the folder swapped for a link elsewhere changes nothing.
    const std::string real = dir / "real";
    files::OpenedFolder opened = files::openPrivateFolder(real, files::Links::Refuse);
    ASSERT_TRUE(opened.folder.isOpen());
    UserDefaults& u = UserDefaults::get();
    // The store takes over the already open folder, so later saves must go to that directory,
    // whatever its old path has come to name. Don't use opened.folder after the move.
    u.open(std::move(opened.folder), "settings.xml");
    fs::rename(real, dir / "moved");
    fs::create_symlink(target, real);
    u.setIntegerForKey("ours", 2);
    ASSERT_TRUE(u.flush());
    // After the swap the old path leads to elsewhere, while the open folder is now called moved.
    // The new key must turn up only in the latter.
    EXPECT_EQ(readAll(target + "/settings.xml").find("ours"), std::string::npos);
    EXPECT_NE(readAll(dir / "moved/settings.xml").find("ours"), std::string::npos);
    u.open("");
}

TEST(SettingsSafety, AnUnreadableFileStartsEmptyIsNamedAndIsKeptAside) {
    struct Case { const char* name; void (*make)(const std::string& path); const char* why; };
    // ASSERT inside these lambdas returns from the lambda alone, so a failed setup is reported but
    // the loop body carries on.
    const Case cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "a folder"},
        {"too large", [](const std::string& p) {
             // The tags add 21 bytes to a body already at the limit, and the XML is well formed,
             // so size is the only thing wrong.
             std::ofstream(p) << "<defaults>" << std::string(UserDefaults::kMaxFileBytes, ' ') << "</defaults>";
         }, "larger than"},
        {"not xml", [](const std::string& p) { std::ofstream(p) << "\x01\x02 not xml"; }, ""},
        {"no defaults", [](const std::string& p) { std::ofstream(p) << "<other/>"; }, "no defaults element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("unreadable");
        const std::string file = dir / "settings.xml";
        c.make(file);
        struct stat before{};
        ::lstat(file.c_str(), &before);
        LogLines logs;
        UserDefaults& u = UserDefaults::get();
        // Opening a FIFO for reading normally waits until a writer appears, which would hang the
        // test here.
        u.open(file);  // must not block on the FIFO
        EXPECT_TRUE(logs.has("settings file unreadable, starting empty: " + file)) << (logs.lines.empty() ? "" : logs.lines[0]);
        EXPECT_TRUE(logs.has(c.why));
        EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom", true));
        // False is the opposite of the default passed after the reopen, so reading false there
        // proves the value was saved.
        u.setBoolForKey("Ad_Gravity_Bottom", false);
        ASSERT_TRUE(u.flush());
        // The old one moved, whole, to a name of its own.
        struct stat aside{};
        ASSERT_EQ(::lstat((file + ".unreadable").c_str(), &aside), 0);
        // A rename keeps the inode and a copy would not; this also covers the FIFO and the folder,
        // which have no bytes to compare.
        EXPECT_EQ(aside.st_ino, before.st_ino);
        u.open(file);
        EXPECT_FALSE(u.getBoolForKey("Ad_Gravity_Bottom", true));
        u.open("");
    }
}

TEST(SettingsSafety, EntriesItCannotReadAreWrittenBackAsTheyWere) {
    TempDir dir("kept");
    const std::string file = dir / "settings.xml";
    std::ofstream(file) << "<defaults>"
                           "<entry key=\"fromJava\" type=\"long\" value=\"9000000000\" extra=\"x\"/>"
                           "<entry key=\"count\" type=\"int\" value=\"twelve\"/>"
                           "<entry key=\"flag\" type=\"bool\" value=\"yes\"/>"
                           "<entry key=\"replaced\" type=\"set\" value=\"a,b\"/>"
                           "<entry key=\"Scale_Ratio\" type=\"float\" value=\"0.5\"/>"
                           "</defaults>";
    UserDefaults& u = UserDefaults::get();
    u.open(file);
    EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 0.5f);
    // "twelve" is no integer, so the caller's default 7 comes back, not a half-parsed 0.
    EXPECT_EQ(u.getIntegerForKey("count", 7), 7);
    // Setting a key whose entry could not be read replaces that entry, so "a,b" must be gone from
    // the saved file.
    u.setStringForKey("replaced", "now a string");
    ASSERT_TRUE(u.flush());
    const std::string saved = readAll(file);
    for (const char* kept : {"key=\"fromJava\" type=\"long\" value=\"9000000000\" extra=\"x\"",
                             "key=\"count\" type=\"int\" value=\"twelve\"", "key=\"flag\" type=\"bool\" value=\"yes\""})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
    EXPECT_EQ(saved.find("a,b"), std::string::npos);
    u.open(file);
    EXPECT_EQ(u.getStringForKey("replaced"), "now a string");
    u.open("");
}

TEST(SettingsSafety, ASaveOverTheLimitKeepsTheOldFile) {
    TempDir dir("limit");
    const std::string file = dir / "settings.xml";
    LogLines logs;
    UserDefaults& u = UserDefaults::get();
    u.open(file);
    u.setBoolForKey("a", true);
    ASSERT_TRUE(u.flush());
    const std::string before = readAll(file);
    // The value alone fills the limit, so any markup around it pushes the file over.
    u.setStringForKey("huge", std::string(UserDefaults::kMaxFileBytes, 'x'));
    EXPECT_FALSE(u.flush());
    EXPECT_TRUE(logs.has("cannot save settings"));
    EXPECT_EQ(readAll(file), before);
    u.open("");
}
