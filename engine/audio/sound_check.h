#pragma once
// A sound file looked over before a decoder sees it: what the mixer cannot
// take safely (odd sample rates, many channels, lying lengths) or what
// would take too long or too much memory decoded whole is refused here.
// WAV (PCM or float), MP3 and Ogg Vorbis are known.
#include <string>
#include <string_view>

namespace reef {

struct SoundInfo {
    const char* format = "";  // "wav", "mp3", "ogg"
    int rate = 0;
    int channels = 0;
    double seconds = 0;  // as long as it can play at most
};

// Empty when the sound may go to the mixer, else why not. An effect is
// decoded whole, so its length counts; music is streamed.
std::string checkSound(std::string_view bytes, bool effect, SoundInfo* info = nullptr);

}  // namespace reef
