#include "game/menus/panel/setting_panel.h"

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "game/frame/globals.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "game/common/effects.h"
#include "game/menus/panel/setting_panel_layout.h"
#include "game/menus/popup/yes_no_popup.h"

using namespace reef;

Ptr<SettingPanel> SettingPanel::create() { return createScreen<SettingPanel>(); }

Ptr<Scene> SettingPanel::createScene() { return createScreenSceneOf<SettingPanel>("SettingPanel"); }

bool SettingPanel::init() {
    if (!ScreenLayer::init()) return false;
    announce("SettingPanel");

    GoogleAnalytics::sendScreen(panel::kAnalyticsName);
    demoClass::AISPromotion_ShowHomeScreenPopup(false);
    demoClass::AISPromotion_HideMoreButton();

    p_.levelButton = layout::addSprite(panel::kLevelButton, this);
    demoClass::AISPromotion_HideMoreButton();

    // Touches go on to the activity beneath: no swallowing, and the
    // activity decides whether input is on at all.
    Wiring w;
    w.keyListener = false;
    w.switchDispatcherOn = false;
    wireInput(w);
    return true;
}

void SettingPanel::pulseLevelButton() {
    if (!p_.levelButton) return;
    p_.levelButton->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(panel::kPulseStep, panel::kPulseScale), ScaleTo::create(panel::kPulseStep, panel::kRestScale)})));
}

bool SettingPanel::onTouchBegan(Touch* t, Event*) {
    touchPoint(t);
    if (!p_.levelButton || !p_.levelButton->getBoundingBox().containsPoint(location)) return true;
    // A press already on its way to the popup.
    if (p_.levelButton->getOpacity() != panel::kIdle) return true;

    p_.levelButton->setOpacity(panel::kPressPending);
    playEffect(panel::kPressSound);
    BouncingJelly(p_.levelButton, panel::kBounceStep, 0);
    runAction(Sequence::create({DelayTime::create(panel::kPopupDelay), CallFunc::create([this] { openPopup(); })}));
    return true;
}

void SettingPanel::onTouchMoved(Touch* t, Event*) { touchPoint(t); }

void SettingPanel::onTouchEnded(Touch* t, Event*) { touchPoint(t); }

void SettingPanel::openPopup() {
    if (p_.levelButton) p_.levelButton->setOpacity(panel::kIdle);
    // The activity may have hidden us since the press (a tool picked up in
    // the meantime); a popup inside a hidden panel would freeze the screen
    // unseen.
    setVisible(true);
    Ptr<YES_NO_Popup> popup = YES_NO_Popup::create();
    if (!popup) return;
    addChild(popup.get(), panel::kPopupZ);
    popup->PauseMethod();
}
