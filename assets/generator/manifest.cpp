/*
 * Turns a folder of tab-separated manifests into one checked list of entries. readManifest takes
 * the file order from manifestFiles, has readManifestFile parse each file row by row, and then
 * applies the rules that need the whole list: unique names, and particle textures that are images.
 * Looks are parsed while their row is being read, so a bad one is reported at its own line. The
 * first problem ends the read with a ManifestError, and no partial list comes back.
 */
#include "manifest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <unordered_map>

namespace lagoonetta::assets {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "name\tkind\tsize\tlook";

// The position in this list is the sort rank used by manifestFiles, so moving a word changes the
// order in which entries are read.
constexpr std::array<std::string_view, 11> kScreenOrder = {
    "common", "splash", "title", "levelselection", "popup", "panel",
    "bath",   "spa",    "pool",  "party",          "fonts"};

std::string_view extensionFor(Kind kind) {
    switch (kind) {
        case Kind::Image: return ".png";
        case Kind::Particle: return ".plist";
        case Kind::Font: return ".ttf";
        default: return ".mp3";
    }
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Names stay inside the pack folder.
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == ' ' || name.back() == ' ') return false;
    // Compared part by part, so "a/../b.png" is refused while "a..b.png" passes.
    for (const auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

// Splits at the first x: "640x480" gives 640 and 480, while "640x480x2" fails because "480x2" is
// not a whole number. w may already be set when the result is false.
bool parseSize(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto num = [](std::string_view t, int& out) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        // from_chars stops at the first character it can't use, so the check on end refuses
        // trailing text. A minus sign does parse and is turned away by the range check below.
        return !t.empty() && ec == std::errc{} && end == t.data() + t.size();
    };
    return num(s.substr(0, x), w) && num(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

}  // namespace

std::optional<Kind> kindFromName(std::string_view name) {
    if (name == "image") return Kind::Image;
    if (name == "particle") return Kind::Particle;
    if (name == "font") return Kind::Font;
    if (name == "music") return Kind::Music;
    if (name == "effect") return Kind::Effect;
    if (name == "voice") return Kind::Voice;
    return std::nullopt;
}

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Image: return "image";
        case Kind::Particle: return "particle";
        case Kind::Font: return "font";
        case Kind::Music: return "music";
        case Kind::Effect: return "effect";
        case Kind::Voice: return "voice";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn about a kind it does not handle.
    return "?";
}

bool isSound(Kind kind) { return kind == Kind::Music || kind == Kind::Effect || kind == Kind::Voice; }

std::string Entry::key() const {
    // file and line are left out, so moving a row does not change its key. inputs adds a fifth
    // field only when it is set.
    return name + '\t' + std::string(kindName(kind)) + '\t' + size + '\t' + look + (inputs.empty() ? "" : '\t' + inputs);
}

ManifestError::ManifestError(fs::path file, int line, const std::string& message)
    : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
      file_(std::move(file)),
      line_(line) {}

std::vector<fs::path> manifestFiles(const fs::path& dir) {
    if (!fs::is_directory(dir)) throw ManifestError(dir, 0, "manifest folder not found");
    std::vector<fs::path> known, other;
    for (const auto& item : fs::directory_iterator(dir)) {
        if (!item.is_regular_file() || item.path().extension() != ".tsv") continue;
        auto stem = item.path().stem().string();
        (std::find(kScreenOrder.begin(), kScreenOrder.end(), stem) != kScreenOrder.end() ? known : other)
            .push_back(item.path());
    }
    auto rank = [](const fs::path& p) {
        return std::find(kScreenOrder.begin(), kScreenOrder.end(), p.stem().string()) - kScreenOrder.begin();
    };
    std::sort(known.begin(), known.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // Directory iteration has no specified order; sorting makes the result the same on each run.
    std::sort(other.begin(), other.end());
    known.insert(known.end(), other.begin(), other.end());
    return known;
}

std::vector<Entry> readManifestFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ManifestError(file, 0, "cannot read the file");
    std::vector<Entry> entries;
    std::string text;
    int lineNo = 0;
    bool sawHeader = false;
    while (std::getline(in, text)) {
        ++lineNo;
        // Binary mode leaves the \r of a CRLF line ending in place, where it would spoil the
        // header comparison and the last column.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Such lines may also come before the header, and they still count in lineNo.
        if (text.empty() || text.front() == '#') continue;
        auto fail = [&](const std::string& why) { return ManifestError(file, lineNo, why); };
        if (!sawHeader) {
            if (text != kHeader) throw fail("the first line must be the header \"name<TAB>kind<TAB>size<TAB>look\"");
            sawHeader = true;
            continue;
        }
        std::vector<std::string> cols;
        for (std::size_t start = 0;;) {
            auto tab = text.find('\t', start);
            // At the last column tab is npos, and the huge count that results is clipped by substr
            // to the end of the text. Two tabs in a row give an empty column, not a skipped one.
            cols.push_back(text.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (cols.size() != 4)
            throw fail("expected 4 tab-separated columns (name, kind, size, look), found " + std::to_string(cols.size()));

        Entry e;
        e.name = cols[0];
        e.size = cols[2];
        e.look = cols[3];
        e.file = file;
        e.line = lineNo;
        if (!safeName(e.name)) throw fail("bad name \"" + e.name + "\"");
        auto kind = kindFromName(cols[1]);
        if (!kind) throw fail("unknown kind \"" + cols[1] + "\" (image, particle, font, music, effect or voice)");
        e.kind = *kind;
        if (!endsWith(e.name, extensionFor(e.kind)))
            throw fail("a " + cols[1] + " name must end in " + std::string(extensionFor(e.kind)) + ": \"" + e.name + "\"");
        if (e.kind == Kind::Image) {
            if (!parseSize(e.size, e.width, e.height))
                throw fail("bad size \"" + e.size + "\" for an image (want WxH, 1 to 4096)");
        } else if (e.size != "-") {
            throw fail("bad size \"" + e.size + "\": only images have a size, write -");
        }
        if (e.look.empty()) throw fail("empty look");
        // The look parsers report trouble as invalid_argument without knowing the place; fail adds
        // file and line. Font and voice looks are only checked for being non-empty.
        try {
            if (e.kind == Kind::Image) e.parts = parseImageLook(e.look);
            if (e.kind == Kind::Particle) e.particle = parseParticleLook(e.look);
            if (e.kind == Kind::Music || e.kind == Kind::Effect) checkSoundRecipe(e.look, e.kind == Kind::Music);
        } catch (const std::invalid_argument& bad) {
            throw fail(bad.what());
        }
        entries.push_back(std::move(e));
    }
    if (!sawHeader) throw ManifestError(file, lineNo, "no header line");
    return entries;
}

std::vector<Entry> readManifest(const fs::path& dir) {
    std::vector<Entry> all;
    std::unordered_map<std::string, std::size_t> byName;
    for (const auto& file : manifestFiles(dir)) {
        for (auto& e : readManifestFile(file)) {
            // all.size() is the index the entry gets from the push_back below, so the two must
            // stay in step. emplace keeps the first index when the name is taken, which is what
            // the error message points to.
            auto [it, fresh] = byName.emplace(e.name, all.size());
            if (!fresh) {
                const auto& first = all[it->second];
                throw ManifestError(e.file, e.line,
                                    "duplicate name \"" + e.name + "\", already listed in " + first.file.string() +
                                        ":" + std::to_string(first.line));
            }
            all.push_back(std::move(e));
        }
    }
    // Runs after all files are read, so a particle may name a texture that is listed in a later
    // file.
    for (const auto& e : all) {
        if (e.kind != Kind::Particle) continue;
        auto it = byName.find(e.particle.texture);
        if (it == byName.end() || all[it->second].kind != Kind::Image)
            throw ManifestError(e.file, e.line, "particle texture \"" + e.particle.texture + "\" is not an image of the manifest");
    }
    return all;
}

}  // namespace lagoonetta::assets
