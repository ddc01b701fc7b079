/*
 * Parses the tab-separated recipes file into a map keyed by word, and fills tones into recipe
 * arguments. read() checks each line as it goes and throws on the first bad one, so a caller gets
 * either every recipe or an exception. find() and words() then only look into that map. withTone()
 * works on any argument list and returns a new one, so the same recipe can be used again at
 * another tone.
 */
#include "sound_recipes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lagoonetta::assets {
namespace fs = std::filesystem;

namespace {

// Six significant digits and no trailing zeros: 1046.50 gives "1046.5".
std::string num(double v) {
    std::ostringstream out;
    out.precision(6);
    out << v;
    return out.str();
}

// Empty pieces between separators are kept, but nothing is added after a final one: a line ending
// in a tab comes out one column short.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

Recipes Recipes::read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot read the sound recipes");
    Recipes r;
    r.file_ = file;
    std::string text;
    // Skipped lines count too, so the number in an error matches the file.
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos || text.front() == '#') continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + why);
        };
        const auto cols = split(text, '\t');
        if (cols.size() != 4) fail("want 4 tab-separated columns (word, tone, tool, arguments)");
        Recipe rec;
        rec.word = cols[0];
        rec.text = text;
        rec.line = line;
        if (rec.word.empty() || rec.word.find(' ') != std::string::npos) fail("the word is empty or has a space");
        if (cols[1] != "-") {
            try {
                std::size_t used = 0;
                rec.tone = std::stod(cols[1], &used);
                // used catches trailing text such as "440x", and the negated range test also turns
                // away NaN. The throw lands in the catch below together with stod's own.
                if (used != cols[1].size() || !(rec.tone > 0 && rec.tone < 20000)) throw std::invalid_argument("range");
            } catch (const std::exception&) {
                fail("tone \"" + cols[1] + "\" is not a number of Hz between 0 and 20000, nor -");
            }
        }
        if (cols[2] == "sox") rec.tool = SoundTool::Sox;
        else if (cols[2] == "gm") rec.tool = SoundTool::Gm;
        else if (cols[2] == "espeak") rec.tool = SoundTool::Espeak;
        else fail("unknown tool \"" + cols[2] + "\" (sox, gm or espeak)");
        auto args = tokens(cols[3]);
        bool afterBar = false;
        // The bar only switches lists; it is kept in neither.
        for (auto& a : args) {
            if (a == "|") afterBar = true;
            else (afterBar ? rec.after : rec.args).push_back(std::move(a));
        }
        if (rec.tool != SoundTool::Espeak && rec.args.empty()) fail("no arguments");
        if (rec.tool == SoundTool::Gm) {
            if (rec.args.size() < 2) fail("gm wants a program and at least one note");
            if (rec.args[0] != "drums" && rec.args[0].find_first_not_of("0123456789") != std::string::npos)
                fail("gm program \"" + rec.args[0] + "\" is not 0..127 nor drums");
        }
        // emplace leaves an existing entry alone and reports it, which is how a second definition
        // is noticed.
        if (!r.byWord_.emplace(rec.word, rec).second) fail("\"" + rec.word + "\" is defined twice");
    }
    return r;
}

// The pointer leads into the map, so it must not outlive this Recipes.
const Recipe* Recipes::find(const std::string& word) const {
    auto it = byWord_.find(word);
    return it == byWord_.end() ? nullptr : &it->second;
}

std::string Recipes::words() const {
    std::string out;
    for (const auto& [word, recipe] : byWord_) out += (out.empty() ? "" : ", ") + word;
    return out;
}

// Copies each argument up to a placeholder, adds the number, and goes on after the brace: at 1568
// Hz "{hz*1.5}" becomes "2352".
std::vector<std::string> withTone(const std::vector<std::string>& args, double hz) {
    std::vector<std::string> out;
    for (const auto& a : args) {
        std::string s;
        for (std::size_t at = 0; at < a.size();) {
            const auto open = a.find("{hz", at);
            const auto close = open == std::string::npos ? open : a.find('}', open);
            // No placeholder left, or one without its closing brace: the rest is copied as it
            // stands.
            if (close == std::string::npos) {
                s += a.substr(at);
                break;
            }
            s += a.substr(at, open - at);
            double factor = 1;
            // strtod stops by itself at the closing brace.
            if (a[open + 3] == '*') factor = std::strtod(a.c_str() + open + 4, nullptr);
            s += num(hz * factor);
            at = close + 1;
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace lagoonetta::assets
