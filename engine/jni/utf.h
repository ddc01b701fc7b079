#pragma once
// Text conversions at the Java boundary. Java strings are UTF-16 inside and
// "modified UTF-8" through GetStringUTFChars (NUL as C0 80, characters
// above U+FFFF as two three-byte surrogates); the game speaks plain UTF-8.
#include <string>
#include <string_view>

namespace reef::jni {

// Plain UTF-8 to UTF-16. Each malformed sequence (stray continuation,
// overlong form, encoded surrogate, value above U+10FFFF, cut sequence)
// becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);

// Modified UTF-8 to plain UTF-8: C0 80 becomes NUL, surrogate pairs become
// one four-byte sequence, a lone surrogate or a malformed byte U+FFFD.
std::string modifiedUtf8ToUtf8(std::string_view mutf8);

}  // namespace reef::jni
