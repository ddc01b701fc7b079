#pragma once
// The exit question over a frozen activity: "Yes" leads back to the level
// selection, "No" resumes the activity.
#include "game/frame/screen_layer.h"

class MoreAppBTNCommon;
namespace reef {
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

    reef::Layer* container() const { return container_; }
    reef::Sprite* dimBackground() const { return dim_; }
    reef::Sprite* board() const { return board_; }
    reef::Sprite* yesButton() const { return yes_; }
    reef::Sprite* noButton() const { return no_; }
    MoreAppBTNCommon* moreApps() const { return moreApps_; }

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    void answerYes();
    void answerNo();
    void forgetMoreButton();

    reef::Layer* container_ = nullptr;
    reef::Sprite* dim_ = nullptr;
    reef::Sprite* board_ = nullptr;
    reef::Sprite* yes_ = nullptr;
    reef::Sprite* no_ = nullptr;
    MoreAppBTNCommon* moreApps_ = nullptr;
    // The input switch as the activity had it when we opened.
    bool dispatcherWasOn_ = true;
};
