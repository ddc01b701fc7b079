#include "engine/backends/headless/headless_services.h"

#include "engine/resources/image_decoder.h"
#include "engine/resources/png_header.h"
#include "engine/text/font_metrics.h"

namespace reef {

namespace {
// Sizes only: the pixels are never needed where nothing draws.
class PngHeaderSizes : public ImageDecoder {
public:
    bool read(const std::string& path, int& width, int& height, Image*, std::string& problem) override {
        const PngHeader png = readPngHeader(path);
        if (png.result != PngHeader::Result::Ok) {
            problem = png.result == PngHeader::Result::Broken ? png.problem : "not a PNG file";
            return false;
        }
        width = png.width;
        height = png.height;
        return true;
    }
};

class FixedMetrics : public FontMetrics {
public:
    bool measure(const std::string&, int pointSize, int, std::string_view text, Size& size) override {
        size = fixedTextSize(pointSize, text);
        return true;
    }
};
}  // namespace

void installHeadlessServices() {
    static PngHeaderSizes images;
    static FixedMetrics metrics;
    setImageDecoder(&images);
    setFontMetrics(&metrics);
}

}  // namespace reef
