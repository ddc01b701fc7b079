#pragma once
// Paints the images that have no drawing yet: flat shapes with a short label,
// one pixel per point.

#include <filesystem>
#include <string>

#include "manifest.h"

struct _TTF_Font;
struct SDL_Surface;

namespace lagoonetta::assets {

class ImagePainter {
public:
    // Without a usable label font the shapes are still drawn; warning() says why.
    explicit ImagePainter(const std::filesystem::path& labelFont);
    ~ImagePainter();
    ImagePainter(const ImagePainter&) = delete;
    ImagePainter& operator=(const ImagePainter&) = delete;

    const std::string& warning() const { return warning_; }

    // Writes entry as a PNG at target; throws std::runtime_error.
    void paint(const Entry& entry, const std::filesystem::path& target);

private:
    void drawLabel(SDL_Surface* canvas, const ImagePart& part, const Box& box);

    _TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    std::string warning_;
};

}  // namespace lagoonetta::assets
