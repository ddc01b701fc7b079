#pragma once
// A whole image file looked over before a decoder sees it, past what its
// header says: every GIF frame within the image limits, a JPEG's scans
// counted, a PNG's compressed data no larger than its pixels can need.
#include <string>
#include <string_view>

namespace reef {

// Empty when the file may be decoded, else why not.
std::string checkImageBody(std::string_view file);

}  // namespace reef
