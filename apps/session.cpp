#include "apps/session.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "apps/asset_folders.h"
#include "engine/audio/audio.h"
#include "engine/automation/dump.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/trace.h"
#include "engine/render/renderer.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"
#include "game/app/app_delegate.h"
#include "game/app/screen_registry.h"
#include "game/bridge/host_callbacks.h"
#include "game/bridge/java_host.h"

#ifndef LAGOONETTA_DESKTOP_HOST_CLASSES
#define LAGOONETTA_DESKTOP_HOST_CLASSES ""
#endif

namespace fs = std::filesystem;
using namespace reef;

namespace {
std::string exeDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : p.parent_path().string();
}

std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/lagoonetta";
    if (const char* h = std::getenv("HOME"); h && *h == '/') return std::string(h) + "/.local/share/lagoonetta";
    return (fs::temp_directory_path() / "lagoonetta").string();
}

bool parseBool(const std::string& s, bool& out) {
    if (s == "true") { out = true; return true; }
    if (s == "false") { out = false; return true; }
    return false;
}
}  // namespace

bool isHostCommand(const std::string& n) {
    return n == "getMorePath" || n == "isMoreAppShowFromService" || n == "isshowFullAdAtLevelScreenFromService" ||
           n == "PauseView" || n == "ResumeView" || n == "ScaleMyView";
}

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

Session::Session(const Options& o) : opt_(o) {
    auto fail = [this](const std::string& msg) {
        std::fprintf(stderr, "lagoonetta: %s\n", msg.c_str());
        exitCode = 2;
    };

    // The script first: a bad line stops the run before anything starts.
    script::ParseResult parsed;
    if (!opt_.script.empty()) {
        std::ifstream in(opt_.script, std::ios::binary);
        if (!in) { fail("cannot read script " + opt_.script + ": " + std::strerror(errno)); return; }
        std::ostringstream ss;
        ss << in.rdbuf();
        parsed = script::parse(ss.str());
        if (!parsed.ok) { fail(opt_.script + ": " + parsed.error); return; }
        for (auto& c : parsed.commands) {
            if (c.op != script::Op::Host) continue;
            bool b = false;
            const bool needsBool = c.name == "isMoreAppShowFromService" || c.name == "isshowFullAdAtLevelScreenFromService";
            if (!isHostCommand(c.name))
                { fail(opt_.script + ": line " + std::to_string(c.line) + ": unknown host callback '" + c.name + "'"); return; }
            if (needsBool && !parseBool(c.arg, b))
                { fail(opt_.script + ": line " + std::to_string(c.line) + ": " + c.name + " needs true or false"); return; }
        }
    }

    if (!opt_.startScreen.empty() && !screenByName(opt_.startScreen, startId_)) {
        fail("unknown screen '" + opt_.startScreen + "' for --start (see --help)");
        return;
    }

    if (opt_.trace == "-") {
        trace::toStream(stdout);
    } else if (!opt_.trace.empty()) {
        traceFile_ = std::fopen(opt_.trace.c_str(), "w");
        if (!traceFile_) { fail("cannot write trace " + opt_.trace + ": " + std::strerror(errno)); return; }
        trace::toStream(traceFile_);
    }

    log::setLevel(opt_.logLevel);
    if (!useAssets(fail)) return;

    std::string data = opt_.dataDir.empty() ? defaultDataDir() : opt_.dataDir;
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec) { fail("cannot create data folder " + data + ": " + ec.message()); return; }
    FileUtils::get().setWritablePath(data);
    UserDefaults::get().open(data + "/settings.xml");

    random::seed(opt_.seed);

    if (opt_.javaHost && !startJavaHost(LAGOONETTA_DESKTOP_HOST_CLASSES))
        log::printf("engine", "the Java host did not start; host calls will not be found");

    Director* d = Director::getInstance();
    GLView* view = GLView::create("AndroidSampleProject");
    view->setFrameSize(float(opt_.width), float(opt_.height));
    d->setOpenGLView(view);

    if (!opt_.script.empty()) {
        script::Hooks hooks;
        hooks.background = [] { if (auto* a = currentApplication()) a->applicationDidEnterBackground(); };
        hooks.foreground = [] { if (auto* a = currentApplication()) a->applicationWillEnterForeground(); };
        hooks.dump = [] { traceDump(); };
        hooks.host = [](const std::string& n, const std::string& a, bool has) { applyHostCommand(n, a, has); };
        hooks.screenshot = [this](const std::string& n) { screenshot(n); };
        player_ = std::make_unique<script::Player>(std::move(parsed.commands), std::move(hooks));
    }
}

// The player's own art first, then the built-in pack for everything else.
bool Session::useAssets(const std::function<void(const std::string&)>& fail) {
    const std::string pack = findBuiltInPack(exeDir());
    std::vector<std::string> paths;
    if (!opt_.assets.empty()) {
        if (!fs::is_directory(opt_.assets)) {
            fail("asset folder not found: " + opt_.assets);
            return false;
        }
        paths.push_back(opt_.assets);
    }
    if (pack.empty())
        log::printf("engine", "built-in asset pack not found in %s/assets nor %s/../share/lagoonetta%s", exeDir().c_str(),
                    exeDir().c_str(), opt_.assets.empty() ? " (images and sounds will be missing)" : "");
    else
        paths.push_back(pack);
    if (!opt_.assets.empty()) {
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

Session::~Session() {
    Director::reset();
    releaseApplication();
    trace::setSink(nullptr);
    if (traceFile_) std::fclose(traceFile_);
}

void Session::start() {
    lagoonettaNativeEntry();
    currentApplication()->initGLContextAttrs();
    currentApplication()->applicationDidFinishLaunching();
    if (!opt_.startScreen.empty()) {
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
    std::error_code ec;
    fs::create_directories(opt_.screenshotDir, ec);
    const std::string path = opt_.screenshotDir + "/" + name + ".png";
    Renderer* r = Director::getInstance()->renderer();
    if (!r || !r->saveScreenshot(path)) log::printf("engine", "screenshot %s: this renderer cannot save pictures", path.c_str());
}
