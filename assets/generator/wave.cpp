/*
 * Converts between WAV files and interleaved float samples. readWav() walks the file's chunks,
 * takes the layout from "fmt ", and returns at the first "data" chunk, so the format has to come
 * first. writeWav() builds the whole 16-bit file in memory before writing it, and toMono()
 * averages each frame. Bytes are put together and taken apart by hand, so the host's byte order
 * does not matter.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace lagoonetta::assets {
namespace fs = std::filesystem;

namespace {

// The top byte is widened first, since shifting it as an int could run into the sign bit.
std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

[[noreturn]] void bad(const fs::path& file, const std::string& why) {
    throw std::runtime_error(file.string() + ": " + why);
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}

}  // namespace

Wave readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) bad(file, "cannot open");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        bad(file, "not a WAV file");
    Wave w;
    int format = 0, bits = 0;
    bool haveFormat = false;
    // The condition makes sure a whole 8-byte chunk header is there to read.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        // Tools that stream (sox to a pipe) leave the size at its maximum.
        const std::size_t size = std::min<std::size_t>(le32(chunk + 4), bytes.size() - at - 8);
        const unsigned char* body = chunk + 8;
        // 16 bytes cover the fields up to the bit depth at offset 14; the sub-format at 24 needs
        // 26.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = le16(body);
            w.channels = le16(body + 2);
            w.rate = int(le32(body + 4));
            bits = le16(body + 14);
            if (format == 0xfffe && size >= 26) format = le16(body + 24);  // extensible: the sub-format
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) bad(file, "data before the format");
            if (w.channels < 1 || w.rate < 1) bad(file, "no channels or no rate");
            const bool pcm = format == 1 && (bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if (!pcm && !flt) bad(file, "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits));
            // The division drops a sample cut off at the end.
            const std::size_t width = std::size_t(bits / 8), count = size / width;
            w.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned char* s = body + i * width;
                if (flt) {
                    float f;
                    std::memcpy(&f, s, 4);
                    w.samples[i] = f;
                } else if (bits == 16) {
                    w.samples[i] = float(std::int16_t(le16(s))) / 32768.0f;
                } else if (bits == 24) {
                    // The three bytes go into the top of the word so that shifting back down
                    // carries the sign: ff ff ff becomes ffffff00, then -1.
                    const std::int32_t v = std::int32_t(std::uint32_t(s[0]) << 8 | std::uint32_t(s[1]) << 16 |
                                                        std::uint32_t(s[2]) << 24) >> 8;
                    w.samples[i] = float(v) / 8388608.0f;
                } else {
                    w.samples[i] = float(double(std::int32_t(le32(s))) / 2147483648.0);
                }
            }
            // Cuts an incomplete last frame: 5 stereo samples make 2 frames, so 4 stay.
            w.samples.resize(w.frames() * std::size_t(w.channels));
            return w;
        }
        // Chunks start on even offsets: a body of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    bad(file, "no sound data");
}

void writeWav(const fs::path& file, const Wave& wave) {
    const auto dataBytes = std::uint32_t(wave.samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, std::uint16_t(wave.channels));
    put32(out, std::uint32_t(wave.rate));
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    put32(out, std::uint32_t(wave.rate * wave.channels * 2));
    put16(out, std::uint16_t(wave.channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    out.reserve(out.size() + dataBytes);
    for (float s : wave.samples) {
        // Clamping comes first so the value fits 16 bits. Full scale is 32767 here but 32768 in
        // readWav(), so 1.0 reads back as about 0.99997.
        const long v = std::lround(double(std::clamp(s, -1.0f, 1.0f)) * 32767.0);
        put16(out, std::uint16_t(std::int16_t(v)));
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), std::streamsize(out.size()));
    // A failed open shows up here as well.
    if (!f) bad(file, "cannot write");
}

// The result keeps the default channel count of 1. Dividing by the channel count means the average
// cannot exceed the loudest channel.
Wave toMono(const Wave& wave) {
    if (wave.channels == 1) return wave;
    Wave m;
    m.rate = wave.rate;
    m.samples.resize(wave.frames());
    for (std::size_t f = 0; f < m.samples.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < wave.channels; ++c) sum += wave.samples[f * std::size_t(wave.channels) + std::size_t(c)];
        m.samples[f] = sum / float(wave.channels);
    }
    return m;
}

}  // namespace lagoonetta::assets
