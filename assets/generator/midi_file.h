#pragma once
// Just enough of Standard MIDI Files for the pack: how long a tune written
// in ABC lasts (to cut its loop), and a few notes for an effect.

#include <string>
#include <string_view>
#include <vector>

namespace lagoonetta::assets {

// Seconds of the whole bars a tune fills: its last track's end rounded to
// the nearest bar (the ABC tool ends a track a few ticks after the last
// bar). Throws std::runtime_error for a file that is not MIDI, counts time
// in frames, or changes tempo or metre part way.
double tuneSeconds(std::string_view midi);

struct Note {
    int key = 60;            // MIDI note number
    double start = 0;        // seconds
    double length = 0.25;    // seconds
    int velocity = 100;      // 1..127
};

// A one-track file at 120 beats a minute; `drums` plays on the
// percussion channel, where the key picks the instrument.
std::string notesMidi(int program, bool drums, const std::vector<Note>& notes);

}  // namespace lagoonetta::assets
