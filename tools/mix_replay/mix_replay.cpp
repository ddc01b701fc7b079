// mix_replay: plays a trace's sound requests through the SDL mixer at the
// pace they were made, so a headless run (the monkey's) is heard as a
// window run would sound. With SDL's disk driver the mix lands in a file,
// which it then measures.
//   mix_replay --assets DIR [TRACE]   (TRACE or standard input)
//   exit 0: played (and, with SDL_DISKAUDIOFILE, nothing at full scale)
//   exit 1: a sample at full scale, or the mixer would not open
//   exit 2: bad command line or unreadable trace
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"
#include "tools/mix_replay/trace_sound_events.h"

using namespace reef;
using mixreplay::SoundEvent;

namespace {

void play(const SoundEvent& e, std::map<unsigned, unsigned>& ids) {
    AudioEngine& a = AudioEngine::get();
    if (e.ev == "music") a.playBackgroundMusic(e.file, e.loop);
    else if (e.ev == "music_stop") a.stopBackgroundMusic();
    else if (e.ev == "effect") ids[e.id] = a.playEffect(e.file, e.loop, e.pitch, e.pan, e.gain);
    else if (e.ev == "effect_stop") {
        if (auto it = ids.find(e.id); it != ids.end()) a.stopEffect(it->second);
    } else if (e.ev == "effects_stop_all") a.stopAllEffects();
    else if (e.ev == "effects_pause_all") a.pauseAllEffects();
    else if (e.ev == "effects_resume_all") a.resumeAllEffects();
    else if (e.ev == "volume" && e.channel == "music") a.setBackgroundMusicVolume(e.value);
    else if (e.ev == "volume" && e.channel == "effects") a.setEffectsVolume(e.value);
}

// The disk driver's file: 32-bit floats, as the mixer sums.
int measure(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> block(1 << 16);
    double peak = 0, sum = 0;
    std::uint64_t count = 0, full = 0;
    while (in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size() * sizeof(float))) || in.gcount() > 0) {
        const auto n = std::size_t(in.gcount()) / sizeof(float);
        for (std::size_t i = 0; i < n; ++i) {
            const double v = std::fabs(double(block[i]));
            peak = std::max(peak, v);
            sum += v * v;
            full += v >= 1.0;
        }
        count += n;
    }
    const double seconds = double(count) / 2 / 44100;
    std::printf("mix_replay: %.1f s mixed: peak %.2f dBFS (%.4f), RMS %.1f dBFS, %llu samples at full scale\n", seconds,
                peak > 0 ? 20 * std::log10(peak) : -120.0, peak, count ? 10 * std::log10(sum / double(count) + 1e-12) : -120.0,
                static_cast<unsigned long long>(full));
    return full > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, tracePath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << "usage: mix_replay --assets DIR [TRACE]\n"
                         "  Plays the sound requests of TRACE (a trace, JSON Lines; standard input\n"
                         "  without it) through the SDL mixer at the pace of their game times, files\n"
                         "  from DIR. With SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=FILE it then\n"
                         "  measures FILE: peak, RMS and samples at full scale (exit 1 if any).\n";
            return 0;
        }
        if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a.rfind("--", 0) != 0 && tracePath.empty()) tracePath = a;
        else {
            std::cerr << "mix_replay: unknown argument \"" << a << "\" (see --help)\n";
            return 2;
        }
    }
    if (assets.empty()) {
        std::cerr << "mix_replay: --assets DIR is required\n";
        return 2;
    }
    std::vector<SoundEvent> events;
    if (tracePath.empty()) {
        events = mixreplay::readSoundEvents(std::cin);
    } else {
        std::ifstream in(tracePath);
        if (!in) {
            std::cerr << "mix_replay: cannot read " << tracePath << "\n";
            return 2;
        }
        events = mixreplay::readSoundEvents(in);
    }
    // Ctrl-C and kill stop it at once rather than waiting out the trace.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    log::setLevel(log::Level::Info);
    FileUtils::get().setSearchPaths({assets});
    auto backend = SdlMixerAudio::open();
    if (!backend) return 1;
    AudioEngine::get().setBackend(std::move(backend));
    std::map<unsigned, unsigned> ids;
    const auto start = std::chrono::steady_clock::now();
    double last = 0;
    for (const auto& e : events) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(e.t));
        play(e, ids);
        last = e.t;
    }
    // Let the last sounds ring.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(last + 2));
    std::printf("mix_replay: %zu sound requests over %.1f s\n", events.size(), last);
    AudioEngine::get().setBackend(nullptr);
    SDL_Quit();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    if (driver && std::strcmp(driver, "disk") == 0 && file && std::strcmp(file, "/dev/null") != 0) return measure(file);
    return 0;
}
