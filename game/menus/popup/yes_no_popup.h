#pragma once
// The exit question over a frozen activity: "Yes" leads back to the level
// selection, "No" resumes the activity.
#include "game/frame/screen_layer.h"

class MoreAppBTNCommon;
namespace reef {
class Layer;
class Sprite;
}

class YES_NO_Popup : public ScreenLayer {
public:
    static reef::Ptr<YES_NO_Popup> create();
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;
    void reportScreenState(reef::StateReport& r) const override;
    // Freezes the activity beneath (actions, timers, listeners), then
    // wakes the popup itself.
    void PauseMethod();
    // Lets the activity beneath go on.
    void ResumeMethod();

    void PauseAllActivity();
    void ResumeAllActivity();
    // The node and its whole subtree, depth first.
    static void pauseRecursive(reef::Node* node, bool pause);

    void update(float dt) override;
    void onExit() override;
    ~YES_NO_Popup() override;

    // What the popup keeps: the parts of its scene it works on (the tree owns
    // them) and the input switch it gives back. Private; tests reach them
    // through popup_internal.h.
    struct Parts {
        reef::Layer* container = nullptr;
        reef::Sprite* dim = nullptr;
        reef::Sprite* board = nullptr;
        reef::Sprite* yes = nullptr;
        reef::Sprite* no = nullptr;
        MoreAppBTNCommon* moreApps = nullptr;
    };
    struct State {
        // The input switch as the activity had it when we opened.
        bool dispatcherWasOn = true;
    };

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    void answerYes();
    void answerNo();
    void forgetMoreButton();

    friend struct PopupInternals;
    Parts p_;
    State s_;
};
