#pragma once
// The settings file's text, read and written without touching any file:
// typed entries the store holds, and entries it cannot read kept as they
// were. Every step is linear in the text and bounded, so a hostile file
// costs at most a few megabytes and milliseconds.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace reef::settings {

using Value = std::variant<bool, int, float, double, std::string>;

// Settings are a few hundred bytes; a file past this is not ours.
constexpr std::size_t kMaxFileBytes = 1u << 20;
// A few dozen keys are the game's; more are someone else's.
constexpr std::size_t kMaxEntries = 10000;
// Elements inside one kept entry, counting the entry itself.
constexpr int kMaxDepth = 16;

struct Kept {
    std::uint64_t order = 0;  // the place in the file: kept entries go back in it
    std::string text;         // the entry as it will be written
};

struct Contents {
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, Kept, std::less<>> kept;
    std::uint64_t nextOrder = 0;

    void set(std::string_view key, Value v);
    void keep(std::string_view key, std::string text);
};

struct Parsed {
    Contents contents;
    // Not a settings file at all (nothing read): why.
    std::string unreadable;
    // Read, but not all of it could be kept (the rest was dropped): why.
    std::string notWhole;
};

Parsed parse(std::string_view text);

// The file's text: typed entries by key, then the kept ones in file order.
std::string print(const Contents& c);

using Keys = std::set<std::string, std::less<>>;

// Drops kept entries, then typed ones not in keep (the last keys past the
// count, the largest values past the size), until there are at most
// kMaxEntries and the printed text fits in kMaxFileBytes. Why it dropped
// any, or empty.
std::string fit(Contents& c, const Keys& keep = {});

const char* typeName(const Value& v);
std::string valueText(const Value& v);

}  // namespace reef::settings
