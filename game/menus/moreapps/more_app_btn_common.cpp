/*
 * Waits on two globals set outside this class, then puts the host's image on a sprite and reports
 * presses to the host. init() makes the sprite hidden and starts the per-frame update(), which
 * stops itself once the flag is set and the file exists. The owner reaches the sprite through
 * button() to place it, which may happen before the image is there.
 */
#include "game/menus/moreapps/more_app_btn_common.h"

#include "engine/platform/log.h"
#include "engine/scene/sprite.h"
#include "engine/storage/file_utils.h"
#include "game/frame/globals.h"
#include "game/bridge/demo_class.h"
#include "game/menus/moreapps/more_app_btn_layout.h"

using namespace reef;

Ptr<MoreAppBTNCommon> MoreAppBTNCommon::create() { return createScreen<MoreAppBTNCommon>(); }

Ptr<Scene> MoreAppBTNCommon::createScene() { return createScreenSceneOf<MoreAppBTNCommon>("MoreAppBTNCommon"); }

bool MoreAppBTNCommon::init() {
    // This layer has no row in the screen table, so it skips begin() and passes its own name and
    // wiring.
    if (!ScreenLayer::init()) return false;
    announce("MoreAppBTNCommon");

    demoClass::AISPromotion_ShowHomeScreenPopup(false);
    demoClass::AISPromotion_HideMoreButton();

    // An empty sprite until the host hands us its image.
    Ptr<Sprite> b = Sprite::create();
    b->setPosition(moreapps::kParked);
    b->setVisible(false);
    addChild(b.get(), moreapps::kButtonZ);
    button_ = b.get();

    Wiring w;
    // The back key and the dispatcher's switch are left to the screen this layer is added to.
    w.keyListener = false;
    w.switchDispatcherOn = false;
    wireInput(w);

    log::debugf("MoreAppBTNCommon waiting for the host's image");
    scheduleUpdate();
    return true;
}

void MoreAppBTNCommon::update(float) {
    // The host may send the flag and the path in either order.
    if (!isMoreAppShowFromService) return;
    if (!FileUtils::get().isFileExist(MoreAppPath)) return;
    if (button_) {
        button_->setTexture(MoreAppPath);
        button_->setVisible(true);
    }
    // One successful check is enough; a later change of the path is not picked up.
    unscheduleUpdate();
}

bool MoreAppBTNCommon::onTouchBegan(Touch* t, Event*) {
    touchPoint(t);
    if (button_ && button_->getBoundingBox().containsPoint(location)) demoClass::MoreAppBTNOnClickListener(isMainScreen);
    return true;
}

void MoreAppBTNCommon::onTouchMoved(Touch* t, Event*) { touchPoint(t); }

void MoreAppBTNCommon::onTouchEnded(Touch* t, Event*) {
    touchPoint(t);
    log::debugf("%f,%f", double(location.x), double(location.y));
}
