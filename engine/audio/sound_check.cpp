/*
 * Judges a sound from its raw bytes without decoding it, returning an empty string when it is
 * acceptable and otherwise a text naming the problem. checkSound picks a parser by the first four
 * bytes; each parser fills in format, rate, channels and length, and puts rate and channels
 * through the shared shape check. Whatever is neither RIFF nor OggS goes to the MP3 parser, which
 * is why its refusal names all three formats. The length limit comes last and applies to effects
 * alone.
 */
#include "engine/audio/sound_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/resources/asset_limits.h"
#include "engine/resources/byte_fields.h"

namespace reef {

namespace {
using bytes::little16;
using bytes::little32;

// wav and ogg call this before they divide by the rate, so a rate below the minimum is turned away
// first.
std::string shape(const SoundInfo& s) {
    if (s.rate < limits::kMinSampleRate || s.rate > limits::kMaxSampleRate)
        return "sample rate " + std::to_string(s.rate) + " Hz is outside " + std::to_string(limits::kMinSampleRate) +
               ".." + std::to_string(limits::kMaxSampleRate);
    if (s.channels < 1 || s.channels > limits::kMaxSoundChannels)
        return std::to_string(s.channels) + " channels (1 or 2 are played)";
    return {};
}

std::string wav(std::string_view s, SoundInfo& info) {
    info.format = "wav";
    if (s.size() < 12 || s.substr(8, 4) != "WAVE") return "not a WAVE file";
    bool haveFormat = false;
    std::uint32_t tag = 0, bits = 0, block = 0;
    std::uint64_t dataBytes = 0;
    bool haveData = false;
    // Offsets are 64-bit, so adding a 32-bit chunk length cannot wrap round. The loop needs 8
    // bytes for a chunk's id and length.
    for (std::uint64_t i = 12; i + 8 <= s.size();) {
        const std::string_view id = s.substr(std::size_t(i), 4);
        const std::uint64_t len = little32(s, std::size_t(i + 4));
        const std::uint64_t body = i + 8;
        if (id == "fmt ") {
            if (len < 16 || body + len > s.size()) return "WAV format chunk cut short";
            tag = little16(s, std::size_t(body));
            info.channels = int(little16(s, std::size_t(body + 2)));
            // The cap keeps a huge rate positive when it becomes an int.
            info.rate = int(std::min<std::uint32_t>(little32(s, std::size_t(body + 4)), 0x7fffffff));
            block = little16(s, std::size_t(body + 12));
            bits = little16(s, std::size_t(body + 14));
            // The extensible form names the real format in its first two bytes.
            if (tag == 0xFFFE && len >= 40) tag = little16(s, std::size_t(body + 24));
            haveFormat = true;
        } else if (id == "data") {
            if (body + len > s.size()) return "WAV data cut short (" + std::to_string(len) + " bytes announced)";
            dataBytes = len;
            haveData = true;
            // Reading stops at the sound data, so the format chunk has to come before it.
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1.
        i = body + len + (len & 1);
    }
    if (!haveFormat) return "WAV without a format chunk";
    if (!haveData) return "WAV without sound data";
    const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = tag == 3 && bits == 32;
    if (!pcm && !flt) return "WAV encoding " + std::to_string(tag) + " at " + std::to_string(bits) + " bits (PCM or 32-bit float are played)";
    if (std::string problem = shape(info); !problem.empty()) return problem;
    // Stereo at 16 bits must give 2 * 16 / 8 = 4. Since channels and bits are already checked, a
    // match also means block is not zero in the division below: 176400 bytes at 44100 Hz and block
    // 4 last 1 second.
    if (block != std::uint32_t(info.channels) * bits / 8) return "WAV block size does not match its format";
    info.seconds = double(dataBytes) / (double(info.rate) * block);
    return {};
}

// MPEG audio frame headers: rate and length of one frame, 0 when not one.
struct Frame {
    std::uint32_t bytes = 0, samples = 0, rate = 0, channels = 0;
};
Frame mpegFrame(std::string_view s, std::size_t i) {
    static constexpr std::uint16_t kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    static constexpr std::uint16_t kKbps[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    Frame f;
    // A frame starts with eleven set bits. Each early return leaves bytes at 0, which callers take
    // as no frame.
    if (i + 4 > s.size() || bytes::u8(s, i) != 0xFF || (bytes::u8(s, i + 1) & 0xE0) != 0xE0) return f;
    const std::uint32_t version = bytes::u8(s, i + 1) >> 3 & 3;  // 0: 2.5, 2: 2, 3: 1
    const std::uint32_t layer = bytes::u8(s, i + 1) >> 1 & 3;    // 1: III, 2: II, 3: I
    const std::uint32_t rateIndex = bytes::u8(s, i + 2) >> 2 & 3;
    const std::uint32_t kbpsIndex = bytes::u8(s, i + 2) >> 4;
    // Refuses reserved field values, and also bitrate index 0, which states no bitrate to work a
    // frame length out of.
    if (version == 1 || layer == 0 || rateIndex == 3 || kbpsIndex == 0 || kbpsIndex == 15) return f;
    const bool v1 = version == 3;
    const std::uint32_t padding = bytes::u8(s, i + 2) >> 1 & 1;
    const int table = v1 ? int(3 - layer) : (layer == 3 ? 3 : 4);
    const std::uint32_t kbps = kKbps[table][kbpsIndex];
    f.rate = kRates[v1 ? 0 : version == 2 ? 1 : 2][rateIndex];
    f.channels = (bytes::u8(s, i + 3) >> 6) == 3 ? 1 : 2;
    if (layer == 3) {
        f.samples = 384;
        f.bytes = (12 * kbps * 1000 / f.rate + padding) * 4;
    } else {
        f.samples = (layer == 1 && !v1) ? 576 : 1152;
        // For version 1, layer III, 128 kbps at 44100 Hz this is 144 * 128000 / 44100 = 417 bytes,
        // or 418 with padding.
        f.bytes = f.samples / 8 * kbps * 1000 / f.rate + padding;
    }
    return f;
}

std::string mp3(std::string_view s, SoundInfo& info) {
    info.format = "mp3";
    std::size_t i = 0;
    // Tags before the sound: a 10-byte header and a size of 7 bits a byte.
    while (i + 10 <= s.size() && s.substr(i, 3) == "ID3") {
        // Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257. The flag 0x10 adds a 10-byte footer that
        // the size leaves out.
        const std::size_t len = (bytes::u8(s, i + 6) & 0x7F) << 21 | (bytes::u8(s, i + 7) & 0x7F) << 14 |
                                (bytes::u8(s, i + 8) & 0x7F) << 7 | (bytes::u8(s, i + 9) & 0x7F);
        i += 10 + len + ((bytes::u8(s, i + 5) & 0x10) ? 10 : 0);
    }
    // A frame must follow the tags directly; only after this one are stray bytes skipped. Its rate
    // and channels stand for the whole file. A tag length running past the end also yields no
    // frame here.
    const Frame first = mpegFrame(s, i);
    if (first.bytes == 0) return "not a WAV, MP3 or Ogg Vorbis sound";
    info.rate = int(first.rate);
    info.channels = int(first.channels);
    // Every frame counted, the way a decoder finds them (skipping what is not one).
    std::uint64_t samples = 0;
    while (i + 4 <= s.size()) {
        const Frame f = mpegFrame(s, i);
        // Anything shorter than its own 4-byte header is not counted, and i still moves on by one,
        // so the loop ends.
        if (f.bytes >= 4) {
            samples += f.samples;
            i += f.bytes;
        } else {
            ++i;
        }
    }
    info.seconds = double(samples) / info.rate;
    return shape(info);
}

std::string ogg(std::string_view s, SoundInfo& info) {
    info.format = "ogg";
    // The first page holds the identification header alone.
    if (s.size() < 28 + 30) return "Ogg file cut short";
    const std::size_t segments = bytes::u8(s, 26);
    // The packet begins after the 27-byte page header and the table of segment sizes, whose length
    // is known only now, so the size is tested again below.
    const std::size_t packet = 27 + segments;
    if (packet + 30 > s.size() || s.substr(packet, 7) != "\x01vorbis") return "not a WAV, MP3 or Ogg Vorbis sound";
    info.channels = int(bytes::u8(s, packet + 11));
    info.rate = int(std::min<std::uint32_t>(little32(s, packet + 12), 0x7fffffff));
    if (std::string problem = shape(info); !problem.empty()) return problem;
    // At most half the long block a packet: a bound on the length that no
    // granule position can talk down.
    const std::uint64_t longBlock = std::uint64_t(1) << std::min<std::uint32_t>(bytes::u8(s, packet + 28) >> 4, 13);
    std::uint64_t packets = 0;
    for (std::size_t i = 0; i + 27 <= s.size() && s.substr(i, 4) == "OggS";) {
        const std::size_t n = bytes::u8(s, i + 26);
        if (i + 27 + n > s.size()) break;
        std::size_t body = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint32_t lace = bytes::u8(s, i + 27 + k);
            body += lace;
            // A size below 255 ends a packet: 600 bytes are stored as 255, 255, 90 and count once.
            // A packet running on into the next page is counted where it ends.
            if (lace < 255) ++packets;
        }
        i += 27 + n + body;
    }
    // The header packets are counted too, so the result is an upper bound. With a long block of
    // 2048, each packet adds 1024 samples.
    info.seconds = double(packets * (longBlock / 2)) / info.rate;
    return {};
}
}  // namespace

std::string checkSound(std::string_view bytes, bool effect, SoundInfo* out) {
    SoundInfo info;
    std::string problem;
    if (bytes.substr(0, 4) == "RIFF") problem = wav(bytes, info);
    else if (bytes.substr(0, 4) == "OggS") problem = ogg(bytes, info);
    else problem = mp3(bytes, info);
    // A sound of exactly the limit passes.
    if (problem.empty() && effect && info.seconds > limits::kMaxEffectSeconds) {
        char text[96];
        std::snprintf(text, sizeof text, "plays %.0f s, over the limit of %.0f s for an effect", info.seconds,
                      limits::kMaxEffectSeconds);
        problem = text;
    }
    // Written on failure too, holding whatever the parser had read by then; out may be null.
    if (out) *out = info;
    return problem;
}

}  // namespace reef
