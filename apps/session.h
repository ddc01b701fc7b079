#pragma once
// One run of the game: settings, trace, assets, the application object,
// and the script that drives it. Shared by the headless and window loops.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/options.h"
#include "engine/automation/script_player.h"
#include "game/frame/screen_table.h"

class Session {
public:
    // Sets everything up; on failure prints the reason and sets exitCode.
    explicit Session(const Options& o);
    ~Session();
    // Ends the run: shuts the game down and closes the trace. Returns the
    // exit status, made non-zero when the trace or a screenshot failed.
    int finish(int status);
    bool ok() const { return exitCode == 0; }
    int exitCode = 0;

    // Runs the start-up of the application.
    void start();
    // Before each frame: feeds the script.
    void beforeFrame();
    bool scriptDone() const { return !player_ || player_->finished(); }
    bool quitRequested() const { return player_ && player_->quitRequested(); }
    bool hasScript() const { return static_cast<bool>(player_); }

    const Options& options() const { return opt_; }
    // Saves the current frame as DIR/NAME.png through the renderer, or
    // hands NAME to the taker set (the page takes its canvas's picture).
    void screenshot(const std::string& name);
    using ScreenshotTaker = std::function<void(const std::string& name)>;
    void takeScreenshotsWith(ScreenshotTaker t) { taker_ = std::move(t); }

private:
    bool useAssets(const std::function<void(const std::string&)>& fail);

    Options opt_;
    std::FILE* traceFile_ = nullptr;
    bool finished_ = false;
    bool screenshotFailed_ = false;
    ScreenshotTaker taker_;
    std::unique_ptr<reef::script::Player> player_;
    ScreenId startId_ = ScreenId::Splash;
};

// Applies a script's host command as the Java host would (false: unknown).
bool applyHostCommand(const std::string& name, const std::string& arg, bool hasArg);
bool isHostCommand(const std::string& name);
