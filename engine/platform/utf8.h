#pragma once
// Outside text on its way to the trace, the log and error messages: valid
// UTF-8 only, cut only between characters, the cut marked.
#include <cstddef>
#include <string>
#include <string_view>

namespace reef::utf8 {

// Bytes of the well-formed character starting at s[i]; 0 when the bytes
// there are not one (a stray, overlong, surrogate or cut sequence).
std::size_t charLength(std::string_view s, std::size_t i);

// Appends s with each malformed byte replaced by U+FFFD.
void appendValid(std::string& out, std::string_view s);

// The largest n <= max such that s[0, n) ends between two characters.
std::size_t cutPoint(std::string_view s, std::size_t max);

// Appends at most about max bytes of s; a cut is marked with "...".
void appendCut(std::string& out, std::string_view s, std::size_t max);

// For an error message: the text in quotes, control characters and bad
// bytes as \xNN, at most about max bytes of it ("..." and its full size
// after a cut).
std::string quoted(std::string_view s, std::size_t max = 40);

// A path the user gave, quoted the same way but whole up to 256 bytes:
// cut at 40, most real paths would lose their file name.
std::string quotedPath(std::string_view s);

}  // namespace reef::utf8
