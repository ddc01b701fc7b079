/*
 * Reads the length of a MIDI tune and writes short MIDI files from notes. tuneSeconds walks the
 * tracks with a Reader, which holds the position and throws when the bytes run out, and gathers
 * the tempo, the metre and the latest tick before turning them into seconds. notesMidi goes the
 * other way: notes become on and off events, sorted by tick and written as the gaps between them.
 * putFixed and putVariable write the number forms that Reader's fixed and variable read.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <tuple>

namespace lagoonetta::assets {

namespace {

[[noreturn]] void bad(const std::string& why) { throw std::runtime_error("MIDI: " + why); }

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;

    std::uint8_t byte() {
        if (at >= bytes.size()) bad("cut short");
        return std::uint8_t(bytes[at++]);
    }
    // Big-endian: 0x01 0xe0 gives 480. With n over 4 the leading bytes would be shifted out.
    std::uint32_t fixed(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | byte();
        return v;
    }
    // Seven bits a byte, and a set high bit means more follow: 0x83 0x60 gives 3 * 128 + 96 = 480.
    std::uint32_t variable() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            v = v << 7 | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        bad("a length longer than four bytes");
    }
    void skip(std::size_t n) {
        // Written as a subtraction so that a huge n can't wrap the sum; at never passes the end,
        // so the difference can't wrap either.
        if (n > bytes.size() - at) bad("cut short");
        at += n;
    }
};

void putFixed(std::string& out, std::uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xff);
}

// The groups come out lowest first and are written in reverse, with the high bit on each but the
// last: 480 becomes 0x83 0x60. The do loop makes zero take one byte.
void putVariable(std::string& out, std::uint32_t v) {
    char groups[5];
    int n = 0;
    do {
        groups[n++] = char(v & 0x7f);
        v >>= 7;
    } while (v > 0);
    while (n-- > 0) out += char(groups[n] | (n > 0 ? 0x80 : 0));
}

}  // namespace

double tuneSeconds(std::string_view midi) {
    Reader r{midi};
    if (midi.substr(0, 4) != "MThd") bad("no header");
    r.skip(4);
    const std::uint32_t headerSize = r.fixed(4);
    if (headerSize < 6) bad("short header");
    r.fixed(2);  // format
    const std::uint32_t tracks = r.fixed(2), division = r.fixed(2);
    if (division == 0 || (division & 0x8000)) bad("time in frames, not beats");
    r.skip(headerSize - 6);

    std::uint32_t tempo = 0, numerator = 0, denominatorPower = 0;  // 0: not yet set
    std::uint64_t end = 0;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (r.bytes.substr(r.at, 4) != "MTrk") bad("a track without its mark");
        r.skip(4);
        const std::size_t trackEnd = r.at + 4 + r.fixed(4);
        if (trackEnd > midi.size()) bad("cut short");
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        while (r.at < trackEnd) {
            tick += r.variable();
            std::uint8_t b = r.byte();
            if (b == 0xff) {
                const std::uint8_t type = r.byte();
                const std::uint32_t len = r.variable();
                const std::size_t body = r.at;
                r.skip(len);
                auto arg = [&](std::size_t i) { return std::uint8_t(midi[body + i]); };
                if (type == 0x51 && len >= 3) {
                    const std::uint32_t value = std::uint32_t(arg(0)) << 16 | std::uint32_t(arg(1)) << 8 | arg(2);
                    // Repeating the same value is fine, as when several tracks state it; one
                    // length can't be worked out from two tempos by the sum at the end.
                    if (tempo != 0 && value != tempo) bad("the tempo changes part way");
                    tempo = value;
                } else if (type == 0x58 && len >= 2) {
                    if (numerator != 0 && std::tie(numerator, denominatorPower) != std::make_tuple(std::uint32_t(arg(0)), std::uint32_t(arg(1))))
                        bad("the metre changes part way");
                    numerator = arg(0);
                    denominatorPower = arg(1);
                } else if (type == 0x2f) {
                    // Leaves the event loop. The gap before this mark is already in tick, so it
                    // counts towards the track's length.
                    break;
                }
                continue;
            }
            if (b == 0xf0 || b == 0xf7) {
                r.skip(r.variable());
                continue;
            }
            // A byte without the high bit is data under the previous status (running status), so b
            // is then already the first data byte.
            if (b & 0x80) {
                status = b;
                b = r.byte();
            } else if (status == 0) {
                bad("data before any status");
            }
            (void)b;  // first data byte
            const std::uint8_t kind = status & 0xf0;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two. Reading the wrong number would put the next gap out of step.
            if (kind != 0xc0 && kind != 0xd0) r.byte();
        }
        end = std::max(end, tick);
        r.at = trackEnd;
    }
    // The defaults of the MIDI standard: 120 beats a minute and 4/4.
    if (tempo == 0) tempo = 500000;
    if (numerator == 0) numerator = 4, denominatorPower = 2;
    // The metre's denominator is stored as a power of two. With 480 ticks a beat, 4/4 gives 1920
    // ticks a bar; an end at 7690 is 4.005 bars, rounded to 4, which is 16 beats or 8 seconds at
    // the default tempo.
    const double barTicks = double(division) * 4 * numerator / double(1u << std::min<std::uint32_t>(denominatorPower, 8));
    const double bars = std::round(double(end) / barTicks);
    if (bars < 1) bad("shorter than a bar");
    return bars * barTicks / division * tempo / 1e6;
}

std::string notesMidi(int program, bool drums, const std::vector<Note>& notes) {
    constexpr int kTicksPerBeat = 480, kTicksPerSecond = kTicksPerBeat * 2;  // 120 beats a minute
    const int channel = drums ? 9 : 0;
    struct Event {
        std::uint32_t tick;
        bool on;
        int key, velocity;
    };
    std::vector<Event> events;
    for (const Note& n : notes) {
        const auto on = std::uint32_t(std::lround(std::max(0.0, n.start) * kTicksPerSecond));
        // At least one tick after its start, so a note of no length still has its off after its
        // on.
        const auto off = std::max(on + 1, std::uint32_t(std::lround(std::max(0.0, n.start + n.length) * kTicksPerSecond)));
        const int key = std::clamp(n.key, 0, 127), velocity = std::clamp(n.velocity, 1, 127);
        events.push_back({on, true, key, velocity});
        events.push_back({off, false, key, 0});
    }
    // Offs before ons at the same tick, so a repeated key restarts.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : !a.on && b.on; });

    std::string track;
    putVariable(track, 0);
    track += "\xff\x51\x03";
    // Microseconds a beat; it has to agree with the two beats a second in kTicksPerSecond, or all
    // times would stretch.
    putFixed(track, 500000, 3);
    putVariable(track, 0);
    track += char(0xc0 | channel);
    track += char(std::clamp(program, 0, 127));
    std::uint32_t now = 0;
    for (const Event& e : events) {
        // Needs the sorted order: an earlier tick would wrap the unsigned difference.
        putVariable(track, e.tick - now);
        now = e.tick;
        track += char((e.on ? 0x90 : 0x80) | channel);
        track += char(e.key);
        track += char(e.velocity);
    }
    putVariable(track, 0);
    track += "\xff\x2f";
    // Added as a character because appending a literal stops at its first zero byte.
    track += '\0';

    std::string out = "MThd";
    putFixed(out, 6, 4);
    putFixed(out, 0, 2);
    putFixed(out, 1, 2);
    putFixed(out, kTicksPerBeat, 2);
    out += "MTrk";
    putFixed(out, std::uint32_t(track.size()), 4);
    return out + track;
}

}  // namespace lagoonetta::assets
