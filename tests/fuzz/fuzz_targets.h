#pragma once
// Entry points that take outside input; the fuzzers and the corpus
// regression test call the same functions.
#include <cstddef>
#include <cstdint>

namespace fuzz {
void particleFile(const std::uint8_t* data, std::size_t size);
void settingsFile(const std::uint8_t* data, std::size_t size);
void scriptText(const std::uint8_t* data, std::size_t size);
void hostStrings(const std::uint8_t* data, std::size_t size);
void imageHeader(const std::uint8_t* data, std::size_t size);
// The script text played against a fresh headless game for a few seconds.
void scriptPlay(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz
