/*
 * Feeds raw bytes to the program's parsers, decoders and host callbacks, and to whole scripted
 * runs of the game. Input that a parser refuses is a normal result and mostly ends the run early;
 * what it accepts must keep the stated limits, and a broken promise stops the process with a trap
 * so that the fuzzer records it. Some state outlives a single input: the script folder and the
 * mixer are made once per process, and the engine and its globals are shared. The scripted run
 * therefore resets the engine before it starts and shuts it down afterwards.
 */
#include "tests/fuzz/fuzz_targets.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/sound_check.h"
#include "engine/automation/script.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_images.h"
#include "engine/resources/asset_limits.h"
#include "engine/automation/script_player.h"
#include "engine/director/engine_reset.h"
#include "engine/resources/image_header.h"
#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/platform/utf8.h"
#include "engine/storage/settings_text.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"
#include "game/frame/globals.h"
#include "game/frame/script_file.h"
#include "game/frame/screen_table.h"
#include "game/bridge/host_callbacks.h"
#include "game/bridge/main_thread.h"
#include "game/bridge/saturating_atoi.h"

namespace fuzz {

namespace {
// Views the input without copying it, so the result is valid only as long as the caller's bytes
// are.
std::string_view text(const std::uint8_t* d, std::size_t n) { return {reinterpret_cast<const char*>(d), n}; }
void quiet() { reef::log::setEcho(false); }
}  // namespace

// Parses the bytes as a particle description and, if that succeeds, runs the system for 30 frames.
// The particle count must then be at most 10000, whatever number the file asked for.
void particleFile(const std::uint8_t* data, std::size_t size) {
    quiet();
    reef::ParticleConfig c;
    if (!reef::parseParticleConfig(text(data, size), c, "fuzz.plist")) return;
    // Whatever the file says, a system made from it must step sanely.
    c.textureFile.clear();
    reef::Ptr<reef::ParticleSystem> p = reef::ParticleSystem::create(c);
    for (int i = 0; i < 30; ++i) p->update(float(reef::kFrameSeconds));
    if (p->particleCount() > 10000) __builtin_trap();
}

// The store's text alone, no file: what any file reads as must print
// within the limits and read back as the same entries.
void settingsFile(const std::uint8_t* data, std::size_t size) {
    using namespace reef::settings;
    if (size > kMaxFileBytes) return;  // the reader refuses it before parsing
    Parsed p = parse(text(data, size));
    if (!p.unreadable.empty()) return;
    // Adding a key can push contents that were just within the limits over them, so fit has to run
    // after this and before printing.
    p.contents.set("Ad_Gravity_Bottom", true);
    fit(p.contents, {"Ad_Gravity_Bottom"});
    const std::string out = print(p.contents);
    if (out.size() > kMaxFileBytes || p.contents.values.size() + p.contents.kept.size() > kMaxEntries)
        __builtin_trap();
    const Parsed again = parse(out);
    if (!again.unreadable.empty() || !again.notWhole.empty()) __builtin_trap();
    // For the kept entries only the number is compared here. With equal numbers, finding each key
    // in the loop below shows that both sides hold the same set of keys.
    if (again.contents.values != p.contents.values || again.contents.kept.size() != p.contents.kept.size())
        __builtin_trap();
    for (const auto& [key, kept] : p.contents.kept)
        if (again.contents.kept.find(key) == again.contents.kept.end()) __builtin_trap();
}

namespace {
// A folder of this process for the script files one input makes.
const std::string& scriptFolder() {
    // Runs once per process, so all inputs share one folder. mkdtemp fills in the X characters of
    // the array in place, which is why the name is a writable array and not a literal; if it
    // fails, /tmp itself is used.
    static const std::string dir = [] {
        char name[] = "/tmp/lagoonetta-fuzz-include-XXXXXX";
        const char* made = ::mkdtemp(name);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

// True if the text is made of whole UTF-8 characters with no control characters. A newline or tab
// counts as a failure too, so messages checked with this must fit on one line.
bool validText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = reef::utf8::charLength(s, i);
        // The zero length has to be caught before the index moves on, or the loop would never end.
        if (n == 0 || c < 0x20 || c == 0x7F) return false;
        i += n;
    }
    return true;
}
}  // namespace

// Up to three script files split at lines "---": main.script, a.script and
// sub/b.script, which may include each other. Errors name them briefly.
void scriptInclude(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = scriptFolder();
    static const char* names[] = {"/main.script", "/a.script", "/sub/b.script"};
    // Tried once per process. A folder that already exists is fine, as can happen when the script
    // folder fell back to /tmp.
    static const bool made = ::mkdir((dir + "/sub").c_str(), 0700) == 0 || errno == EEXIST;
    if (!made) return;
    std::string_view rest = text(data, size);
    for (const char* name : names) {
        // The separator is five bytes long. For "wait 1\n---\ndump" the cut is at 6, the first
        // file gets "wait 1" and the rest starts at 11 with "dump". Without a separator the whole
        // rest goes into this file.
        const std::size_t cut = rest.find("\n---\n");
        const std::string_view part = rest.substr(0, cut);
        // All three files are rewritten for each input, empty ones included, so an include cannot
        // pick up text left by an earlier input.
        std::FILE* f = std::fopen((dir + name).c_str(), "wb");
        if (!f) return;
        if (!part.empty()) std::fwrite(part.data(), 1, part.size(), f);
        std::fclose(f);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 5);
    }
    const ScriptFile s = loadScriptFile(dir + names[0]);
    // Eight levels of short names and a line number each, and one reason.
    if (!s.ok() && (s.error.size() > 2000 || !validText(s.error))) __builtin_trap();
    for (const std::string& w : s.where)
        if (w.size() > 1000 || !validText(w)) __builtin_trap();
    // The two lists run in parallel: entry i of where tells which file and line command i came
    // from.
    if (s.commands.size() != s.where.size()) __builtin_trap();
}

