/*
 * Applies the host's callbacks to the game's globals, the director and the view scale. Each
 * function wraps its effect in a closure for runOnGameThread, so nothing here touches that state
 * directly on a host thread.
 */
#include "game/bridge/host_callbacks.h"

#include <utility>

#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "game/frame/globals.h"
#include "game/bridge/main_thread.h"
#include "game/bridge/view_scale.h"

namespace bridge {

void onMorePath(std::string path) {
    // The closure owns the string, because it may run in a later frame, after this function has
    // returned.
    runOnGameThread([path = std::move(path)] {
        MoreAppPath = path;
        // The path is host text: an argument, never the format.
        reef::log::debugf("MoreAppBTNImgPath : %s", MoreAppPath.c_str());
        reef::log::debugf("img Path 1");
    });
}

void onMoreAppShowFromService(bool show) {
    runOnGameThread([show] { isMoreAppShowFromService = show; });
}

void onFullAdAtLevelScreenFromService(bool show) {
    runOnGameThread([show] { isshowFullAdAtLevelScreenFromService = show; });
}

void onPauseView() {
    runOnGameThread([] { reef::Director::getInstance()->pause(); });
}

void onResumeView() {
    runOnGameThread([] { reef::Director::getInstance()->resume(); });
}

void onScaleMyView(std::string percent) {
    runOnGameThread([percent = std::move(percent)] { scaleMyView(percent); });
}

}  // namespace bridge
