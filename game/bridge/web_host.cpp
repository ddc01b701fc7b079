// The host in a browser: the page's `window.lagoonettaHost` object. Its
// `call(className, method, signature, args)` answers true when it did
// something with the call; the page's default only logs it. The host's
// callbacks come back through the exported lagoonetta_* functions below.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/platform/log.h"
#include "game/bridge/host.h"
#include "game/bridge/host_call.h"
#include "game/bridge/host_callbacks.h"
#include "game/bridge/java_host.h"

// A host that throws still counts as found, as a Java method that throws
// does; a missing host or host.call finds nothing.
EM_JS(int, lagoonetta_js_host_call, (const char* cls, const char* method, const char* signature, const char* args), {
    var host = typeof window !== 'undefined' ? window['lagoonettaHost'] : undefined;
    if (!host || typeof host['call'] !== 'function') return 0;
    var name = UTF8ToString(method);
    Module['lagoonettaInHostCall'] = true;
    try {
        return host['call'](UTF8ToString(cls), name, UTF8ToString(signature), JSON.parse(UTF8ToString(args))) ? 1 : 0;
    } catch (e) {
        console.warn('lagoonettaHost.call(' + name + ') threw:', e);
        return 1;
    } finally {
        Module['lagoonettaInHostCall'] = false;
    }
});

// The page's default host only logs: as good as none.
EM_JS(int, lagoonetta_js_host_attached, (), {
    var host = typeof window !== 'undefined' ? window['lagoonettaHost'] : undefined;
    return host && typeof host['call'] === 'function' && !host['logsOnly'] ? 1 : 0;
});

namespace bridge {
namespace {

class WebHost final : public Host {
public:
    bool call(const HostCall& c, void (*looked)(const HostCall&, bool)) override {
        // The page's host answers in one step, so the lookup is traced
        // after it; a callback the host makes meanwhile is held back by the
        // page until this call has returned.
        const std::string cls(c.simpleClass);
        const std::string args = hostArgsJson(c.args);
        const bool found = lagoonetta_js_host_call(cls.c_str(), c.method, c.signature, args.c_str()) != 0;
        looked(c, found);
        return found;
    }

    bool attached() const override { return lagoonetta_js_host_attached() != 0; }
};

}  // namespace

Host& host() {
    static WebHost web;
    return web;
}

}  // namespace bridge

bool startJavaHost(const std::string&, const std::vector<std::string>&) {
    reef::log::printf("host", "no Java host in a browser; the page's lagoonettaHost takes the calls");
    return false;
}

// The host callbacks, called from JavaScript (lagoonetta.host.* in the page).
extern "C" {
EMSCRIPTEN_KEEPALIVE void lagoonetta_getMorePath(const char* path) { bridge::onMorePath(path ? path : ""); }
EMSCRIPTEN_KEEPALIVE void lagoonetta_isMoreAppShowFromService(int show) { bridge::onMoreAppShowFromService(show != 0); }
EMSCRIPTEN_KEEPALIVE void lagoonetta_isshowFullAdAtLevelScreenFromService(int show) {
    bridge::onFullAdAtLevelScreenFromService(show != 0);
}
EMSCRIPTEN_KEEPALIVE void lagoonetta_PauseView() { bridge::onPauseView(); }
EMSCRIPTEN_KEEPALIVE void lagoonetta_ResumeView() { bridge::onResumeView(); }
EMSCRIPTEN_KEEPALIVE void lagoonetta_ScaleMyView(const char* percent) { bridge::onScaleMyView(percent ? percent : ""); }
}
