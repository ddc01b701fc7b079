/*
 * Holds the one shared decoder pointer, which is borrowed and never deleted here.
 */
#include "engine/resources/image_decoder.h"

namespace reef {

namespace {
ImageDecoder* g_decoder = nullptr;
}

void setImageDecoder(ImageDecoder* decoder) { g_decoder = decoder; }
ImageDecoder* imageDecoder() { return g_decoder; }

}  // namespace reef
