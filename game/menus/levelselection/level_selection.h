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

    // What the level selection keeps: the parts of its scene it works on (the
    // tree owns them) and which levels were chosen. Private; tests reach them
    // through level_selection_internal.h.
    struct Parts {
        reef::Sprite* background = nullptr;
        reef::Layer* strip = nullptr;
        std::array<reef::Sprite*, kLevelCount> thumbs{};  // by level - 1
        reef::Sprite* next = nullptr;
        reef::Sprite* previous = nullptr;
        reef::Sprite* home = nullptr;
        MoreAppBTNCommon* moreApps = nullptr;
    };
    struct State {
        std::array<bool, kLevelCount> chosen{};  // by level - 1
    };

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

    reef::Sprite* thumbnail(int level) const { return p_.thumbs[std::size_t(level - 1)]; }
    bool isChosen(int level) const { return s_.chosen[std::size_t(level - 1)]; }

    friend struct LevelSelectionInternals;
    Parts p_;
    State s_;
};
