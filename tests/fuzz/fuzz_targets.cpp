#include "tests/fuzz/fuzz_targets.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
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
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/bridge/host_callbacks.h"
#include "game/bridge/main_thread.h"
#include "game/bridge/saturating_atoi.h"

namespace fuzz {

namespace {
std::string_view text(const std::uint8_t* d, std::size_t n) { return {reinterpret_cast<const char*>(d), n}; }
void quiet() { reef::log::setEcho(false); }
}  // namespace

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

void settingsFile(const std::uint8_t* data, std::size_t size) {
    quiet();
    char path[] = "/tmp/lagoonetta-fuzz-defaults-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return;
    if (write(fd, data, size) != ssize_t(size)) { close(fd); unlink(path); return; }
    close(fd);
    reef::UserDefaults& u = reef::UserDefaults::get();
    u.open(path);
    (void)u.getBoolForKey("Ad_Gravity_Bottom");
    (void)u.getFloatForKey("Scale_Ratio");
    u.setBoolForKey("Ad_Gravity_Bottom", true);
    u.flush();
    u.open(path);  // what it wrote must read back
    if (!u.getBoolForKey("Ad_Gravity_Bottom")) __builtin_trap();
    u.open("");
    unlink(path);
}

void scriptText(const std::uint8_t* data, std::size_t size) {
    auto r = reef::script::parse(text(data, size));
    for (auto& c : r.commands)
        for (double v : c.a)
            if (!std::isfinite(v)) __builtin_trap();
}

void hostStrings(const std::uint8_t* data, std::size_t size) {
    quiet();
    std::string s(text(data, size));
    (void)bridge::saturatingAtoi(s);
    bridgeSetMainThread();
    bridge::onMorePath(s);
    bridge::onScaleMyView(s);
    if (!std::isfinite(ScalePixels)) __builtin_trap();
    reef::Director::getInstance()->step(reef::kFrameSeconds);
}

void imageHeader(const std::uint8_t* data, std::size_t size) {
    const std::string_view all = text(data, size);
    const reef::ImageHeader h =
        reef::parseImageHeader(all, size >= 12 ? all.substr(size - 12) : std::string_view());
    if (h.result == reef::ImageHeader::Result::Ok &&
        (h.width <= 0 || h.height <= 0 || h.width > reef::kMaxImageSide ||
         std::int64_t(h.width) * h.height > reef::kMaxImagePixels))
        __builtin_trap();
    if (h.result != reef::ImageHeader::Result::Ok && (h.width != 0 || h.height != 0)) __builtin_trap();
}

void pictureFile(const std::uint8_t* data, std::size_t size) {
    quiet();
    // The game's own path: header and body checks, then the decoder.
    reef::Image img;
    int w = 0, h = 0;
    std::string problem;
    if (!reef::decodeImageBytes(text(data, size), "fuzz", w, h, &img, problem)) return;
    if (w <= 0 || h <= 0 || w > reef::kMaxImageSide || h > reef::kMaxImageSide ||
        std::int64_t(w) * h > reef::kMaxImagePixels || img.argb.size() != std::size_t(w) * std::size_t(h))
        __builtin_trap();
}

void soundFile(const std::uint8_t* data, std::size_t size) {
    quiet();
    static std::unique_ptr<reef::SdlMixerAudio> mixer = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        return reef::SdlMixerAudio::open();
    }();
    reef::SoundInfo info;
    if (!reef::checkSound(text(data, size), true, &info).empty()) return;
    if (info.rate < reef::limits::kMinSampleRate || info.rate > reef::limits::kMaxSampleRate || info.channels < 1 ||
        info.channels > reef::limits::kMaxSoundChannels || info.seconds > reef::limits::kMaxEffectSeconds)
        __builtin_trap();
    if (!mixer) return;
    if (Mix_Chunk* c = reef::SdlMixerAudio::decodeEffect(text(data, size), "fuzz")) Mix_FreeChunk(c);
}

void scriptPlay(const std::uint8_t* data, std::size_t size) {
    quiet();
    auto parsed = reef::script::parse(text(data, size));
    if (!parsed.ok) return;
    using namespace reef;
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
    if (Ptr<Scene> s = createScreenScene(screens[size % 7])) Director::getInstance()->replaceScene(s.get());
    script::Hooks hooks;
    hooks.background = [] { currentApplication()->applicationDidEnterBackground(); };
    hooks.foreground = [] { currentApplication()->applicationWillEnterForeground(); };
    hooks.host = [](const std::string& name, const std::string& arg, bool) {
        if (name == "getMorePath") bridge::onMorePath(arg);
        else if (name == "ScaleMyView") bridge::onScaleMyView(arg);
        else if (name == "PauseView") bridge::onPauseView();
        else if (name == "ResumeView") bridge::onResumeView();
    };
    script::Player player(std::move(parsed.commands), std::move(hooks));
    for (int f = 0; f < 240 && !player.finished() && !player.quitRequested(); ++f) {
        player.beforeFrame();
        Director::getInstance()->step(kFrameSeconds);
    }
    shutDownEngine();
    releaseApplication();
}

}  // namespace fuzz
