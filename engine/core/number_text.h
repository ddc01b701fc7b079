#pragma once
// Decimal text to and from floating-point numbers, the same on every
// platform: the C++ library's floating std::from_chars / std::to_chars are
// missing from some (the browser build's), and a number must read and print
// alike everywhere for traces and settings to match. Same contract as
// std::from_chars / std::to_chars (general format, shortest round trip).
#include <charconv>

namespace reef {

std::from_chars_result fromChars(const char* first, const char* last, double& out);
std::from_chars_result fromChars(const char* first, const char* last, float& out);
std::to_chars_result toChars(char* first, char* last, double v);
std::to_chars_result toChars(char* first, char* last, float v);

}  // namespace reef
