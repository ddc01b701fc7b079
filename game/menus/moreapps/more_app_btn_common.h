#pragma once
// The host's more-apps promotion as a button: hidden and polling every
// frame until the host allows it and its image exists, then shown; presses
// go to the host.
#include "game/frame/screen_layer.h"

class MoreAppBTNCommon : public ScreenLayer {
public:
    // Bare layer (the host screen adds it at z 100 and places the button).
    static reef::Ptr<MoreAppBTNCommon> create();
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;
    void update(float dt) override;

    reef::Sprite* button() const { return button_; }

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    reef::Sprite* button_ = nullptr;
};
