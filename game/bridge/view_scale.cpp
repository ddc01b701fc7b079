#include "game/bridge/view_scale.h"

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_defaults.h"
#include "engine/platform/log.h"
#include "game/frame/globals.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/saturating_atoi.h"

namespace bridge {

void scaleMyView(std::string_view percent) {
    const int n = saturatingAtoi(percent);
    // n + 1 in a wider type: INT_MAX must not wrap.
    ScalePixels = static_cast<float>(static_cast<long long>(n) + 1);
    if (reef::Director::getInstance()->getRunningScene()) demoClass::ScaleMyView_Global();
    reef::log::debugf("%d View Scale", n);
}

}  // namespace bridge

void demoClass::ScaleMyView_Global() {
    reef::Scene* scene = reef::Director::getInstance()->getRunningScene();
    if (!scene) return;
    reef::UserDefaults& store = reef::UserDefaults::get();
    // Banner at the bottom: the top edge stays put, and the other way round.
    const bool bannerAtBottom = store.getBoolForKey("Ad_Gravity_Bottom", false);
    scene->setAnchorPoint(bannerAtBottom ? reef::Vec2(0.5f, 1.0f) : reef::Vec2(0.5f, 0.0f));
    const float s = ScalePixels / 100;
    reef::log::debugf("Scale : %f", static_cast<double>(s));
    const auto v = static_cast<float>(static_cast<double>(s) - 0.02);
    scene->setScaleY(v);
    store.setFloatForKey("Scale_Ratio", v);
    store.flush();
}
