/*
 * Builds one run of the game from the parsed options, starts it, feeds it script input and closes
 * it down with an exit status. The constructor checks input and opens outputs before it touches
 * the Director, and start() then launches the application on the view made there. The frame loop
 * works through the callbacks of sessionPlay, and finish() tears down the game before closing the
 * trace that records it. A failed setup sets exitCode to 2 and leaves the rest unbuilt, so the
 * code has to be looked at before start().
 */
#include "apps/session.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "apps/asset_folders.h"
#include "apps/frame_driver.h"
#include "apps/program_paths.h"
#include "apps/platform.h"
#include "engine/audio/audio.h"
#include "engine/automation/dump.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/trace.h"
#include "engine/platform/utf8.h"
#include "engine/render/renderer.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/private_folder.h"
#include "engine/storage/user_defaults.h"
#include "game/frame/app_delegate.h"
#include "game/frame/screen_table.h"
#include "game/frame/script_file.h"
#include "game/bridge/host_callbacks.h"
#include "game/bridge/java_host.h"

namespace fs = std::filesystem;
using namespace reef;

namespace {
// Accepts exactly "true" and "false"; for other text out keeps its value.
bool parseBool(const std::string& s, bool& out) {
    if (s == "true") { out = true; return true; }
    if (s == "false") { out = false; return true; }
    return false;
}
}  // namespace

// The names a script may call. Keep them in step with applyHostCommand: a name missing here stops
// the script at load, and one missing there does nothing, since the script hook ignores the
// result.
bool isHostCommand(const std::string& n) {
    return n == "getMorePath" || n == "isMoreAppShowFromService" || n == "isshowFullAdAtLevelScreenFromService" ||
           n == "PauseView" || n == "ResumeView" || n == "ScaleMyView";
}

// Returns false for an unknown name, or for a true/false callback whose argument is absent or
// malformed. The other callbacks run with or without an argument.
bool applyHostCommand(const std::string& name, const std::string& arg, bool hasArg) {
    bool b = false;
    if (name == "getMorePath") bridge::onMorePath(arg);
    else if (name == "isMoreAppShowFromService" && hasArg && parseBool(arg, b)) bridge::onMoreAppShowFromService(b);
    else if (name == "isshowFullAdAtLevelScreenFromService" && hasArg && parseBool(arg, b))
        bridge::onFullAdAtLevelScreenFromService(b);
    else if (name == "PauseView") bridge::onPauseView();
    else if (name == "ResumeView") bridge::onResumeView();
    else if (name == "ScaleMyView") bridge::onScaleMyView(arg);
    else return false;
    return true;
}

