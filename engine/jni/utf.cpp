/*
 * Converts text between plain UTF-8 and the forms Java uses, one code point at a time. Both public
 * functions loop over decodeOne, which reads a sequence and advances the index, then write the
 * code point out as UTF-16 units or plain UTF-8 bytes. The modified flag is the one difference in
 * reading: it lets encoded surrogates and C0 80 through. Nothing is kept between calls, and
 * malformed input turns into a replacement character instead of an error.
 */
#include "engine/jni/utf.h"

#include <cstddef>

namespace reef::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }
bool isHighSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool isLowSurrogate(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

// Reads one sequence at s[i] and moves i past it. In modified mode C0 80
// is NUL and encoded surrogates pass through for the caller to pair.
char32_t decodeOne(std::string_view s, std::size_t& i, bool modified) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    struct Form { unsigned char mask, bits; std::size_t len; char32_t smallest; };
    static constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : kForms) {
        if ((lead & f.mask) == f.bits) form = &f;
    }
    // A stray continuation byte or a lead of F8 and above matches no row. One byte is still
    // consumed, so the callers' loops advance.
    if (!form) {
        ++i;
        return kReplacement;
    }
    const std::size_t len = form->len;
    // The lead's payload is what its mask leaves over: E2 82 AC starts as 2, becomes 0x82, then
    // 0x20AC.
    char32_t cp = lead & static_cast<unsigned char>(~form->mask);
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= s.size() || !isContinuation(static_cast<unsigned char>(s[i + k]))) {
            i += k;  // the cut sequence counts once; the next byte starts afresh
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    }
    i += len;
    // Has to come before the overlong test, which would reject this 0 as smaller than 0x80.
    if (modified && len == 2 && cp == 0) return 0;
    if (cp < form->smallest || cp > 0x10FFFF) return kReplacement;
    if (isSurrogate(cp) && !modified) return kReplacement;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeOne(utf8, i, false);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The 20 bits left are split in two tens: U+1F600 gives 0xF600, so D83D and DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string modifiedUtf8ToUtf8(std::string_view mutf8) {
    std::string out;
    out.reserve(mutf8.size());
    for (std::size_t i = 0; i < mutf8.size();) {
        char32_t cp = decodeOne(mutf8, i, true);
        if (isHighSurrogate(cp) && i < mutf8.size()) {
            // Looks ahead on a copy of the index. If no low surrogate follows, i stays put and
            // that sequence is decoded again in its own right.
            std::size_t next = i;
            const char32_t low = decodeOne(mutf8, next, true);
            if (isLowSurrogate(low)) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i = next;
            }
        }
        appendUtf8(out, isSurrogate(cp) ? kReplacement : cp);
    }
    return out;
}

}  // namespace reef::jni
