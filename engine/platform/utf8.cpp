/*
 * Checks text against the well-formed UTF-8 sequences and builds repaired, shortened or quoted
 * copies of it. charLength is the base: appendValid and quoted walk the text with it, moving on by
 * a whole character or, where it returns 0, by the one bad byte. cutPoint looks only at
 * continuation bytes, so it and appendCut expect text that is already valid.
 */
#include "engine/platform/utf8.h"

#include <cstdio>

namespace reef::utf8 {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool within(std::string_view s, std::size_t i, unsigned lo, unsigned hi) {
    if (i >= s.size()) return false;
    const auto c = static_cast<unsigned char>(s[i]);
    return c >= lo && c <= hi;
}
}  // namespace

// The first byte is read unchecked, so i must be below s.size().
std::size_t charLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    // The second byte's range depends on the first: that rules out
    // overlong forms, surrogates and values past U+10FFFF.
    unsigned lo = 0x80, hi = 0xBF;
    std::size_t len = 0;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A position past the end fails too, so a character cut off by the end of the text gives 0.
    if (!within(s, i + 1, lo, hi)) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (!within(s, i + k, 0x80, 0xBF)) return 0;
    return len;
}

void appendValid(std::string& out, std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = charLength(s, i);
        if (n == 0) {
            out += kReplacement;
            // Skips one byte only, so good text right after a bad lead byte is kept: C3 41 becomes
            // U+FFFD and then A.
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
}

std::size_t cutPoint(std::string_view s, std::size_t max) {
    if (max >= s.size()) return s.size();
    // With the bytes 61 C3 A9 and max 2, s[2] is a continuation byte, so n drops to 1 and the
    // two-byte character is left out whole.
    std::size_t n = max;
    // Step back over continuation bytes to the start of their character.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

void appendCut(std::string& out, std::string_view s, std::size_t max) {
    if (s.size() <= max) {
        out.append(s);
        return;
    }
    out.append(s.substr(0, cutPoint(s, max)));
    out += "...";
}

std::string quoted(std::string_view s, std::size_t max) {
    std::string out = "'";
    std::size_t i = 0;
    // The opening quote is already in out, hence max + 1. The limit is tested before each piece,
    // so a last piece of four bytes may end up to 3 bytes past max.
    for (; i < s.size() && out.size() < max + 1;) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x20 || c == 0x7F ? 0 : charLength(s, i);
        if (n == 0) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    out += '\'';
    if (i < s.size()) out += "... (" + std::to_string(s.size()) + " bytes)";
    return out;
}

std::string quotedPath(std::string_view s) { return quoted(s, 256); }

}  // namespace reef::utf8
