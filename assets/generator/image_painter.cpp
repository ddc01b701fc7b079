#include "image_painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "output_file.h"

namespace lagoonetta::assets {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

Colour darker(Colour c) {
    return {static_cast<std::uint8_t>(c.r * 7 / 10), static_cast<std::uint8_t>(c.g * 7 / 10),
            static_cast<std::uint8_t>(c.b * 7 / 10), c.a};
}

Colour lighter(Colour c) {
    auto up = [](int v) { return static_cast<std::uint8_t>(v + (255 - v) * 35 / 100); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

bool isLight(Colour c) { return 299 * c.r + 587 * c.g + 114 * c.b > 150 * 1000; }

// Is the pixel centre (px, py) inside the shape drawn in box, shrunk by inset?
bool covers(Shape shape, const Box& box, int inset, int px, int py) {
    const double x0 = box.x + inset, y0 = box.y + inset;
    const double w = box.w - 2.0 * inset, h = box.h - 2.0 * inset;
    const double x = px + 0.5, y = py + 0.5;
    if (w <= 0 || h <= 0 || x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return false;
    if (shape == Shape::Ellipse) {
        const double dx = (x - (x0 + w / 2)) / (w / 2), dy = (y - (y0 + h / 2)) / (h / 2);
        return dx * dx + dy * dy <= 1.0;
    }
    if (shape == Shape::RoundRect || shape == Shape::Frame) {
        const double r = std::max(0.0, std::min(box.w, box.h) / 4.0 - inset);
        const double cx = std::clamp(x, x0 + r, x0 + w - r), cy = std::clamp(y, y0 + r, y0 + h - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    }
    return true;
}

void put(SDL_Surface* s, int x, int y, Colour c) {
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;  // RGBA32 is byte order R, G, B, A
}

// A part replaces the pixels it covers, so a transparent part cuts a hole
// (eye holes in faces, the face window in hair).
void fillPart(SDL_Surface* s, const ImagePart& part, const Box& box) {
    if (part.shape == Shape::Text) return;
    const int small = std::min(box.w, box.h);
    const int edge = small >= 12 ? std::max(1, small / 30) : 0;  // tiny parts (eyes) stay plain
    const int frame = std::max(2, small / 8);
    const Shape base = part.shape == Shape::Bar ? Shape::Rect : part.shape;
    const int x1 = std::max(0, box.x), y1 = std::max(0, box.y);
    const int x2 = std::min(s->w, box.x + box.w), y2 = std::min(s->h, box.y + box.h);
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (!covers(base, box, 0, x, y)) continue;
            switch (part.shape) {
                case Shape::Rect: put(s, x, y, part.colour); break;
                case Shape::Frame:
                    if (!covers(base, box, frame, x, y)) put(s, x, y, part.colour);
                    break;
                case Shape::Bar: {
                    // Gloss on the upper part reads as a bar even when partly shown.
                    const bool border = !covers(base, box, std::max(1, edge), x, y);
                    const bool top = y < box.y + box.h * 2 / 5;
                    put(s, x, y, border ? darker(part.colour) : top ? lighter(part.colour) : part.colour);
                    break;
                }
                default:
                    put(s, x, y, edge > 0 && !covers(base, box, edge, x, y) ? darker(part.colour) : part.colour);
            }
        }
    }
}

}  // namespace

ImagePainter::ImagePainter(const std::filesystem::path& labelFont) {
    if (TTF_Init() != 0) {
        warning_ = std::string("labels left out: the font library did not start: ") + TTF_GetError();
        return;
    }
    ttfStarted_ = true;
    font_ = TTF_OpenFont(labelFont.c_str(), 24);
    if (!font_)
        warning_ = "labels left out: cannot open " + labelFont.string() + " (install fonts-dejavu-core): " + TTF_GetError();
}

ImagePainter::~ImagePainter() {
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

void ImagePainter::drawLabel(SDL_Surface* canvas, const ImagePart& part, const Box& box) {
    if (!font_ || part.label.empty() || part.colour.a == 0) return;
    const bool text = part.shape == Shape::Text;
    // Free text keeps its colour; on a shape, a deep shade of the fill (or white on dark fills).
    Colour ink{255, 255, 255, 255};
    if (text) {
        ink = part.colour;
    } else if (isLight(part.colour)) {
        ink = {static_cast<std::uint8_t>(part.colour.r * 4 / 10), static_cast<std::uint8_t>(part.colour.g * 4 / 10),
               static_cast<std::uint8_t>(part.colour.b * 4 / 10), 255};
    }
    // Fit inside a margin of the part. Backgrounds and strips (plain rects)
    // get a small caption in a corner, out of the way of what stands on them.
    const bool caption = part.shape == Shape::Rect && std::min(box.w, box.h) >= 100;
    const int innerW = caption ? box.w / 3 : box.w - 2 * std::max(1, box.w / 12);
    const int innerH = caption ? box.h / 4 : box.h - 2 * std::max(1, box.h / 12);
    int size = std::min(caption ? 32 : 72, innerH * 5 / 6);
    int outline = 0, w = 0, h = 0;
    for (; size >= 6; --size) {
        outline = text ? std::max(1, size / 16) : 0;
        TTF_SetFontSize(font_, size);
        TTF_SetFontOutline(font_, 0);
        if (TTF_SizeUTF8(font_, part.label.c_str(), &w, &h) != 0) return;
        if (w + 2 * outline <= innerW && h + 2 * outline <= innerH) break;
        if (w > innerW && size > 12) size = std::max(12, size * innerW / std::max(1, w) + 1);  // jump close, then step
    }
    if (size < 6) return;  // too small to read: leave the shape bare

    auto blit = [&](Colour c, int offset) {
        SDL_Color sc{c.r, c.g, c.b, 255};
        SurfacePtr rendered(TTF_RenderUTF8_Blended(font_, part.label.c_str(), sc));
        if (!rendered) return;
        SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{box.x + (box.w - w) / 2 - offset, box.y + (box.h - h) / 2 - offset, 0, 0};
        if (caption) at = {box.x + 12, box.y + box.h - h - 8, 0, 0};
        SDL_BlitSurface(rendered.get(), nullptr, canvas, &at);
    };
    if (outline > 0) {
        // A contrasting rim keeps free-standing text readable on any background.
        TTF_SetFontOutline(font_, outline);
        blit(isLight(ink) ? Colour{64, 64, 64, 255} : Colour{255, 255, 255, 255}, outline);
        TTF_SetFontOutline(font_, 0);
    }
    blit(ink, 0);
}

void ImagePainter::paint(const Entry& entry, const std::filesystem::path& target) {
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_FillRect(canvas.get(), nullptr, 0);
    for (const auto& part : entry.parts) {
        const Box box = part.box.value_or(Box{0, 0, entry.width, entry.height});
        fillPart(canvas.get(), part, box);
        drawLabel(canvas.get(), part, box);
    }
    TempFile temp(target, ".png");
    if (IMG_SavePNG(canvas.get(), temp.path().c_str()) != 0)
        throw std::runtime_error(std::string("cannot write the PNG: ") + IMG_GetError());
    temp.moveTo(target);
}

}  // namespace lagoonetta::assets