// Each failing step reports, sets exitCode and returns, so later members may be unset. The order
// matters: the script and screen name are checked before the trace is opened, because opening
// empties an existing trace file.
Session::Session(const Options& o) : opt_(o) {
    installPlatform();
    auto fail = [this](const std::string& msg) {
        std::fprintf(stderr, "lagoonetta: %s\n", msg.c_str());
        exitCode = 2;
    };

    // The script first: a bad line stops the run before anything starts.
    ScriptFile parsed;
    if (!opt_.script.empty()) {
        parsed = loadScriptFile(opt_.script);
        if (!parsed.ok()) { fail(parsed.error); return; }
        // Host commands are checked up front, so a misspelled callback shows at once with its
        // place in the script and not in the middle of a run. where[i] belongs to commands[i].
        for (std::size_t i = 0; i < parsed.commands.size(); ++i) {
            const script::Command& c = parsed.commands[i];
            if (c.op != script::Op::Host) continue;
            bool b = false;
            const bool needsBool = c.name == "isMoreAppShowFromService" || c.name == "isshowFullAdAtLevelScreenFromService";
            if (!isHostCommand(c.name))
                { fail(parsed.where[i] + ": unknown host callback " + utf8::quoted(c.name)); return; }
            if (needsBool && !parseBool(c.arg, b))
                { fail(parsed.where[i] + ": " + c.name + " needs true or false"); return; }
        }
    }

    // Also fills startId_, which start() uses to build the scene.
    if (!opt_.startScreen.empty() && !screenByName(opt_.startScreen, startId_)) {
        fail("unknown screen " + utf8::quoted(opt_.startScreen) + " for --start (see --help)");
        return;
    }

    if (opt_.trace == "-") {
        trace::toStream(stdout);
    } else if (!opt_.trace.empty()) {
        std::string why;
        traceFile_ = openTrace(opt_.trace, why);
        if (!traceFile_) { fail("cannot write trace " + utf8::quotedPath(opt_.trace) + ": " + why); return; }
        trace::toStream(traceFile_);
    }

    if (!opt_.screenshotDir.empty()) {
        // Tried now so that a bad folder ends the run at the start, not at the first screenshot.
        if (auto why = writableFolder(opt_.screenshotDir)) {
            fail("cannot write screenshots to " + utf8::quotedPath(opt_.screenshotDir) + ": " + *why);
            return;
        }
    }

    log::setLevel(opt_.logLevel);
    if (!useAssets(fail)) return;

    // A folder named by the user is never marked shared, so links in it are followed; the default
    // one refuses them when it lies in the temporary folder.
    const DataDir dataDir = opt_.dataDir.empty() ? defaultDataDir() : DataDir{opt_.dataDir, false, {}};
    if (!dataDir.problem.empty()) { fail("no data folder: " + dataDir.problem); return; }
    const std::string& data = dataDir.path;
    files::OpenedFolder folder = files::openPrivateFolder(data, dataDir.shared ? files::Links::Refuse : files::Links::Follow);
    if (!folder.failed.empty()) {
        fail("cannot create data folder " + utf8::quotedPath(data) + ": " + folder.failed);
        return;
    }
    if (!folder.unsafe.empty()) {
        // Someone else could plant files there: play on, but keep nothing.
        log::printf("engine", "data folder %s refused (%s); settings will not be saved", data.c_str(), folder.unsafe.c_str());
        // An empty name opens the settings without a file, and the writable path is left unset.
        UserDefaults::get().open("");
    } else {
        FileUtils::get().setWritablePath(data);
        UserDefaults::get().open(std::move(folder.folder), "settings.xml");
    }

    // Seeded before start() launches the game, so the launch already draws from the chosen seed.
    random::seed(opt_.seed);

    if (opt_.javaHost) {
        const std::string jar = findHostJar(programDir());
        if (jar.empty()) log::printf("host", "no Java host: lagoonetta-host.jar is not beside the program");
        // A missing jar or a failed start is logged and the run goes on without the host.
        if (jar.empty() || !startJavaHost(jar))
            log::printf("engine", "the Java host did not start; host calls will not be found");
    }

    Director* d = Director::getInstance();
    GLView* view = GLView::create("AndroidSampleProject");
    view->setFrameSize(float(opt_.width), float(opt_.height));
    // The view gets its size before the Director receives it.
    d->setOpenGLView(view);

    if (!opt_.script.empty()) {
        script::Hooks hooks;
        // currentApplication() may be null, so the hooks test it before use.
        hooks.background = [] { if (auto* a = currentApplication()) a->applicationDidEnterBackground(); };
        hooks.foreground = [] { if (auto* a = currentApplication()) a->applicationWillEnterForeground(); };
        hooks.dump = [] { traceDump(); };
        hooks.host = [](const std::string& n, const std::string& a, bool has) { applyHostCommand(n, a, has); };
        hooks.screenshot = [this](const std::string& n) { screenshot(n); };
        // The commands are moved out of parsed here, so anything that reads them has to come
        // earlier. Without a script player_ stays null.
        player_ = std::make_unique<script::Player>(std::move(parsed.commands), std::move(hooks));
    }
}

// The player's own art first, then the built-in pack for everything else.
bool Session::useAssets(const std::function<void(const std::string&)>& fail) {
    const std::string pack = findBuiltInPack(programDir());
    std::vector<std::string> paths;
    if (!opt_.assets.empty()) {
        // A missing folder, a link loop, a name too long, one we may not
        // read: each says so, before any of it is looked for.
        if (auto why = assetFolderProblem(opt_.assets)) {
            fail(*why);
            return false;
        }
        // Pushed before the pack, since the search order decides whose file is used when both have
        // the same name.
        paths.push_back(opt_.assets);
    }
    if (pack.empty())
        log::printf("engine", "built-in asset pack not found in %s/assets nor %s/../share/lagoonetta%s", programDir().c_str(),
                    programDir().c_str(), opt_.assets.empty() ? " (images and sounds will be missing)" : "");
    else
        paths.push_back(pack);
    if (!opt_.assets.empty()) {
        // Counting only feeds the log lines; the search paths are the same whatever it finds.
        const OverlayCount c = countOverlay(opt_.assets, pack);
        log::printf("assets", "%s overrides %zu of the built-in pack's files%s", opt_.assets.c_str(), c.overrides,
                    c.truncated ? " (stopped counting: too many files)" : "");
        if (c.unmatched > 0)
            log::printf("assets", "%zu files in %s match no file of the pack and are not used (first: %s)", c.unmatched,
                        opt_.assets.c_str(), c.firstUnmatched.c_str());
    }
    FileUtils::get().setSearchPaths(std::move(paths));
    return true;
}

