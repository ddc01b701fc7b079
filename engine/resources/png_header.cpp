/*
 * Reads a PNG's width and height from its first 24 bytes and compares its last 12 with a fixed
 * IEND chunk. Once the signature matches, the result is Broken until both the size and the ending
 * have passed, and only then Ok.
 */
#include "engine/resources/png_header.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace reef {

namespace {
// PNG stores its integers high byte first, so the bytes 0, 0, 1, 0 give 256 on any host.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}
}  // namespace

PngHeader readPngHeader(const std::string& path) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    PngHeader h;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        h.result = PngHeader::Result::Broken;
        h.problem = "cannot open";
        return h;
    }
    unsigned char head[24] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    if (got < 8 || std::memcmp(head, kSignature, 8) != 0) {
        std::fclose(f);
        return h;  // not a PNG: let the decoder judge it
    }
    h.result = PngHeader::Result::Broken;
    // IHDR has to come first with 13 bytes of data; that fixes width at offset 16 and height at
    // 20.
    if (got < 24 || bigEndian(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        h.problem = "PNG header cut short or damaged";
        std::fclose(f);
        return h;
    }
    const std::uint32_t w = bigEndian(head + 16), hgt = bigEndian(head + 20);
    unsigned char tail[12] = {};
    const bool whole = std::fseek(f, -12, SEEK_END) == 0 && std::fread(tail, 1, 12, f) == 12 &&
                       std::memcmp(tail, kEnd, 12) == 0;
    std::fclose(f);
    // Tested while still unsigned, so a huge value cannot turn negative in the casts below.
    if (w == 0 || hgt == 0 || w > (1u << 16) || hgt > (1u << 16)) {
        h.problem = "PNG size out of range";
        return h;
    }
    if (!whole) {
        h.problem = "PNG file cut short (no end chunk)";
        return h;
    }
    h.result = PngHeader::Result::Ok;
    h.width = int(w);
    h.height = int(hgt);
    return h;
}

}  // namespace reef
