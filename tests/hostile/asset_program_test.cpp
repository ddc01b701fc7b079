// The real program in a window with hostile files laid over the pack: each
// is refused with one line naming it, the game plays on (the tap on Play
// still leads to the level selection), nothing hangs or aborts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/hostile/temp_dir.h"

namespace fs = std::filesystem;

namespace {
// Returns the path here, not the bytes, because the file is copied into the overlay as it is.
std::string corpus(const std::string& name) { return std::string(LAGOONETTA_FUZZ_CORPUS) + "/" + name; }

// One file to put in the overlay. `name` is relative to the overlay and may hold a folder, as in
// fonts/default.ttf; `source` is read according to `kind` and stays empty for Fifo and Sparse.
struct File {
    std::string name;
    enum class Kind { Copy, Bytes, Fifo, Link, Sparse } kind;
    std::string source;  // corpus file, bytes, or link target
};

struct Trial {
    const char* name;
    std::vector<File> files;
    std::vector<std::string> says;  // "OV" stands for the overlay folder
};

// 7200 s makes about 7.2 MB, under the 16777216 bytes an effect file may have, so the refusal has
// to come from the playing time.
std::string silence(double seconds) {
    const std::string frame = std::string("\xFF\xE2\x18\xC0", 4) + std::string(68, '\0');
    std::string out;
    for (double t = 0; t < seconds; t += 0.072) out += frame;
    return out;
}

// Returns void because ASSERT_EQ needs that; a failed mkfifo leaves this function but not the
// calling test.
void lay(const fs::path& ov, const File& f) {
    const fs::path p = ov / f.name;
    fs::create_directories(p.parent_path());
    switch (f.kind) {
    case File::Kind::Copy: fs::copy_file(corpus(f.source), p); break;
    case File::Kind::Bytes: std::ofstream(p, std::ios::binary) << f.source; break;
    case File::Kind::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); break;
    case File::Kind::Link: fs::create_symlink(f.source, p); break;
    // The file is created first, since resize_file works on an existing one. It then claims 3 GiB,
    // over each size limit in the expected messages, while taking almost no disk where sparse
    // files are supported.
    case File::Kind::Sparse: std::ofstream(p, std::ios::binary).close(); fs::resize_file(p, 3ull << 30); break;
    }
}
}  // namespace

TEST(HostileAssets, EachFileIsRefusedByNameAndTheGamePlaysOn) {
    using K = File::Kind;
    // main_bg01.png really holds a GIF and must be reported as one, so content decides, not the
    // extension. /proc/self/pagemap passes for a regular file of size 0 yet yields far more when
    // read, so the limit has to be kept while reading and not just taken from the reported size.
    const Trial runs[] = {
        {"mixer, decoder and path attacks",
         {{"play button.mp3", K::Copy, "sound/one-hertz.wav"},
          {"main screen.mp3", K::Fifo, ""},
          {"main_bg01.png", K::Copy, "picture/frame-bomb.gif"},
          {"radio_music_part_2.plist", K::Bytes,
           "<plist><dict><key>maxParticles</key><integer>10000</integer><key>startParticleSize</key><real>100000</real>"
           "<key>finishParticleSize</key><real>100000</real><key>textureFileName</key>"
           "<string>../../../../etc/passwd</string></dict></plist>"}},
         {"sound refused: OV/play button.mp3 (sample rate 1 Hz is outside 8000..192000)",
          "asset skipped: OV/main screen.mp3 is not a regular file",
          "image unreadable: main_bg01.png (GIF frame of 65535x65535 is over the limit",
          "particle file radio_music_part_2.plist: picture name refused (outside the asset folders)"}},
        {"time and memory bombs",
         {{"play button.mp3", K::Bytes, silence(7200)},
          {"radio_music_part_2.plist", K::Sparse, ""},
          {"ice_cream_1.png", K::Copy, "picture/scan-bomb.jpg"},
          {"ice_cream_2.png", K::Copy, "picture/zero-bomb.png"},
          {"ice_cream_3.png", K::Sparse, ""},
          {"fonts/default.ttf", K::Sparse, ""}},
         {"sound refused: OV/play button.mp3 (plays 7200 s, over the limit of 300 s for an effect)",
          "particle file unreadable: radio_music_part_2.plist (larger than 1048576 bytes)",
          "image unreadable: ice_cream_1.png (JPEG with more than 100 scans)",
          "image unreadable: ice_cream_2.png (PNG holds",
          "image too large: ice_cream_3.png (file larger than 67108864 bytes)",
          "font unreadable: OV/fonts/default.ttf (larger than 33554432 bytes)"}},
        {"links to special files",
         {{"play button.mp3", K::Link, "/proc/self/pagemap"}, {"main screen.mp3", K::Link, "/dev/zero"}},
         {"sound refused: OV/play button.mp3 (larger than 16777216 bytes)",
          "asset skipped: OV/main screen.mp3 is not a regular file"}},
    };
    for (const Trial& r : runs) {
        // A new folder for each trial, so neither files nor saved data carry over to the next.
        TempDir dir("hostile-assets");
        const fs::path ov = dir.path / "ov";
        fs::create_directories(ov);
        for (const File& f : r.files) lay(ov, f);
        std::ofstream(dir / "play.script") << "wait 1\ntap 843 324\nwait 2\nquit\n";
        // A window nobody sees, named so the program does not fall back to
        // headless. Its GL driver keeps allocations to the end that a leak
        // checker cannot name (as in the window tests); memory errors still stop it.
        const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:handle_segv=0 "
                                "timeout 60 " LAGOONETTA_BIN
                                " --start MainScreen --script " + (dir / "play.script") + " --assets " + ov.string() +
                                " --data-dir " + (dir / "data") + " --trace " + (dir / "trace.jsonl") + " 2>" +
                                (dir / "stderr");
        // A hang shows up as exit status 124 from timeout, so the check for status 0 below covers
        // hangs as well as crashes and refusals.
        const int raw = std::system(cmd.c_str());
        const std::string err = readAll(dir / "stderr");
        ASSERT_TRUE(WIFEXITED(raw)) << r.name << "\n" << err;
        EXPECT_EQ(WEXITSTATUS(raw), 0) << r.name << "\n" << err;
        // Taken by value because OV is replaced in the copy by this trial's real overlay path,
        // which is known only now.
        for (std::string line : r.says) {
            if (const std::size_t at = line.find("OV"); at != std::string::npos) line.replace(at, 2, ov.string());
            EXPECT_NE(err.find(line), std::string::npos) << r.name << ": " << line << "\n" << err;
        }
        // Exit status 0 alone would also fit a game stuck on its first screen; the trace shows
        // that the tap was taken and the next screen opened.
        EXPECT_NE(readAll(dir / "trace.jsonl").find("\"ev\":\"screen\",\"name\":\"LevelSelection\""), std::string::npos)
            << r.name << ": the tap on Play went nowhere";
    }
}
