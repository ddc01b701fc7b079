/*
 * Walks the body of a PNG, GIF or JPEG without decoding it and refuses one whose frames, scans or
 * compressed data exceed the limits or what its size calls for. checkImageBody has the header
 * parsed first, returns its problem if there is one, then picks the walker by format; other
 * formats get the header check alone. An empty string means accepted, any other text is the
 * reason. Data that ends early mostly just ends the walk, so acceptance does not prove a file
 * complete.
 */
#include "engine/resources/image_body_check.h"

#include <cstdint>

#include "engine/resources/asset_limits.h"
#include "engine/resources/byte_fields.h"
#include "engine/resources/image_header.h"

namespace reef {

namespace {
using bytes::big16;
using bytes::big32;
using bytes::little16;

// The sides are compared first, so w * h is formed only from sides already within the limit. A
// zero side passes, which is why gif() tests for it beforehand.
std::string overLimit(const char* what, std::uint64_t w, std::uint64_t h) {
    if (w <= std::uint64_t(kMaxImageSide) && h <= std::uint64_t(kMaxImageSide) && w * h <= std::uint64_t(kMaxImagePixels))
        return {};
    return std::string(what) + " of " + std::to_string(w) + "x" + std::to_string(h) + " is over the limit of " +
           std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImagePixels) + " pixels";
}

// Filtered rows as the decoder inflates them, every Adam7 pass counted.
std::uint64_t pngRawBytes(std::uint64_t w, std::uint64_t h, std::uint64_t bits, bool interlaced) {
    // A row is one filter byte plus its pixels rounded up to whole bytes: 10 pixels of 1 bit take
    // 1 + 2 = 3. A pass without columns or rows has no filter bytes either.
    auto rows = [&](std::uint64_t pw, std::uint64_t ph) { return pw && ph ? ph * (1 + (pw * bits + 7) / 8) : 0; };
    if (!interlaced) return rows(w, h);
    // Each pass as first column, first row, column step, row step.
    static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const auto& p : kPass) {
        // Rounds up: in the second pass a width of 5 gives (5 - 4 + 7) / 8 = 1 column. A width of
        // 4 gives none, and the comparison keeps the unsigned subtraction from wrapping.
        const std::uint64_t pw = w > std::uint64_t(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0;
        const std::uint64_t ph = h > std::uint64_t(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0;
        total += rows(pw, ph);
    }
    return total;
}

std::string png(std::string_view s) {
    // The signature takes 8 bytes and the whole IHDR chunk 25; the fields below are read at fixed
    // offsets inside them.
    if (s.size() < 33) return "PNG header cut short";
    const std::uint64_t w = big32(s, 16), h = big32(s, 20);
    const std::uint32_t depth = bytes::u8(s, 24), colour = bytes::u8(s, 25);
    // Samples per pixel by colour type: RGB, grey with alpha, RGBA, and one for plain grey or a
    // palette index.
    const std::uint32_t channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    // For 100x100 RGBA at 8 bits a row is 401 bytes, so raw is 40100 and the allowance below comes
    // to 40100 + 5012 + 4096 = 49208.
    const std::uint64_t raw = pngRawBytes(w, h, std::uint64_t(channels) * depth, bytes::u8(s, 28) != 0);
    // Stored blocks cost 5 bytes in 65535 and a careless encoder an eighth
    // more: past that the data inflates to more than the rows need.
    const std::uint64_t most = raw + raw / 8 + 4096;
    std::uint64_t compressed = 0;
    // The 64-bit index cannot wrap on a huge claimed length. That length is counted as claimed,
    // even if the chunk runs past the end of the file.
    for (std::uint64_t i = 8; i + 12 <= s.size();) {
        const std::uint64_t len = big32(s, std::size_t(i));
        if (s.substr(std::size_t(i + 4), 4) == "IDAT") compressed += len;
        // Length, type and checksum take 4 bytes each around the data.
        i += 12 + len;
    }
    if (compressed > most)
        return "PNG holds " + std::to_string(compressed) + " bytes of compressed data where its " + std::to_string(w) +
               "x" + std::to_string(h) + " pixels need at most " + std::to_string(most);
    return {};
}

// Skips GIF sub-blocks from i; the index after the terminator, or npos.
std::size_t skipBlocks(std::string_view s, std::size_t i) {
    while (i < s.size()) {
        const std::size_t n = bytes::u8(s, i);
        if (n == 0) return i + 1;
        i += 1 + n;
    }
    return std::string_view::npos;
}

std::string gif(std::string_view s) {
    if (s.size() < 13) return "GIF header cut short";
    std::size_t i = 13;
    // The low three bits give the colour table's size: 0 means 2 entries or 6 bytes, 7 means 256
    // entries or 768 bytes.
    if (bytes::u8(s, 10) & 0x80) i += 3u << ((bytes::u8(s, 10) & 7) + 1);
    int frames = 0;
    while (i < s.size()) {
        const std::uint32_t block = bytes::u8(s, i);
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {  // extension: a label and sub-blocks
            i = skipBlocks(s, i + 2);
        } else if (block == 0x2C) {  // a frame: its own size, then its pixels
            // A frame descriptor cut short is not counted; a frame whose pixel data is cut short
            // already has been.
            if (i + 10 > s.size()) break;
            ++frames;
            const std::uint32_t w = little16(s, i + 5), h = little16(s, i + 7);
            if (w == 0 || h == 0) return "GIF frame of " + std::to_string(w) + "x" + std::to_string(h) + " is empty";
            if (std::string p = overLimit("GIF frame", w, h); !p.empty()) return p;
            std::size_t next = i + 10;
            if (bytes::u8(s, i + 9) & 0x80) next += 3u << ((bytes::u8(s, i + 9) & 7) + 1);
            // Codes start one bit over the pixel depth, which is at most 8:
            // a decoder's tables are sized for no more.
            if (next < s.size() && (bytes::u8(s, next) < 1 || bytes::u8(s, next) > 8))
                return "GIF frame with a code size of " + std::to_string(bytes::u8(s, next));
            i = skipBlocks(s, next + 1);
        } else {
            ++i;  // a decoder steps over a stray byte and reads on
            continue;
        }
        // Sub-blocks without a terminator end the walk without an error, and the frames counted so
        // far decide.
        if (i == std::string_view::npos) break;
    }
    return frames > 0 ? std::string() : "GIF without a frame";
}

std::string jpeg(std::string_view s) {
    int scans = 0;
    std::size_t i = 2;
    while (i + 4 <= s.size()) {
        if (bytes::u8(s, i) != 0xFF) {
            ++i;  // entropy-coded data
            continue;
        }
        const std::uint32_t marker = bytes::u8(s, i + 1);
        // Stuffed bytes, restart markers and fill carry no length.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            // One byte on, not two: after a fill byte the second FF may itself start the marker.
            ++i;
            continue;
        }
        if (marker == 0xD9) break;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The header stores the height before the width, so the width is read from the later
        // offset.
        if (frame && i + 9 <= s.size())
            if (std::string p = overLimit("JPEG frame", big16(s, i + 7), big16(s, i + 5)); !p.empty()) return p;
        if (marker == 0xDA && ++scans > limits::kMaxJpegScans)
            return "JPEG with more than " + std::to_string(limits::kMaxJpegScans) + " scans";
        // The length counts its own two bytes but not the marker's. After a scan header this lands
        // in the coded data, which the loop then steps through until the next marker.
        i += 2 + big16(s, i + 2);
    }
    return {};
}
}  // namespace

std::string checkImageBody(std::string_view s) {
    // A file under 12 bytes hands over an empty tail, since the subtraction would wrap.
    const ImageHeader h = parseImageHeader(s, s.size() >= 12 ? s.substr(s.size() - 12) : std::string_view());
    if (h.result != ImageHeader::Result::Ok) return h.problem;
    const std::string_view format = h.format;
    if (format == "png") return png(s);
    if (format == "gif") return gif(s);
    if (format == "jpeg") return jpeg(s);
    return {};
}

}  // namespace reef