// The numbers of each returned command must be finite, and this is checked even when the parse as
// a whole reports an error.
void scriptText(const std::uint8_t* data, std::size_t size) {
    auto r = reef::script::parse(text(data, size));
    for (auto& c : r.commands)
        for (double v : c.a)
            if (!std::isfinite(v)) __builtin_trap();
}

// Passes one string to the number reader and to both host callbacks that take text, then steps a
// frame on the state they leave. The scale must still be finite, even for text that is no number.
void hostStrings(const std::uint8_t* data, std::size_t size) {
    quiet();
    std::string s(text(data, size));
    (void)bridge::saturatingAtoi(s);
    // Marks this thread as the main one before the callbacks are made from it.
    bridgeSetMainThread();
    bridge::onMorePath(s);
    bridge::onScaleMyView(s);
    if (!std::isfinite(ScalePixels)) __builtin_trap();
    reef::Director::getInstance()->step(reef::kFrameSeconds);
}

void imageHeader(const std::uint8_t* data, std::size_t size) {
    const std::string_view all = text(data, size);
    // The parser gets the whole input and its last 12 bytes separately; a shorter input has an
    // empty tail, since size - 12 would wrap around.
    const reef::ImageHeader h =
        reef::parseImageHeader(all, size >= 12 ? all.substr(size - 12) : std::string_view());
    if (h.result == reef::ImageHeader::Result::Ok &&
        (h.width <= 0 || h.height <= 0 || h.width > reef::kMaxImageSide ||
         std::int64_t(h.width) * h.height > reef::kMaxImagePixels))
        __builtin_trap();
    // A refused header must report zero for both sides, so a caller cannot pick up half-read
    // dimensions.
    if (h.result != reef::ImageHeader::Result::Ok && (h.width != 0 || h.height != 0)) __builtin_trap();
}

void pictureFile(const std::uint8_t* data, std::size_t size) {
    quiet();
    // The game's own path: header and body checks, then the decoder.
    reef::Image img;
    int w = 0, h = 0;
    std::string problem;
    if (!reef::decodeImageBytes(text(data, size), "fuzz", w, h, &img, problem)) return;
    // Besides the size limits, the buffer must hold exactly one entry per pixel, because code that
    // walks it by width and height relies on that.
    if (w <= 0 || h <= 0 || w > reef::kMaxImageSide || h > reef::kMaxImageSide ||
        std::int64_t(w) * h > reef::kMaxImagePixels || img.argb.size() != std::size_t(w) * std::size_t(h))
        __builtin_trap();
}

