/*
 * Supplies image sizes and text sizes where nothing is drawn: the first come from file headers,
 * the second from a fixed rule on point size and text.
 */
#include "engine/backends/headless/headless_services.h"

#include "engine/resources/image_decoder.h"
#include "engine/resources/image_header.h"
#include "engine/text/font_metrics.h"

namespace reef {

namespace {
// Sizes only, from the header: the pixels are never needed where nothing
// draws.
class HeaderSizes : public ImageDecoder {
public:
    bool read(const std::string& path, int& width, int& height, Image*, std::string& problem) override {
        const ImageHeader h = readImageHeader(path);
        // On failure only problem is set; width and height keep their old values.
        if (h.result != ImageHeader::Result::Ok) {
            problem = h.problem;
            return false;
        }
        width = h.width;
        height = h.height;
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
    // Static because the setters are given bare addresses, and the objects must outlive this call.
    static HeaderSizes images;
    static FixedMetrics metrics;
    setImageDecoder(&images);
    setFontMetrics(&metrics);
}

}  // namespace reef
