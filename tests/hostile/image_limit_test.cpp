// Every image is measured from its header against one limit before a
// pixel is decoded; one over it is named once and drawn as missing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/log.h"
#include "engine/resources/image_header.h"
#include "engine/resources/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "tests/hostile/temp_dir.h"

using namespace reef;

namespace {
// High byte first, as PNG stores numbers: 13 becomes 00 00 00 0D.
std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// Low byte first, as GIF and BMP store numbers: 300 is 0x012C and becomes 2C 01. Bits above the
// lowest 16 are dropped.
std::string le16(std::uint32_t v) { return {char(v), char(v >> 8)}; }
std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

// The length is passed because the text begins with zero bytes; without it the string would end up
// empty.
const std::string kPngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);

// Signature, IHDR (with a made-up CRC) and the end chunk: 45 bytes that
// claim any size.
std::string png(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
           std::string("\x08\x06\0\0\0", 5) + be32(0) + kPngEnd;
}
// The frame header stores the height before the width. The APP0 length of 4 counts its own two
// bytes and two of content, so stepping over it lands on the FF C0 marker.
std::string jpeg(std::uint32_t w, std::uint32_t h) {
    // Start, an APP0 segment to step over, then the frame header.
    return std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) + "\xFF\xC0" + std::string("\x00\x11\x08", 3) +
           char(h >> 8) + char(h) + char(w >> 8) + char(w) + std::string(12, '\0');
}
std::string gif(std::uint32_t w, std::uint32_t h) { return "GIF89a" + le16(w) + le16(h) + std::string(4, '\0'); }
// Signed, because BMP marks rows stored top first with a negative height. The cast keeps the bit
// pattern, so -50 reaches the file as written.
std::string bmp(std::int32_t w, std::int32_t h) {
    return "BM" + std::string(12, '\0') + le32(40) + le32(std::uint32_t(w)) + le32(std::uint32_t(h)) + std::string(28, '\0');
}

ImageHeader parse(const std::string& bytes) {
    const std::string_view all(bytes);
    // The tail is where a PNG's end chunk must be. Text under 12 bytes gets an empty tail, since
    // size - 12 would wrap around.
    return parseImageHeader(all, all.size() >= 12 ? all.substr(all.size() - 12) : std::string_view());
}
}  // namespace

TEST(ImageLimit, HeadersAreMeasuredAgainstOneLimitInEveryFormat) {
    using R = ImageHeader::Result;
    struct Case { const char* name; std::string bytes; R result; int w, h; };
    // 8192 x 3906 is 31,997,952 pixels and passes; one more row makes 32,006,144 and fails. The
    // sides have a limit of their own: the 9000x10 bitmap is small in pixels but still too large.
    // The cut PNG stops inside its header chunk, and the one without an end keeps its first 33
    // bytes, signature and IHDR, followed by filler.
    const Case cases[] = {
        {"png of 60000 a side", png(60000, 60000), R::TooLarge, 0, 0},
        {"png of 16384 a side", png(16384, 16384), R::TooLarge, 0, 0},
        {"png just over the pixel count", png(8192, 3907), R::TooLarge, 0, 0},
        {"png at the limits", png(8192, 3906), R::Ok, 8192, 3906},
        {"png one wide", png(1, 8192), R::Ok, 1, 8192},
        {"png of zero", png(0, 10), R::Broken, 0, 0},
        {"png cut short", png(10, 10).substr(0, 30), R::Broken, 0, 0},
        {"png without end", png(10, 10).substr(0, 33) + std::string(12, 'x'), R::Broken, 0, 0},
        {"jpeg", jpeg(640, 480), R::Ok, 640, 480},
        {"jpeg too wide", jpeg(60000, 10), R::TooLarge, 0, 0},
        {"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), R::Broken, 0, 0},
        {"gif", gif(300, 200), R::Ok, 300, 200},
        {"gif too large", gif(65535, 65535), R::TooLarge, 0, 0},
        {"bmp stored top first", bmp(100, -50), R::Ok, 100, 50},
        {"bmp too large", bmp(9000, 10), R::TooLarge, 0, 0},
        {"bmp of a negative width", bmp(-5, 10), R::Broken, 0, 0},
        {"text", "not an image at all", R::Unknown, 0, 0},
        {"nothing", "", R::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageHeader h = parse(c.bytes);
        EXPECT_EQ(h.result, c.result) << c.name << ": " << h.problem;
        // Sizes are reported only with Ok; for every refused image both must be 0.
        EXPECT_EQ(h.width, c.w) << c.name;
        EXPECT_EQ(h.height, c.h) << c.name;
    }
}

TEST(ImageLimit, AnImageOverTheLimitIsNamedOnceAndDrawnAsMissingWithOrWithoutPixels) {
    TempDir dir("images");
    std::ofstream(dir / "huge.png", std::ios::binary) << png(60000, 60000);
    std::ofstream(dir / "huge.jpg", std::ios::binary) << jpeg(20000, 20000);
    // The search paths belong to one shared object, so they are emptied again at the end of the
    // test.
    FileUtils::get().setSearchPaths({dir.path.string()});
    log::setEcho(false);
    // Keeping pixels is a separate path through the cache, and the limit has to stop the image on
    // both.
    for (bool keepPixels : {false, true}) {
        std::vector<std::string> lines;
        log::setObserver([&](std::string_view, std::string_view t) { lines.emplace_back(t); });
        TextureCache& cache = TextureCache::get();
        // Makes each pass load the images afresh; entries left from the first pass would keep the
        // second from logging.
        cache.clear();
        cache.setKeepPixels(keepPixels);
        for (const char* name : {"huge.png", "huge.jpg"}) {
            for (int i = 0; i < 3; ++i) {
                // A failed load still gives a texture to read, with ok false, size 0, no pixels
                // and no path.
                const Texture* t = cache.texture(name);
                EXPECT_FALSE(t->ok) << name;
                EXPECT_EQ(t->width, 0);
                EXPECT_EQ(t->pixels, nullptr);
                EXPECT_TRUE(t->path.empty()) << "a renderer would decode it";
            }
        }
        // Two files asked for three times each give two lines, not six: the failure is remembered
        // after the first request.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("image too large: huge.png (60000x60000"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("image too large: huge.jpg"), std::string::npos) << lines[1];
        log::setObserver(nullptr);
        cache.clear();
        cache.setKeepPixels(false);
    }
    FileUtils::get().setSearchPaths({});
}