// Covers runs that end without an explicit finish(). After one, the call returns at once.
Session::~Session() { finish(0); }

// Returns the final exit status. Only the first call does the work; a later one hands back its
// argument unchanged, so the status to keep is the one from the first.
int Session::finish(int status) {
    if (finished_) return status;
    finished_ = true;
    // The scenes go first, then the application, while the trace sink is still set so that lines
    // from the teardown can be recorded. The sink is cleared before fclose, or a late line would
    // write to a closed stream.
    Director::reset();
    releaseApplication();
    trace::setSink(nullptr);
    // A trace that did not reach its file is a failed run, not a quiet one.
    std::string error = trace::streamError();
    // fclose flushes the last buffered lines, so a full disk may show up only here. An error met
    // earlier is kept, as it is nearer the cause.
    if (traceFile_ && std::fclose(traceFile_) != 0 && error.empty()) error = std::strerror(errno);
    // Standard output is flushed, not closed, because the Session did not open it.
    if (!traceFile_ && opt_.trace == "-" && std::fflush(stdout) != 0 && error.empty()) error = std::strerror(errno);
    traceFile_ = nullptr;
    if (!error.empty()) {
        std::fprintf(stderr, "lagoonetta: cannot write trace %s: %s\n", utf8::quotedPath(opt_.trace).c_str(), error.c_str());
        // A failed trace turns 0 into 1 but leaves an existing failure status as it was.
        if (status == 0) status = 1;
    }
    if (screenshotFailed_ && status == 0) status = 1;
    return status;
}

void Session::start() {
    // Has to come first: the lines below use currentApplication() without a null test.
    lagoonettaNativeEntry();
    currentApplication()->initGLContextAttrs();
    currentApplication()->applicationDidFinishLaunching();
    if (!opt_.startScreen.empty()) {
        // Replaces the scene set up by the normal launch. If no scene can be made, the launch's
        // own scene stays.
        if (reef::Ptr<reef::Scene> s = createScreenScene(startId_)) reef::Director::getInstance()->replaceScene(s.get());
    }
}

void Session::beforeFrame() {
    if (player_) player_->beforeFrame();
}

void Session::screenshot(const std::string& name) {
    if (opt_.screenshotDir.empty()) {
        log::printf("engine", "screenshot %s skipped: no --screenshot-dir", name.c_str());
        return;
    }
    // A taker, when set, handles the screenshot entirely; the Director's renderer is then not
    // asked.
    if (taker_) return taker_(name);
    const std::string path = opt_.screenshotDir + "/" + name + ".png";
    Renderer* r = Director::getInstance()->renderer();
    // A renderer that can save says why it did not.
    if (!r || !r->saveScreenshot(path)) {
        log::printf("engine", "screenshot %s not saved", path.c_str());
        // The run goes on, and finish() turns this into status 1 if nothing else failed.
        screenshotFailed_ = true;
    }
}

// Packs the Session and the Director into callbacks for a frame loop. They hold s by reference, so
// the Session must outlive the result. The Director is looked up afresh on each call and no
// pointer is kept, since finish() resets it.
FramePlay sessionPlay(Session& s) {
    auto d = [] { return Director::getInstance(); };
    return {[&s] { s.beforeFrame(); },
            [&s] { return s.quitRequested(); },
            [&s] { return s.hasScript(); },
            [&s] { return s.scriptDone(); },
            [d] { return d()->isEndRequested(); },
            [d](double dt) { d()->step(dt); },
            [d] { return d()->totalTime(); }};
}
