/*
 * Hands the core one decoder, one metrics object and one rasteriser, all statics, so the installed
 * pointers outlive the call.
 */
#include "engine/backends/sdl/sdl_services.h"

#include "engine/backends/sdl/sdl_images.h"
#include "engine/backends/sdl/text_textures.h"
#include "engine/backends/sdl/ttf_fonts.h"

namespace reef {

void installSdlServices() {
    static SdlImageDecoder images;
    static ttf::Metrics metrics;
    static SdlTextRasteriser text;
    setImageDecoder(&images);
    setFontMetrics(&metrics);
    setTextRasteriser(&text);
}

}  // namespace reef
