/*
 * Works out an image's format and size from the first bytes of its file. readImageHeader reads up
 * to 256 KiB from the start and the last 12 bytes, and parseImageHeader picks a format reader by
 * signature. Each of those readers finds where its width and height lie and hands them to sized,
 * which applies the limits, so all four formats are judged alike.
 */
#include "engine/resources/image_header.h"

#include <cstdio>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/resources/asset_limits.h"
#include "engine/resources/byte_fields.h"

namespace reef {

namespace {
using bytes::big16;
using bytes::big32;
using bytes::little16;
using bytes::little32;
// JPEG keeps its size after its other segments; it is looked for this far.
constexpr std::size_t kHeadBytes = 256 * 1024;


ImageHeader broken(const char* format, const char* problem) {
    ImageHeader h;
    h.result = ImageHeader::Result::Broken;
    h.format = format;
    h.problem = problem;
    return h;
}

// Takes 64-bit sides so that a PNG's unsigned 32-bit values and a BMP's negated height fit. The
// sides are tested before the product, which then stays at or under 8192 x 8192. 8192x3906 is
// 31,997,952 pixels and passes; 8192x3907 is 32,006,144 and is too large.
ImageHeader sized(const char* format, std::int64_t w, std::int64_t h) {
    ImageHeader r;
    r.format = format;
    if (w <= 0 || h <= 0) return broken(format, "image size is zero");
    if (w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) {
        r.result = ImageHeader::Result::TooLarge;
        r.problem = std::to_string(w) + "x" + std::to_string(h) + " is over the limit of " +
                    std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImagePixels) + " pixels";
        return r;
    }
    r.result = ImageHeader::Result::Ok;
    r.width = int(w);
    r.height = int(h);
    return r;
}

ImageHeader png(std::string_view s, std::string_view tail) {
    static constexpr std::string_view kEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (s.size() < 24 || big32(s, 8) != 13 || s.substr(12, 4) != "IHDR")
        return broken("png", "PNG header cut short or damaged");
    ImageHeader h = sized("png", big32(s, 16), big32(s, 20));
    // The size verdict comes first, so a too large PNG is reported as that even when its end is
    // missing. An empty tail counts as cut short.
    if (h.result == ImageHeader::Result::Ok && tail != kEnd) return broken("png", "PNG file cut short (no end chunk)");
    return h;
}

ImageHeader jpeg(std::string_view s) {
    // Segments from just after the start marker until a frame header.
    std::size_t i = 2;
    while (i + 4 <= s.size()) {
        if (bytes::u8(s, i) != 0xFF) return broken("jpeg", "JPEG segments damaged");
        const std::uint32_t marker = bytes::u8(s, i + 1);
        if (marker == 0xFF) { ++i; continue; }  // fill byte
        // C4, C8 and CC lie in the frame range but carry no frame size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        const std::uint32_t len = big16(s, i + 2);
        if (len < 2) return broken("jpeg", "JPEG segments damaged");
        if (frame) {
            // Height and width end at i + 8, so nine bytes from the marker on must be at hand.
            if (i + 9 > s.size()) break;
            return sized("jpeg", big16(s, i + 7), big16(s, i + 5));
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or pixels before any size
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20.
        i += 2 + len;
    }
    return broken("jpeg", "JPEG size not found in its header");
}

ImageHeader gif(std::string_view s) {
    if (s.size() < 10) return broken("gif", "GIF header cut short");
    return sized("gif", little16(s, 6), little16(s, 8));
}

ImageHeader bmp(std::string_view s) {
    if (s.size() < 26) return broken("bmp", "BMP header cut short");
    const std::uint32_t info = little32(s, 14);
    if (info == 12) return sized("bmp", little16(s, 18), little16(s, 20));
    // Height is signed: negative for rows stored top first.
    const auto w = std::int64_t(std::int32_t(little32(s, 18)));
    // Widened before it is negated: -2147483648 has no positive 32-bit counterpart.
    const auto h = std::int64_t(std::int32_t(little32(s, 22)));
    return sized("bmp", w, h < 0 ? -h : h);
}
}  // namespace

ImageHeader parseImageHeader(std::string_view s, std::string_view tail) {
    if (s.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return png(s, tail);
    if (s.size() >= 3 && bytes::u8(s, 0) == 0xFF && bytes::u8(s, 1) == 0xD8 && bytes::u8(s, 2) == 0xFF) return jpeg(s);
    if (s.substr(0, 6) == "GIF87a" || s.substr(0, 6) == "GIF89a") return gif(s);
    if (s.substr(0, 2) == "BM") return bmp(s);
    ImageHeader h;
    h.problem = "not a PNG, JPEG, GIF or BMP image";
    return h;
}

#ifndef _WIN32
// Windows: image_header_win32.cpp.
ImageHeader readImageHeader(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before fstat can turn
    // it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return broken("", "cannot open");
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return broken("", S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    if (std::uint64_t(st.st_size) > limits::kPictureFileBytes) {
        ::close(fd);
        ImageHeader h = broken("", "");
        h.result = ImageHeader::Result::TooLarge;
        h.problem = "file larger than " + std::to_string(limits::kPictureFileBytes) + " bytes";
        return h;
    }
    std::string head(std::size_t(std::min<std::int64_t>(st.st_size, kHeadBytes)), '\0');
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    char tail[12] = {};
    // A short read gives an empty tail, which parses as a PNG cut short and does not matter to the
    // other formats.
    const bool hasTail = st.st_size >= 12 && ::pread(fd, tail, sizeof tail, st.st_size - 12) == 12;
    ::close(fd);
    if (got < 0) return broken("", "cannot read");
    head.resize(std::size_t(got));
    return parseImageHeader(head, hasTail ? std::string_view(tail, 12) : std::string_view());
}

#endif

}  // namespace reef
