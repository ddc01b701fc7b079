#pragma once
// Straight alpha to premultiplied, the form software drawing blends.
#include <cstdint>
#include <vector>

namespace reef {

std::uint32_t premultiply(std::uint32_t argb);
void premultiplyAll(std::vector<std::uint32_t>& argb);

}  // namespace reef
