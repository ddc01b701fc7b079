#pragma once
// The four activities as big thumbnails on a strip, one page each, with
// next and previous buttons, a home button and the more-apps corner. It
// opens on the page in View_No.
#include <array>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/frame/screen_layer.h"

class MoreAppBTNCommon;

class LevelSelection : public ScreenLayer {
public:
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;
    void update(float dt) override;

    reef::Sprite* background() const { return background_; }
    reef::Layer* strip() const { return strip_; }
    reef::Sprite* thumbnail(int level) const { return thumbs_[std::size_t(level - 1)]; }
    reef::Sprite* nextButton() const { return next_; }
    reef::Sprite* previousButton() const { return previous_; }
    reef::Sprite* homeButton() const { return home_; }
    MoreAppBTNCommon* moreApps() const { return moreApps_; }
    bool isChosen(int level) const { return chosen_[std::size_t(level - 1)]; }

protected:
    bool onTouchBegan(reef::Touch* touch, reef::Event* event) override;
    void onTouchMoved(reef::Touch* touch, reef::Event* event) override;
    void onTouchEnded(reef::Touch* touch, reef::Event* event) override;
    void onKeyReleased(reef::KeyCode key, reef::Event* event) override;

private:
    void buildStrip();
    void scroll(reef::Sprite* button, int direction);
    void goHome();
    // A thumbnail under the finger (in strip space q) starts its level.
    void chooseLevel(int level);
    void settle();

    reef::Sprite* background_ = nullptr;
    reef::Layer* strip_ = nullptr;
    std::array<reef::Sprite*, 4> thumbs_{};
    reef::Sprite* next_ = nullptr;
    reef::Sprite* previous_ = nullptr;
    reef::Sprite* home_ = nullptr;
    MoreAppBTNCommon* moreApps_ = nullptr;
    std::array<bool, 4> chosen_{};
};
