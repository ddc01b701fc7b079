/*
 * Sets up the home screen and keeps its two characters blinking. init() builds the table rows
 * first, because the blink timer works on the lid sprites kept in p_, and adds the privacy link
 * and the more-apps corner last.
 */
#include "game/menus/title/main_screen.h"

#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/storage/user_defaults.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "game/common/face_rig.h"
#include "game/menus/title/title_layout.h"

using namespace reef;

Ptr<Scene> MainScreen::createScene() { return createScreenSceneOf<MainScreen>(ScreenId::Title); }

bool MainScreen::init() {
    if (!begin(ScreenId::Title)) return false;
    announce();
    isMainScreen = true;

    GoogleAnalytics::sendScreen(title::kAnalyticsName);
    demoClass::AISPromotion_ShowHomeScreenPopup(true);
    demoClass::AISPromotion_ShowMoreButton();
    demoClass::AISPromotion_ShowMoreButton();

    for (const title::Row& row : title::kRows) buildRow(row);

    AudioEngine::get().playBackgroundMusic(title::kMusic, true);

    wireInput();
    schedule("charEyeBlink", [this](float) { charEyeBlink(); }, float(title::kBlinkInterval));

    buildPrivacyAndMoreApps();

    // The scene this one is about to replace is squeezed, and the host told.
    if (Scene* leaving = Director::getInstance()->getRunningScene()) {
        leaving->setScaleY(title::kLeavingSceneScaleY);
        UserDefaults::get().setFloatForKey("Scale_Ratio", title::kLeavingSceneScaleY);
        UserDefaults::get().flush();
    }
    return true;
}

void MainScreen::charEyeBlink() {
    // Static, so the frame list is made at the first blink and shared by later title screens.
    static const auto lids = face::blinkFrames(title::kGirlLidFrames);
    face::playFrames(p_.girlLids, lids, float(title::kGirlLidDelay));
    face::boyBlink(p_.boyLids);
}
