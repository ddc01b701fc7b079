#include "engine/backends/sdl/sdl_services.h"

#include "engine/backends/sdl/sdl_images.h"
#include "engine/backends/sdl/ttf_fonts.h"

namespace reef {

void installSdlServices() {
    static SdlImageDecoder images;
    static ttf::Metrics metrics;
    setImageDecoder(&images);
    setFontMetrics(&metrics);
}

}  // namespace reef
