#pragma once
// The sound requests of a trace (JSON Lines): music, effects, stops,
// pauses and volumes, with their game time.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace mixreplay {

struct SoundEvent {
    double t = 0;
    std::string ev;    // the trace's event name
    std::string file;  // music, effect
    bool loop = false;
    unsigned id = 0;   // effect, effect_stop
    float pan = 0, gain = 1, pitch = 1;
    std::string channel;  // volume
    float value = 1;
};

// Lines that are not sound events are skipped.
std::vector<SoundEvent> readSoundEvents(std::istream& in);

// One field of a JSON object line, for the flat objects of the trace.
std::optional<std::string> stringField(const std::string& line, const std::string& key);
std::optional<double> numberField(const std::string& line, const std::string& key);

}  // namespace mixreplay
