// Hostile asset files met before any library decodes them: sounds the mixer
// cannot take safely, pictures whose frames, scans or compressed data ask
// for far more than their header says, particle files that ask for absurd
// work or name a file outside the assets, and the budget of all decoded
// pictures together.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/sound_check.h"
#include "engine/backends/sdl/sdl_images.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/resources/asset_limits.h"
#include "engine/resources/image_body_check.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/storage/file_utils.h"
#include "tests/hostile/temp_dir.h"

using namespace reef;

namespace {
// Returns the bytes of the named corpus file, not its path, so a case can pass them straight to a
// check or cut them with substr.
std::string corpus(const std::string& name) { return readAll(std::string(LAGOONETTA_FUZZ_CORPUS) + "/" + name); }

// Low byte first, as WAV and GIF store numbers; bits above the sixteenth are dropped, which lets
// le32 build on it. le16(20000), or 0x4E20, gives the bytes 20 4E.
std::string le16(std::uint32_t v) { return {char(v), char(v >> 8)}; }
std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
// High byte first, the order PNG uses for its lengths and sizes.
std::string be32(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// Builds a WAV of one 16-byte fmt chunk and one data chunk. A nonzero `announced` is written as
// the data length in place of the true one, so a case can promise 1 << 30 bytes while 100 follow;
// 0 means the length is honest. Nothing here rejects odd values: 0 channels simply gives a block
// size of 0.
std::string wav(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::size_t dataBytes,
                std::size_t announced = 0) {
    const std::uint32_t block = channels * bits / 8;
    const std::string fmt = le16(tag) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(bits);
    const std::string body = "WAVEfmt " + le32(16) + fmt + "data" + le32(std::uint32_t(announced ? announced : dataBytes)) +
                             std::string(dataBytes, '\x11');
    // The outer RIFF length counts the bytes really built, even when the data chunk's own length
    // lies, so the two disagree only where a case asks for it.
    return "RIFF" + le32(std::uint32_t(body.size())) + body;
}

// MPEG 2.5 layer III frames at 8 kbps and 8000 Hz: 72 bytes, 72 ms each.
std::string silence(double seconds) {
    const std::string frame = std::string("\xFF\xE2\x18\xC0", 4) + std::string(68, '\0');
    std::string out;
    // Two hours come to about 7200 / 0.072 = 100000 frames, some 7.2 MB: a modest file whose
    // playing time is the problem, not its size.
    for (double t = 0; t < seconds; t += 0.072) out += frame;
    return out;
}

std::string plist(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}
}  // namespace

// Each case names a part of the expected reason; an empty `says` means the sound must be accepted.
// The same two-hour MP3 appears twice, refused as an effect and accepted as music, because the
// playing-time limit depends on the `effect` flag.
TEST(SoundCheck, WhatTheMixerCannotTakeSafelyIsRefusedBeforeItSeesIt) {
    struct Case { const char* name; std::string bytes; bool effect; const char* says; };
    // The hour of WAV is 8000 * 3600 bytes at one byte per sample, one channel and 8000 samples a
    // second, so its 3600 s follow from the header and the data length. The ADPCM and 12-bit cases
    // differ in what is refused: the encoding tag in one, the sample width under an accepted tag
    // in the other.
    const Case cases[] = {
        {"the 1 Hz stereo WAV that overflowed the mixer", corpus("sound/one-hertz.wav"), true, "sample rate 1 Hz is outside 8000..192000"},
        {"a WAV at 400 kHz", wav(1, 1, 400000, 16, 800), true, "sample rate 400000 Hz"},
        {"a WAV of six channels", wav(1, 6, 44100, 16, 1200), true, "6 channels"},
        {"a WAV of no channel", wav(1, 0, 44100, 16, 1200), true, "0 channels"},
        {"ADPCM", wav(2, 1, 22050, 4, 1200), true, "WAV encoding 2"},
        {"12-bit PCM", wav(1, 1, 22050, 12, 1200), true, "WAV encoding 1 at 12 bits"},
        {"data longer than the file", wav(1, 1, 22050, 16, 100, 1 << 30), true, "WAV data cut short"},
        {"an hour of WAV as an effect", wav(1, 1, 8000, 8, 8000 * 3600), true, "plays 3600 s, over the limit of 300 s"},
        {"two hours of 8 kbps silence as an effect", silence(7200), true, "plays 7200 s"},
        {"the same as music (streamed)", silence(7200), false, ""},
        {"a short mono WAV", corpus("sound/tone.wav"), true, ""},
        {"float WAV", wav(3, 2, 48000, 32, 3840), true, ""},
        {"an MP3 of the pack", corpus("sound/timer.mp3"), true, ""},
        {"Ogg Vorbis", corpus("sound/tone.ogg"), true, ""},
        {"text", "not a sound at all", true, "not a WAV, MP3 or Ogg Vorbis sound"},
        {"nothing", "", true, "not a WAV, MP3 or Ogg Vorbis sound"},
    };
    for (const Case& c : cases) {
        const std::string problem = checkSound(c.bytes, c.effect);
        // An accepted sound must give exactly the empty string, since checkSound reports success
        // by saying nothing. Looking for an empty `says` with find would match at 0 and pass
        // whatever the check answered.
        if (!*c.says) EXPECT_EQ(problem, "") << c.name;
        else EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(ImageBody, FramesScansAndCompressedDataAreCheckedBeforeDecoding) {
    std::string jpegScans = corpus("picture/scan-bomb.jpg");
    struct Case { const char* name; std::string bytes; const char* says; };
    // The stray-bytes case keeps the first 42 bytes of a good GIF, adds three zero bytes, then a
    // comma, which opens a GIF image descriptor, with a 20000x20000 frame. It shows that the check
    // goes on looking for frames past bytes that belong to no block. The strings with NULs in them
    // need their explicit lengths, or they would end at the first NUL.
    const Case cases[] = {
        {"a 1x1 GIF whose frame is 65535x65535", corpus("picture/frame-bomb.gif"), "GIF frame of 65535x65535 is over the limit"},
        {"a large GIF frame behind stray bytes", corpus("picture/one.gif").substr(0, 42) + std::string(3, '\0') + std::string(",\0\0\0\0", 5) +
         le16(20000) + le16(20000) + std::string("\0\x02\x02\x44\x01\0;", 7), "GIF frame of 20000x20000 is over the limit"},
        {"a GIF frame of no width (found by the fuzzer)", corpus("picture/found-4b50472253cc378a1a954a87a7810361eac8d3eb"), "GIF frame of 0x7168 is empty"},
        {"a GIF frame of 255-bit codes (found by the fuzzer)", corpus("picture/found-0122a19c623a2f61e0e4adf971e59423632a4b8b"), "GIF frame with a code size of 255"},
        {"a progressive JPEG of 150 empty scans", jpegScans, "JPEG with more than 100 scans"},
        {"a 100x100 PNG holding 60 MB of compressed zeros", corpus("picture/zero-bomb.png"), "bytes of compressed data where its 100x100 pixels need at most"},
        {"a PNG whose zeros fit in what its rows may take", corpus("picture/trailing-zeros.png"), ""},
        {"an interlaced 16-bit PNG", corpus("picture/interlaced.png"), ""},
        {"a GIF", corpus("picture/one.gif"), ""},
        {"a JPEG", corpus("picture/tiny.jpg"), ""},
        {"a BMP", corpus("picture/tiny.bmp"), ""},
    };
    for (const Case& c : cases) {
        // Only the bytes are handed over, with no file name, so the format has to be told from the
        // content. As with sounds, an empty answer means the picture may go on to the decoder.
        const std::string problem = checkImageBody(c.bytes);
        if (!*c.says) EXPECT_EQ(problem, "") << c.name;
        else EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
    }
}

// Complements the check above: pictures it lets through must also decode to the right size. The
// first pixel is compared as 0xAARRGGBB where `first` is nonzero; 0 leaves it uncompared.
TEST(ImageBody, DecodingReadsTheRowsAndNeverTheDataAfterThem) {
    struct Case { const char* file; int w, h; std::uint32_t first; };
    const Case cases[] = {
        {"picture/trailing-zeros.png", 100, 100, 0x80808080},
        {"picture/interlaced.png", 8, 6, 0xFF121212},
        {"picture/rgba.png", 8, 6, 0x00000000},
        {"picture/one.gif", 1, 1, 0},
        {"picture/tiny.jpg", 16, 12, 0},
        {"picture/tiny.bmp", 16, 12, 0xFF000040},
    };
    for (const Case& c : cases) {
        Image img;
        int w = 0, h = 0;
        std::string problem;
        // An ASSERT, because the comparisons below mean nothing without a decoded picture; it ends
        // the whole test at the first case that fails.
        ASSERT_TRUE(decodeImageBytes(corpus(c.file), c.file, w, h, &img, problem)) << c.file << ": " << problem;
        EXPECT_EQ(w, c.w) << c.file;
        EXPECT_EQ(h, c.h) << c.file;
        // Must hold before argb[0] is read below, as an empty vector has no first element. The
        // product is taken in size_t to keep it out of int.
        ASSERT_EQ(img.argb.size(), std::size_t(w) * std::size_t(h)) << c.file;
        if (c.first) {
            EXPECT_EQ(img.argb[0], c.first) << c.file;
        }
    }
}

TEST(ImageBody, AStopRequestEndsADecodeBetweenItsSteps) {
    // The check answers true from the first time it is asked, so the decode has to give up by
    // itself with "stopped" as its reason, although the picture is a good one.
    setInterruptCheck([] { return true; });
    Image img;
    int w = 0, h = 0;
    std::string problem;
    EXPECT_FALSE(decodeImageBytes(corpus("picture/trailing-zeros.png"), "x", w, h, &img, problem));
    EXPECT_EQ(problem, "stopped");
    // The interrupt check outlives the test: left in place, it would stop the decodes of later
    // tests in the same process. The lines above use EXPECT, so a failure still reaches this
    // reset.
    setInterruptCheck(nullptr);
}

// Clamping and refusing are told apart here: too much work is cut down and the file still parses,
// while a bad picture name is dropped, leaving textureFile empty and one line in the log.
TEST(ParticleLimits, AbsurdWorkIsClampedAndPicturesStayInsideTheAssets) {
    log::setEcho(false);
    std::vector<std::string> lines;
    log::setObserver([&](std::string_view, std::string_view t) { lines.emplace_back(t); });
    struct Case { const char* name; std::string entries; int most; float size; std::string texture; bool refused; };
    // The first case has its size cut to 256, and the particle count is then the area limit
    // divided by 256 * 256. In the second the size stays 10 but the count falls from 50 to 48, so
    // the variance counts as work too, whatever its sign. Entries that set neither value expect 50
    // particles of size 10, the defaults.
    const Case cases[] = {
        {"10000 particles of 100000 points", "<key>maxParticles</key><integer>10000</integer>"
         "<key>startParticleSize</key><real>100000</real><key>finishParticleSize</key><real>100000</real>",
         int(limits::kMaxParticleArea / (256.0 * 256.0)), 256, "", false},
        {"a huge variance", "<key>maxParticles</key><integer>50</integer><key>startParticleSize</key><real>10</real>"
         "<key>startParticleSizeVariance</key><real>-1e9</real>", 48, 10, "", false},
        {"the pack's own bubbles", "<key>maxParticles</key><integer>50</integer><key>startParticleSize</key><real>18</real>"
         "<key>textureFileName</key><string>particle_dot.png</string>", 50, 18, "particle_dot.png", false},
        {"a way out of the assets", "<key>textureFileName</key><string>../../../../etc/passwd</string>", 50, 10, "", true},
        {"an absolute name", "<key>textureFileName</key><string>/etc/passwd</string>", 50, 10, "", true},
        {"a name that only looks like a way up", "<key>textureFileName</key><string>a..b/..c.png</string>", 50, 10, "a..b/..c.png", false},
    };
    for (const Case& c : cases) {
        lines.clear();
        ParticleConfig cfg;
        ASSERT_TRUE(parseParticleConfig(plist(c.entries), cfg, "f.plist")) << c.name;
        EXPECT_EQ(cfg.maxParticles, c.most) << c.name;
        EXPECT_FLOAT_EQ(cfg.startSize, c.size) << c.name;
        // The largest start size a particle can draw is the size plus the variance, so the limit
        // has to hold for the sum; fabs covers the case that gives a negative variance.
        EXPECT_LE(std::fabs(cfg.startSizeVar) + cfg.startSize, limits::kMaxParticleSize) << c.name;
        EXPECT_EQ(cfg.textureFile, c.texture) << c.name;
        // Clamping is silent: the first two cases expect no line at all, and a refused name
        // exactly one.
        EXPECT_EQ(lines.size(), c.refused ? 1u : 0u) << c.name;
        if (c.refused && !lines.empty()) {
            EXPECT_NE(lines[0].find("f.plist: picture name refused (outside the asset folders)"), std::string::npos);
        }
    }
    // The observer holds a reference to the local `lines`, so it has to be taken out before the
    // test returns.
    log::setObserver(nullptr);
}

namespace {
// Sizes as the header says, no pixels: the budget counts what would be decoded.
class SizesOnly : public ImageDecoder {
public:
    // Counts the pictures handed to the decoder, which lets the test show that those over the
    // budget never got that far.
    int reads = 0;
    bool read(const std::string&, int& w, int& h, Image* pixels, std::string&) override {
        ++reads;
        // Must match the size the test writes with pngHeader, since `each` and `fit` are worked
        // out from the same numbers.
        w = 8192;
        h = 3906;
        // Gives back a 1x1 picture without pixels, so the test does not have to allocate the 122
        // MiB that each full picture would take.
        if (pixels) pixels->width = pixels->height = 1;
        return true;
    }
};
// A PNG good enough to be measured and no more: the signature, an IHDR of 4 + 4 + 5 = 13 bytes
// with 0 for its checksum, and an IEND, with no image data between them.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
           std::string("\x08\x06\0\0\0", 5) + be32(0) + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}
}  // namespace

TEST(PictureBudget, APackOfLargeButAllowedArtIsRefusedPastTheBudgetNotAborted) {
    TempDir dir("budget");
    for (int i = 0; i < 12; ++i) std::ofstream(dir / ("big" + std::to_string(i) + ".png"), std::ios::binary) << pngHeader(8192, 3906);
    FileUtils::get().setSearchPaths({dir.path.string()});
    log::setEcho(false);
    std::vector<std::string> lines;
    log::setObserver([&](std::string_view, std::string_view t) { lines.emplace_back(t); });
    SizesOnly decoder;
    ImageDecoder* before = imageDecoder();
    setImageDecoder(&decoder);
    TextureCache& cache = TextureCache::get();
    // Starts the count of decoded bytes afresh, so pictures loaded by earlier tests do not use up
    // part of the budget.
    cache.clear();
    cache.setKeepPixels(true);
    const std::uint64_t each = 8192ull * 3906 * 4;
    // One picture takes 8192 * 3906 * 4 = 127991808 bytes, so with the 1024 MiB named in the
    // message 8 fit: big0 to big7 load, big8 is the first refused, and 4 lines are logged.
    const int fit = int(limits::kDecodedPictureBytes / each);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cache.texture("big" + std::to_string(i) + ".png")->ok, i < fit) << i;
    // Refused pictures must not reach the decoder, so their size has to be known before read is
    // called.
    EXPECT_EQ(decoder.reads, fit);
    EXPECT_LE(cache.decodedBytes(), limits::kDecodedPictureBytes);
    ASSERT_EQ(lines.size(), std::size_t(12 - fit));
    EXPECT_NE(lines[0].find("image over the memory budget: big" + std::to_string(fit) + ".png (all pictures together may take 1024 MiB)"),
              std::string::npos) << lines[0];
    // A stop request: nothing more is decoded.
    setInterruptCheck([] { return true; });
    // Without this, big0 could be answered from the cache and the stop request would not be put to
    // the test.
    cache.clear();
    EXPECT_FALSE(cache.texture("big0.png")->ok);
    EXPECT_EQ(decoder.reads, fit);
    setInterruptCheck(nullptr);
    cache.clear();
    cache.setKeepPixels(false);
    // `decoder` lives on this stack, so the earlier one goes back before the test returns; the
    // cache was emptied first so that no later test is given the stub's pictures.
    setImageDecoder(before);
    log::setObserver(nullptr);
    FileUtils::get().setSearchPaths({});
}

TEST(ImageBody, EveryPictureTheFuzzerFoundEndsWithAPictureOrAReason) {
    for (const auto& f : std::filesystem::directory_iterator(std::string(LAGOONETTA_FUZZ_CORPUS) + "/picture")) {
        if (f.path().filename().string().rfind("found-", 0) != 0) continue;
        Image img;
        int w = 0, h = 0;
        std::string problem;
        // Either outcome is accepted for these files. What is ruled out is a success whose pixel
        // count does not match its size, or a failure that gives no reason.
        if (decodeImageBytes(readAll(f.path()), "found", w, h, &img, problem)) {
            EXPECT_EQ(img.argb.size(), std::size_t(w) * std::size_t(h)) << f.path();
        } else {
            EXPECT_FALSE(problem.empty()) << f.path();
        }
    }
}
