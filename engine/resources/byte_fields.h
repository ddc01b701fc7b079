#pragma once
// Numbers read out of file headers, by byte order; the caller has checked
// that the bytes are there.
#include <cstdint>
#include <string_view>

namespace reef::bytes {

inline std::uint32_t u8(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
inline std::uint32_t big16(std::string_view s, std::size_t i) { return u8(s, i) << 8 | u8(s, i + 1); }
inline std::uint32_t big32(std::string_view s, std::size_t i) { return big16(s, i) << 16 | big16(s, i + 2); }
inline std::uint32_t little16(std::string_view s, std::size_t i) { return u8(s, i + 1) << 8 | u8(s, i); }
inline std::uint32_t little32(std::string_view s, std::size_t i) { return little16(s, i + 2) << 16 | little16(s, i); }

}  // namespace reef::bytes
