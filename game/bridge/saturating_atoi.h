#pragma once
// Reads a decimal integer the way atoi does (leading white space, an
// optional sign, digits up to the first other character, 0 when there are
// none) but clamps to the int range instead of overflowing.
#include <string_view>

namespace bridge {

int saturatingAtoi(std::string_view text);

}  // namespace bridge
