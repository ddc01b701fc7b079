// The real program against bad input: it refuses with exit 2 and a short
// message, never hangs, never writes through a planted link, and never
// loses its trace without saying so.
#include <gtest/gtest.h>

#include <csignal>
#include <vector>
#include <fstream>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/platform/utf8.h"
#include "tests/hostile/temp_dir.h"

namespace {

// status is the exit code, or -1 when the shell did not exit normally; err is the standard error
// of that one run.
struct Outcome {
    int status = -1;
    std::string err;
};

// Runs the program with a time limit; `env` goes before it (env(1) words).
Outcome run(const TempDir& dir, const std::string& args, const std::string& env = "") {
    // Written anew by each run in the same folder, so the text read back belongs to this run
    // alone.
    const std::string errFile = dir / "stderr";
    // The line goes through a shell: arguments split at spaces, and a case may use quotes or $(cat
    // ...) on purpose. `env` may hold assignments, -u options or a whole command that ends in
    // another env. A program that hangs comes back as status 124, which no case expects.
    const std::string cmd = "timeout 60 env " + env + " " LAGOONETTA_BIN " " + args + " >/dev/null 2>" + errFile;
    const int raw = std::system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readAll(errFile);
    return r;
}

// Starts the program (or `bin` before it) in the background, standard
// error to errFile when given; the arguments reach it as bytes, no shell
// between. The caller waits for it.
pid_t spawn(const std::vector<std::string>& args, const std::string& errFile = "", const char* bin = LAGOONETTA_BIN) {
    // Returns in the parent at once, also with -1 when fork fails, so callers check for that
    // before they wait or send a signal: kill with -1 would reach every process the user may
    // signal.
    const pid_t child = fork();
    if (child != 0) return child;
    // _exit rather than exit: the child is a copy of the test process and must not run its exit
    // handlers or flush its buffers a second time.
    if (!errFile.empty() && !std::freopen(errFile.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(bin)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer. It does not change the strings,
    // which is why the const_casts above are acceptable.
    argv.push_back(nullptr);
    execv(bin, argv.data());
    // Reached only if execv failed; 127 is the status shells use for a command that could not be
    // run.
    _exit(127);
}

// Walks the text one character at a time, taking a length of 0 as the sign of a malformed one.
// Empty text passes.
bool validUtf8Lines(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = reef::utf8::charLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}
}  // namespace

TEST(Program, BadInputIsRefusedWithAShortMessageAndNoHang) {
    TempDir dir("program");
    const std::string data = "--data-dir " + (dir / "data");
    // Over the script limit of 1048576 bytes, and all comment characters, so size is what the
    // refusal has to name.
    std::ofstream(dir / "big.script") << std::string(1100000, '#');
    std::ofstream(dir / "bom.script") << "\xEF\xBB\xBFwait 0.1\n";
    std::ofstream(dir / "file") << "x";
    std::ofstream(dir / "word") << std::string(100000, '\x01');  // near the limit of one argument
    ::mkfifo((dir / "fifo").c_str(), 0600);
    struct Case { std::string args; int status; std::string says; };
    // Status 2 means refused before the run began; the full device gives 1, because the trace
    // opens and fails only when written. 1e300 and 2e17 are well-formed numbers, so the range has
    // to be checked and not just the spelling. The script with a byte order mark is the one good
    // input and must run to the end.
    const Case cases[] = {
        {"--headless --seconds 1e300", 2, "--seconds needs"},
        {"--headless --seconds 2e17", 2, "--seconds needs"},
        {"--monkey 1e300", 2, "--monkey needs"},
        {"--headless --script " + dir.path.string(), 2, "cannot read script '" + dir.path.string() + "': a folder"},
        {"--headless --script /dev/zero", 2, "cannot read script '/dev/zero': not a regular file"},
        {"--headless --script " + (dir / "fifo"), 2, "not a regular file"},
        {"--headless --script " + (dir / "big.script"), 2, "larger than 1048576 bytes"},
        {"--headless --script " + (dir / "bom.script"), 0, ""},
        {"--headless --seconds 0.1 --screenshot-dir " + (dir / "file/pictures"), 2, "cannot write screenshots to"},
        {"--headless --seconds 0.1 --trace /dev/full", 1, "cannot write trace '/dev/full': No space left on device"},
        {"\"$(cat " + (dir / "word") + ")\"", 2, "unknown option '\\x01\\x01"},
        {"--headless --seconds 0.1 --data-dir " + (dir / "file"), 2, "cannot create data folder '" + (dir / "file") + "': not a folder"},
    };
    for (const Case& c : cases) {
        // Cases without a data folder of their own get one inside the temporary folder, so no run
        // touches the settings of whoever runs the tests.
        const Outcome r = run(dir, c.args.find("--data-dir") == std::string::npos ? c.args + " " + data : c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
        // Bounds the echo of odd input: the 100000-byte option above has to be cut, not repeated
        // in full.
        EXPECT_LT(r.err.size(), 2000u) << c.args;
    }
}

// Puts a FIFO or a folder where the settings file belongs. Reading a FIFO that nobody writes to
// would block, which run would report as status 124.
TEST(Program, OddSettingsFilesNeitherHangNorStopTheGame) {
    TempDir dir("odd-settings");
    for (const char* kind : {"fifo", "folder"}) {
        const std::string data = dir / kind;
        std::filesystem::create_directories(data);
        const std::string file = data + "/settings.xml";
        if (std::string(kind) == "fifo") ::mkfifo(file.c_str(), 0600);
        else std::filesystem::create_directories(file);
        const Outcome r = run(dir, "--headless --seconds 0.5 --data-dir " + data);
        EXPECT_EQ(r.status, 0) << kind << "\n" << r.err;
        EXPECT_NE(r.err.find("settings file unreadable, starting empty: " + file), std::string::npos) << r.err;
        // By the end a regular file has to stand in place of the odd one, so the game must move or
        // remove it and still save.
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << kind << ": the game saved afresh";
    }
}

TEST(Program, TheSharedFallbackFolderIsNeverWrittenThroughALink) {
    TempDir dir("fallback");
    // With HOME and XDG_DATA_HOME unset, the program falls back to a folder of this name under
    // TMPDIR. The name holds the user id and so can be foreseen, which is why links planted there
    // matter.
    const std::string folder = dir / ("lagoonetta-" + std::to_string(::geteuid()));
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    std::ofstream(dir / "victim") << "mine";
    // Stands where the game writes its new settings before renaming them. An ordinary open for
    // writing would follow the link and overwrite the victim file.
    std::filesystem::create_symlink(dir / "victim", folder + "/settings.xml.tmp");
    const Outcome r = run(dir, "--headless --seconds 0.5", "-u HOME -u XDG_DATA_HOME TMPDIR=" + dir.path.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readAll(dir / "victim"), "mine");
    // Checked along with the victim: the save must still succeed, not merely avoid the link.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/settings.xml"));
    // A folder anyone may write in is refused, and the game plays on.
    ::chmod(folder.c_str(), 0777);
    // Removes what the first run saved, so that finding no file after the second run proves it
    // saved nothing.
    std::filesystem::remove(folder + "/settings.xml");
    const Outcome open = run(dir, "--headless --seconds 0.5", "-u HOME -u XDG_DATA_HOME TMPDIR=" + dir.path.string());
    EXPECT_EQ(open.status, 0) << open.err;
    EXPECT_NE(open.err.find("refused (anyone may write in it); settings will not be saved"), std::string::npos) << open.err;
    EXPECT_FALSE(std::filesystem::exists(folder + "/settings.xml"));

    // The folder's name planted as a link to someone's folder: refused, and
    // nothing there renamed or written.
    std::filesystem::remove_all(folder);
    const std::string theirs = dir / "theirs";
    std::filesystem::create_directories(theirs);
    // Deliberately not XML: a game that followed the link would take it for a broken settings file
    // and set it aside as settings.xml.unreadable, which the last check looks for.
    std::ofstream(theirs + "/settings.xml") << "not xml, but theirs";
    std::filesystem::create_symlink(theirs, folder);
    const Outcome linked = run(dir, "--headless --seconds 0.5", "-u HOME -u XDG_DATA_HOME TMPDIR=" + dir.path.string());
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_NE(linked.err.find("refused (a link, not a folder); settings will not be saved"), std::string::npos)
        << linked.err;
    EXPECT_EQ(readAll(theirs + "/settings.xml"), "not xml, but theirs");
    EXPECT_FALSE(std::filesystem::exists(theirs + "/settings.xml.unreadable"));
}

TEST(Program, FilesystemErrorsAreAMessageAndExitTwoNeverAnAbort) {
    TempDir dir("fs-errors");
    // A link to itself, so resolving it ends in "Too many levels of symbolic links" and not in a
    // missing file.
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    std::ofstream(dir / "file") << "x";
    // The folder is locked only after its inner folder exists. Its mode is put back at the end, as
    // the contents could not be deleted by an ordinary user otherwise.
    std::filesystem::create_directories(dir / "locked/inside");
    ::chmod((dir / "locked").c_str(), 0);
    const std::string longName(5000, 'n');
    const std::string noHome = "-u HOME -u XDG_DATA_HOME TMPDIR=";
    // Root reads every folder: the unreadable one is tried as nobody.
    const std::string asNobody = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups env" : "";
    struct Case { std::string args, env, says; };
    // Some inputs appear twice to check two parts of one message, the quoted path and the system's
    // reason. An entry starting with noHome has no data folder to use but the fallback under
    // TMPDIR, and each points that at something unusable.
    const Case cases[] = {
        {"--assets " + (dir / "loop"), "", "cannot use asset folder '" + (dir / "loop")},
        {"--assets " + (dir / "loop"), "", "Too many levels of symbolic links"},
        {"--assets " + longName, "", "cannot use asset folder 'nnnn"},
        {"--assets " + longName, "", "... (5000 bytes): File name too long"},
        {"--assets " + (dir / "file"), "", "not a folder"},
        {"--assets " + (dir / "nowhere"), "", "asset folder not found: "},
        {"--assets " + (dir / "locked/inside"), asNobody, "Permission denied"},
        {"--assets " + (dir / "locked"), asNobody, "Permission denied"},
        {"", noHome + (dir / "nowhere"), "no data folder: HOME and XDG_DATA_HOME are unset"},
        {"", noHome + (dir / "nowhere"), "is not usable (No such file or directory)"},
        {"", noHome + (dir / "file"), "is not usable (not a folder)"},
        {"", noHome + (dir / "loop"), "is not usable (Too many levels of symbolic links)"},
    };
    for (const Case& c : cases) {
        // The TMPDIR cases must not be given --data-dir, or the fallback folder they are about
        // would not be looked for.
        const std::string data = c.env.find("TMPDIR") == std::string::npos ? " --data-dir " + (dir / "data") : "";
        const Outcome r = run(dir, "--headless --seconds 0.1 " + c.args + data, c.env);
        EXPECT_EQ(r.status, 2) << c.args << " " << c.env << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " " << c.env << "\n" << r.err;
        EXPECT_LT(r.err.size(), 400u) << c.args;
    }
    ::chmod((dir / "locked").c_str(), 0700);
}

TEST(Program, AClosedPipeOrAFifoWithoutAReaderIsAFailedTraceNotADeathOrAHang) {
    TempDir dir("pipes");
    const std::string data = " --data-dir " + (dir / "data");
    const std::string err = dir / "stderr";
    // bash for PIPESTATUS: the program's own status, not head's.
    const std::string cmd = "bash -c 'timeout 60 " LAGOONETTA_BIN " --headless --seconds 60 --trace -" + data + " 2>" +
                            err + " | head -1 >/dev/null; exit ${PIPESTATUS[0]}'";
    // head leaves after one line, so the program soon writes to a pipe nobody reads. By default
    // SIGPIPE would kill it, seen here as 128 + 13 = 141; the test wants an ordinary exit with 1
    // and a message.
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << readAll(err);
    EXPECT_NE(readAll(err).find("lagoonetta: cannot write trace '-': Broken pipe"), std::string::npos) << readAll(err);

    ::mkfifo((dir / "fifo").c_str(), 0600);
    // Opening a FIFO for writing blocks until a reader comes, and here none does. The program has
    // to notice and refuse with 2 before the run starts, not wait for the time limit.
    const Outcome r = run(dir, "--headless --seconds 0.1 --trace " + (dir / "fifo") + data);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("cannot write trace '" + (dir / "fifo") + "': a FIFO no process reads"), std::string::npos)
        << r.err;
}

TEST(Program, IncludeNamesInErrorsAreShortAndEscaped) {
    TempDir dir("include-echo");
    struct Case { std::string line, says; };
    // Three forms of a bad include: control bytes and a byte that is not UTF-8, which must be
    // shown as \x escapes; a name so long that it is cut and its length given; and a file that
    // exists but has an error, reported with its own name and line.
    const Case cases[] = {
        {"include \x1b[31mred\x07\xff.script", "line 1: cannot read script '\\x1b[31mred\\x07\\xff.script'"},
        {"include " + std::string(5000, 'n'), "... (5000 bytes): "},
        {"include bad.script", "'bad.script': line 1: "},
    };
    std::ofstream(dir / "bad.script") << "bogus \x1b\x07 word\n";
    for (const Case& c : cases) {
        std::ofstream(dir / "main.script") << c.line << "\n";
        const Outcome r = run(dir, "--headless --script " + (dir / "main.script") + " --data-dir " + (dir / "data"));
        EXPECT_EQ(r.status, 2) << c.line.substr(0, 40);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Raw escape or bell bytes would act on the terminal that shows the message, so they may
        // appear only in their escaped form.
        EXPECT_EQ(r.err.find_first_of("\x1b\x07"), std::string::npos) << r.err;
        EXPECT_TRUE(validUtf8Lines(r.err)) << r.err;
        EXPECT_LT(r.err.size(), 400u);
    }
}

// Does for option values what the test above does for include names. It uses spawn, not run, so
// that the raw bytes reach the program without a shell touching them.
TEST(Program, PathsAndWordsInErrorsAreEscapedAndCut) {
    TempDir dir("path-echo");
    std::ofstream(dir / "file") << "x";
    // The same name as given and as it must be shown: each control byte, and the byte that is not
    // UTF-8, becomes a backslash, x and two hex digits, while printable characters stay as they
    // are.
    const std::string bad = "\x1b[31m\x07\xff", shown = "\\x1b[31m\\x07\\xff";
    // A long name is shown as its first 256 bytes, then the full length after the closing quote.
    // At 5000 bytes it is also longer than Linux allows for a path, hence "File name too long".
    const std::string longName(5000, 'n'), cut = "'" + std::string(256, 'n') + "'... (5000 bytes): ";
    struct Case { std::vector<std::string> args; std::string says; };
    const Case cases[] = {
        {{"--script", dir / (bad + ".script")}, "cannot read script '" + (dir / (shown + ".script")) + "': No such file"},
        {{"--script", longName}, "cannot read script " + cut},
        {{"--trace", dir / ("nowhere/" + bad)}, "cannot write trace '" + (dir / ("nowhere/" + shown)) + "': No such file"},
        {{"--trace", longName}, "cannot write trace " + cut + "File name too long"},
        {{"--screenshot-dir", dir / ("file/" + bad)}, "cannot write screenshots to '" + (dir / ("file/" + shown)) + "': "},
        {{"--screenshot-dir", longName}, "cannot write screenshots to " + cut + "File name too long"},
        {{"--data-dir", dir / ("file/" + bad)}, "cannot create data folder '" + (dir / ("file/" + shown)) + "': "},
        {{"--data-dir", longName}, "cannot create data folder " + cut},
        {{"--assets", dir / bad}, "asset folder not found: '" + (dir / shown) + "'"},
        {{"--start", bad}, "unknown screen '" + shown + "' for --start"},
    };
    const std::string err = dir / "stderr";
    for (const Case& c : cases) {
        // These are the arguments of timeout, not of the program: first the limit in seconds, then
        // the command to run. timeout passes on the program's exit status, or gives 124 when time
        // runs out.
        std::vector<std::string> args{"60", LAGOONETTA_BIN, "--headless", "--seconds", "0.1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", dir / "data"});
        const pid_t child = spawn(args, err, "/usr/bin/timeout");
        ASSERT_GE(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string text = readAll(err);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.args[0] << "\n" << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << c.args[0] << "\n" << text;
        EXPECT_EQ(text.find_first_of("\x1b\x07"), std::string::npos) << text;
        EXPECT_TRUE(validUtf8Lines(text)) << text;
        EXPECT_LT(text.size(), 600u) << c.args[0];
    }
}

TEST(Program, AMonkeyStoppedBySignalCountsTheFramesItPlayed) {
    TempDir dir("monkey-stop");
    const std::string err = dir / "stderr", trace = dir / "t.jsonl";
    // Far longer than the test would wait, so the run can only end in time through the signal. The
    // signal is held back until the trace shows a touch, for at most 2000 * 5 ms = 10 s, so that
    // some frames have been played.
    const pid_t child = spawn({"--monkey", "100000", "--trace", trace, "--data-dir", dir / "data"}, err);
    ASSERT_GE(child, 0);
    for (int i = 0; i < 2000 && readAll(trace).find("\"ev\":\"touch\"") == std::string::npos; ++i) ::usleep(5000);
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // WIFEXITED shows that the program caught the signal and left by itself; 128 + 15 = 143 is the
    // status a shell would show for a death by SIGTERM.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    const std::string text = readAll(err);
    const std::size_t at = text.find("monkey: ");
    ASSERT_NE(at, std::string::npos) << text;
    // Skips the 8 characters of "monkey: ". atol gives 0 when no number follows, which the next
    // check catches.
    const long frames = std::atol(text.c_str() + at + 8);
    EXPECT_GT(frames, 0) << text;
    // 6000000 is 100000 * 60, so a count that reaches it would be the length asked for and not the
    // frames played before the stop.
    EXPECT_LT(frames, 6000000L) << text;
}

TEST(Program, TheTraceIsValidUtf8AndCompleteWhenTheRunIsStopped) {
    TempDir dir("trace");
    // The argument is not valid UTF-8. The trace has to record it all the same and yet stay valid
    // itself, so the bad bytes must come out as the replacement character, EF BF BD, looked for
    // below.
    std::ofstream(dir / "host.script") << "host getMorePath \xff\xfe\xc3\x28\x80\nwait 0.1\n";
    const Outcome r = run(dir, "--headless --script " + (dir / "host.script") + " --trace " + (dir / "t.jsonl") +
                               " --data-dir " + (dir / "data"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string t = readAll(dir / "t.jsonl");
    EXPECT_TRUE(validUtf8Lines(t));
    EXPECT_NE(t.find("\xEF\xBF\xBD"), std::string::npos);

    // A long run stopped by a signal: the trace is whole up to the stop.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        // One trace file per signal, so the wait below cannot be satisfied by lines that an
        // earlier run left behind.
        const std::string trace = dir / ("stopped-" + std::to_string(sig) + ".jsonl");
        const pid_t child = spawn({"--headless", "--seconds", "100000", "--trace", trace, "--data-dir", dir / "data"});
        ASSERT_GE(child, 0);
        // Wait until the run has written its first lines, then stop it.
        for (int i = 0; i < 2000 && readAll(trace).find("\"ev\":\"scene\"") == std::string::npos; ++i) ::usleep(5000);
        ::kill(child, sig);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << sig;
        // 130 for SIGINT, 143 for SIGTERM and 129 for SIGHUP.
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        const std::string lines = readAll(trace);
        ASSERT_FALSE(lines.empty());
        // A trace cut in the middle of a line would end without the newline; the stop must also be
        // recorded in the trace itself.
        EXPECT_EQ(lines.back(), '\n');
        EXPECT_NE(lines.find("stopped by signal " + std::to_string(sig)), std::string::npos);
    }
}

// Both sides read the file, change it and write it back. A game that wrote back what it had read
// earlier, without taking the lock and reading again, would wipe out the entries added in between.
TEST(Program, TwoWritersSavingTogetherLoseNoEntries) {
    TempDir dir("two-writers");
    const std::string data = dir / "data", file = data + "/settings.xml";
    std::string saves;
    // The values run from 80 to 99 and start over, so neighbouring saves differ and there is
    // something new to write each time.
    for (int i = 0; i < 300; ++i) saves += "host ScaleMyView " + std::to_string(80 + i % 20) + "\n";
    saves += "host ScaleMyView 77\n";  // the last save, kept as 0.76 (a point below, as on the phone)
    std::ofstream(dir / "saves.script") << saves;
    // A first run of no length creates the settings file, so the loop below finds its closing tag
    // from the first round.
    ASSERT_EQ(run(dir, "--headless --seconds 0 --data-dir " + data).status, 0);
    const pid_t game = spawn({"--headless", "--script", dir / "saves.script", "--data-dir", data});
    ASSERT_GE(game, 0);
    // Another writer as a careful tool would be: under the folder's lock,
    // the file read, an entry added, the file replaced whole.
    const int folder = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    const int writes = 100;
    for (int i = 0; i < writes; ++i) {
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        std::string text = readAll(file);
        // A missing closing tag would mean the game had left a half-written file where others can
        // read it.
        const std::size_t end = text.find("</defaults>");
        ASSERT_NE(end, std::string::npos) << text;
        text.insert(end, "  <entry key=\"tool-" + std::to_string(i) + "\" type=\"int\" value=\"1\" />\n");
        std::ofstream(file + ".tool") << text;
        // rename replaces the file in one step, so a reader sees either the old text or the new
        // one in full, not a mixture. The temporary file lies in the same folder because rename
        // does not work across file systems.
        ASSERT_EQ(::rename((file + ".tool").c_str(), file.c_str()), 0);
        ::flock(folder, LOCK_UN);
        // Gives the game a chance to take the lock between two rounds, so that the saves of both
        // sides interleave.
        sched_yield();
    }
    ::close(folder);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Read only after the game has ended, so both writers are done and the result is final.
    const std::string saved = readAll(file);
    int kept = 0;
    // Adds 1 for each entry found. The quotes are part of the search, or "tool-1" would also be
    // found inside "tool-10".
    for (int i = 0; i < writes; ++i) kept += saved.find("\"tool-" + std::to_string(i) + "\"") != std::string::npos;
    EXPECT_EQ(kept, writes);
    // The other half of the promise: the tool's writes must not undo the game's last save either.
    EXPECT_NE(saved.find("key=\"Scale_Ratio\" type=\"float\" value=\"0.76\""), std::string::npos) << saved;
}