void soundFile(const std::uint8_t* data, std::size_t size) {
    quiet();
    // Opened on the first input and kept for the process. The final 0 passed to setenv leaves an
    // audio driver already chosen in the environment alone.
    static std::unique_ptr<reef::SdlMixerAudio> mixer = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        return reef::SdlMixerAudio::open();
    }();
    reef::SoundInfo info;
    // The check returns the problem as text, so an empty result means the sound was accepted and
    // info can be tested against the limits.
    if (!reef::checkSound(text(data, size), true, &info).empty()) return;
    if (info.rate < reef::limits::kMinSampleRate || info.rate > reef::limits::kMaxSampleRate || info.channels < 1 ||
        info.channels > reef::limits::kMaxSoundChannels || info.seconds > reef::limits::kMaxEffectSeconds)
        __builtin_trap();
    // Without a mixer the header check above still counts; only the decoding is left out.
    if (!mixer) return;
    // The decoded chunk belongs to the caller and has to be freed here, or memory would grow with
    // each accepted input.
    if (Mix_Chunk* c = reef::SdlMixerAudio::decodeEffect(text(data, size), "fuzz")) Mix_FreeChunk(c);
}

// Plays a parsed script against the real game, from a fresh start-up to shutdown, with the
// script's background, foreground and host commands wired to the application and the bridge.
void scriptPlay(const std::uint8_t* data, std::size_t size) {
    quiet();
    auto parsed = reef::script::parse(text(data, size));
    if (!parsed.ok) return;
    using namespace reef;
    // Clears what an earlier input left behind: first the application, then the globals, then the
    // engine. Only after that is the application created again and launched.
    releaseApplication();
    resetGlobals();
    resetEngine({.searchPaths = {LAGOONETTA_FUZZ_ASSETS}, .viewName = "AndroidSampleProject"});
    bridgeSetMainThread();
    lagoonettaNativeEntry();
    currentApplication()->initGLContextAttrs();
    currentApplication()->applicationDidFinishLaunching();
    // The script's length picks the screen it starts on, so every screen
    // gets played.
    const ScreenId screens[] = {ScreenId::Title, ScreenId::LevelSelection, ScreenId::Bath, ScreenId::Pool,
                                ScreenId::Spa, ScreenId::Party, ScreenId::Splash};
    // The remainder is a valid index for the seven entries: a 30-byte script gives 30 % 7 = 2, the
    // bath. If no scene is made, the one from the launch stays.
    if (Ptr<Scene> s = createScreenScene(screens[size % 7])) Director::getInstance()->replaceScene(s.get());
    script::Hooks hooks;
    hooks.background = [] { currentApplication()->applicationDidEnterBackground(); };
    hooks.foreground = [] { currentApplication()->applicationWillEnterForeground(); };
    // A name that matches none of these is ignored, so a script may call any host function without
    // ending the run.
    hooks.host = [](const std::string& name, const std::string& arg, bool) {
        if (name == "getMorePath") bridge::onMorePath(arg);
        else if (name == "ScaleMyView") bridge::onScaleMyView(arg);
        else if (name == "PauseView") bridge::onPauseView();
        else if (name == "ResumeView") bridge::onResumeView();
    };
    script::Player player(std::move(parsed.commands), std::move(hooks));
    // The cap of 240 frames ends scripts that wait very long. The player acts before each step, so
    // its input is in place when the frame runs.
    for (int f = 0; f < 240 && !player.finished() && !player.quitRequested(); ++f) {
        player.beforeFrame();
        Director::getInstance()->step(kFrameSeconds);
    }
    // The engine is shut down while the application still exists, and only then is the application
    // released.
    shutDownEngine();
    releaseApplication();
}

}  // namespace fuzz
