#pragma once
// The host keeps part of the screen for a banner and tells the game how
// much of the height it may use.
#include <string_view>

namespace bridge {

// Takes the granted share (decimal text, read like atoi but never
// overflowing) into ScalePixels and squeezes the running scene, if any.
void scaleMyView(std::string_view percent);

}  // namespace bridge
