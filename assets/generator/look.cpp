/*
 * Turns the text of a look into typed values, or throws std::invalid_argument on the first thing
 * that does not fit. Each parser splits the text at its separators, then passes the pieces to
 * small strict readers for numbers, colours and boxes. Sound looks are only checked, and nothing
 * is returned for them. The pieces are views into the caller's text until a label or texture is
 * copied into the result, so no result depends on that text afterwards.
 */
#include "look.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

namespace lagoonetta::assets {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one. Callers can therefore
// read the first piece without a size check.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    for (;;) {
        auto at = s.find(sep);
        out.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return out;
        s.remove_prefix(at + 1);
    }
}

// The whole trimmed text must be consumed, so "12px", an empty text and a number too large for int
// all throw; what names the value in the message.
int parseInt(std::string_view s, const char* what) {
    s = trim(s);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size())
        throw std::invalid_argument(std::string("bad ") + what + " \"" + std::string(s) + "\"");
    return value;
}

double parseNumber(std::string_view s, const char* what) {
    s = trim(s);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size())
        throw std::invalid_argument(std::string("bad ") + what + " \"" + std::string(s) + "\"");
    return value;
}

Box parseBox(std::string_view s) {
    auto f = split(s, ',');
    if (f.size() != 4) throw std::invalid_argument("part box must be @x,y,w,h, got \"@" + std::string(s) + "\"");
    Box b{parseInt(f[0], "box x"), parseInt(f[1], "box y"), parseInt(f[2], "box width"),
          parseInt(f[3], "box height")};
    if (b.w <= 0 || b.h <= 0) throw std::invalid_argument("part box needs a positive size");
    return b;
}

}  // namespace

std::optional<Shape> shapeFromName(std::string_view name) {
    if (name == "rect") return Shape::Rect;
    if (name == "roundrect") return Shape::RoundRect;
    if (name == "ellipse") return Shape::Ellipse;
    if (name == "frame") return Shape::Frame;
    if (name == "bar") return Shape::Bar;
    if (name == "text") return Shape::Text;
    return std::nullopt;
}

Colour parseColour(std::string_view text) {
    text = trim(text);
    auto bad = [&] { return std::invalid_argument("bad colour \"" + std::string(text) + "\" (want #rrggbb or #rrggbbaa)"); };
    // Checking the length first keeps the byte reads below inside the text. "#ff8000" becomes 255,
    // 128, 0 with alpha 255.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw bad();
    auto byte = [&](std::size_t at) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + 2, v, 16);
        if (ec != std::errc{} || end != text.data() + at + 2) throw bad();
        return static_cast<std::uint8_t>(v);
    };
    Colour c{byte(1), byte(3), byte(5), 255};
    if (text.size() == 9) c.a = byte(7);
    return c;
}

std::vector<ImagePart> parseImageLook(std::string_view look) {
    std::vector<ImagePart> parts;
    for (auto piece : split(look, ';')) {
        // shape,colour,label[@x,y,w,h]; the label is the rest, so it may hold commas.
        auto first = piece.find(',');
        // With no first comma the second is npos too, so the one check below catches both cases.
        auto second = first == std::string_view::npos ? first : piece.find(',', first + 1);
        if (second == std::string_view::npos)
            throw std::invalid_argument("image look part \"" + std::string(piece) + "\" must be shape,#colour,label");
        ImagePart part;
        auto shapeName = trim(piece.substr(0, first));
        auto shape = shapeFromName(shapeName);
        if (!shape)
            throw std::invalid_argument("unknown shape \"" + std::string(shapeName) +
                                        "\" (rect, roundrect, ellipse, frame, bar or text)");
        part.shape = *shape;
        part.colour = parseColour(piece.substr(first + 1, second - first - 1));
        auto rest = piece.substr(second + 1);
        // The first @ ends the label, so a label cannot hold one: "Hi, you@5,6,70,80" gives the
        // label "Hi, you" and a box at 5,6 of 70 by 80.
        if (auto at = rest.find('@'); at != std::string_view::npos) {
            part.box = parseBox(rest.substr(at + 1));
            rest = rest.substr(0, at);
        }
        part.label = std::string(rest);
        if (parts.empty() && part.box) throw std::invalid_argument("the first part covers the image and takes no box");
        if (!parts.empty() && !part.box) throw std::invalid_argument("every part after the first needs @x,y,w,h");
        parts.push_back(std::move(part));
    }
    return parts;
}

ParticleLook parseParticleLook(std::string_view look) {
    auto f = split(look, ',');
    if (f.size() < 2) throw std::invalid_argument("particle look must be burst[ seconds] or endless, then #colour");
    ParticleLook p;
    auto mode = trim(f[0]);
    if (mode == "endless") {
        // seconds stays at -1 here; Up is just the default, and an option word below can change
        // it.
        p.endless = true;
        p.spread = Spread::Up;
    } else if (mode.substr(0, 5) == "burst" && (mode.size() == 5 || mode[5] == ' ')) {
        // A bare "burst" lasts 0.6 seconds; in "burst 1.5" the number starts after the space, at
        // index 6. The range test below is a negated pair so that "nan", which from_chars accepts,
        // is refused as well.
        p.seconds = mode.size() == 5 ? 0.6 : parseNumber(mode.substr(6), "burst length");
        // Auto-removed systems must end, and soon.
        if (!(p.seconds >= 0.05 && p.seconds <= 5.0))
            throw std::invalid_argument("a burst lasts 0.05 to 5 seconds");
    } else {
        throw std::invalid_argument("particle mode \"" + std::string(mode) + "\" is neither burst nor endless");
    }
    p.colour = parseColour(f[1]);
    // Options may come in any order, and when two set the same field the last one wins.
    for (std::size_t i = 2; i < f.size(); ++i) {
        auto word = trim(f[i]);
        if (word == "up") p.spread = Spread::Up;
        else if (word == "down") p.spread = Spread::Down;
        else if (word == "around") p.spread = Spread::Around;
        else if (word.size() > 4 && word.substr(word.size() - 4) == ".png") p.texture = std::string(word);
        else throw std::invalid_argument("unknown particle option \"" + std::string(word) + "\"");
    }
    return p;
}

void checkSoundRecipe(std::string_view look, bool music) {
    // The words live in the sounds' recipes file; asset_pack checks them there.
    auto f = split(trim(look), ' ');
    // The name needs more than four characters, so a bare ".abc" is not a tune.
    const bool tune = f.size() == 1 && f[0].size() > 4 && f[0].substr(f[0].size() - 4) == ".abc";
    if (music && !tune) throw std::invalid_argument("music look must be a tune file NAME.abc, got \"" + std::string(look) + "\"");
    if (tune) return;
    if (f[0].empty()) throw std::invalid_argument("sound look is empty");
    // Two spaces in a row make an empty middle piece, so they land here too.
    if (f.size() > 2) throw std::invalid_argument("sound look is a word and at most one pitch in Hz");
    if (f.size() == 2 && !(parseNumber(f[1], "pitch") > 20.0 && parseNumber(f[1], "pitch") < 20000.0))
        throw std::invalid_argument("pitch must be 20 to 20000 Hz");
}

}  // namespace lagoonetta::assets
