// Outside bytes in the trace, the log and error messages: valid UTF-8
// always, cut between characters, the cut marked, nothing raw.
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/platform/utf8.h"

using namespace reef;

namespace {
// Passes malformed, overlong and very long byte strings through JSON escaping, the log and the
// quoting helpers, then compares the output with exact text or walks it with validUtf8. The walk
// advances by utf8::charLength and stops at the first 0, which marks a position where no valid
// character starts. The log test installs a global trace sink and log observer that capture its
// locals by reference, so both are cleared before it returns.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8::charLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}
}  // namespace

TEST(TextSafety, JsonStringsAreValidUtf8WithBadBytesReplaced) {
    struct Case { const char* name; std::string in, json; };
    // Each bad byte becomes its own U+FFFD (EF BF BD): the three-byte surrogate gives three. In
    // the first row C3 lacks its continuation byte, so it is replaced alone and the following 0x28
    // survives as "(".
    const Case cases[] = {
        {"host bytes", "\xff\xfe\xc3\x28\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\""},
        {"good text", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x91\x91", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x91\x91\""},
        {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"cut at the end", "a\xE2\x82", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"controls", std::string("q\"\\\n\x01", 5), "\"q\\\"\\\\\\n\\u0001\""},
    };
    for (const Case& c : cases) {
        std::string out;
        trace::appendJsonString(out, c.in);
        EXPECT_EQ(out, c.json) << c.name;
        EXPECT_TRUE(validUtf8(out)) << c.name;
    }
}

TEST(TextSafety, ALongLogLineIsCutBetweenCharactersAndMarked) {
    std::vector<std::string> traced;
    trace::setSink([&](std::string_view l) { traced.emplace_back(l); });
    std::string text;
    log::setEcho(false);
    log::setObserver([&](std::string_view, std::string_view t) { text = t; });
    // Shifting the two-byte characters by one moves every boundary between odd and even offsets,
    // so a cut at a fixed byte would split a character for some pad.
    for (std::size_t pad = 0; pad < 4; ++pad) {
        std::string longText(pad, 'x');
        for (int i = 0; i < 600; ++i) longText += "\xC3\xA9";  // 'é', two bytes each
        log::printf("engine", "path %s", longText.c_str());
        EXPECT_TRUE(validUtf8(text)) << pad;
        // The marker gives the length before the cut: "path " is 5 bytes, so pad 3 makes 5 + 1203
        // = 1208.
        EXPECT_NE(text.find("[cut, " + std::to_string(5 + longText.size()) + " bytes in all]"), std::string::npos)
            << text.substr(text.size() - 40);
        EXPECT_LT(text.size(), 1024u);
        ASSERT_FALSE(traced.empty());
        EXPECT_TRUE(validUtf8(traced.back()));
    }
    log::setObserver(nullptr);
    trace::setSink(nullptr);
}

TEST(TextSafety, EchoedInputIsShortAndEscaped) {
    struct Case { std::string in, out; };
    // Bad bytes appear as \xNN here, not as U+FFFD, so their values stay readable; valid UTF-8
    // passes unchanged.
    const Case cases[] = {
        {"wait", "'wait'"},
        {"\x1b[2J\x07", "'\\x1b[2J\\x07'"},
        {"\xff\xfe", "'\\xff\\xfe'"},
        {"caf\xC3\xA9", "'caf\xC3\xA9'"},
        {std::string(1 << 20, 'w'), "'" + std::string(40, 'w') + "'... (1048576 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::quoted(c.in), c.out);

    // A path keeps its file name up to 256 bytes; past that it is cut alike.
    const std::string deep = "/home/someone/" + std::string(200, 'd') + "/run.jsonl";
    // This path is 224 bytes, well past the 40 that quoted() keeps but within the 256 allowed
    // here, so run.jsonl stays visible.
    EXPECT_EQ(utf8::quotedPath(deep), "'" + deep + "'");
    EXPECT_EQ(utf8::quotedPath(std::string(5000, 'p')), "'" + std::string(256, 'p') + "'... (5000 bytes)");
    EXPECT_EQ(utf8::quotedPath("t\x1b\x07\xff"), "'t\\x1b\\x07\\xff'");
}
