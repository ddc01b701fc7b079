#include <gtest/gtest.h>

#include <string>

#include "engine/jni/utf.h"

namespace {

using reef::jni::modifiedUtf8ToUtf8;
using reef::jni::utf8ToUtf16;

struct ToUtf16Case {
    std::string in;
    std::u16string out;
};

TEST(Utf8ToUtf16, DecodesWellFormedTextAndReplacesEachMalformedSequence) {
    const ToUtf16Case cases[] = {
        {"", u""},
        {"Bath", u"Bath"},
        {"B\xC3\xA4" "der", u"B\u00E4der"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x9B\x81", u"\U0001F6C1"},  // needs a surrogate pair
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xFF" "A", u"\uFFFD" "A"},              // never a lead byte
        {"\x80", u"\uFFFD"},                      // stray continuation
        {"\xC0\x80", u"\uFFFD"},                  // overlong NUL
        {"\xE0\x80\xAF", u"\uFFFD"},              // overlong slash
        {"\xED\xA0\x80", u"\uFFFD"},              // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},          // above U+10FFFF
        {"\xE2\x82", u"\uFFFD"},                  // cut at the end
        {"\xE2\x82" "A", u"\uFFFD" "A"},          // cut before a new character
    };
    for (const ToUtf16Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(utf8ToUtf16(c.in), c.out);
    }
}

TEST(ModifiedUtf8ToUtf8, TurnsJavaEncodingIntoPlainUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"\xC0\x80", std::string("\0", 1)},
        {"\xED\xA0\xBD\xED\xB2\xA9", "\xF0\x9F\x92\xA9"},  // surrogate pair
        {"\xED\xA0\xBD" "x", "\xEF\xBF\xBD" "x"},            // lone high surrogate
        {"\xED\xB2\xA9", "\xEF\xBF\xBD"},                    // lone low surrogate
        {"\xC3\xA4", "\xC3\xA4"},
        {"\xFF", "\xEF\xBF\xBD"},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(testing::PrintToString(in));
        EXPECT_EQ(modifiedUtf8ToUtf8(in), out);
    }
}

}  // namespace
