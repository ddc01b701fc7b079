#pragma once
// The overlay every activity carries: the level button that opens the
// exit popup. The activity adds it at z 100000 and shows or hides it with
// plain visibility.
#include "game/frame/screen_layer.h"

class SettingPanel : public ScreenLayer {
public:
    static reef::Ptr<SettingPanel> create();
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;

    // The completion reward: the level button pulses for ever
    // (scale 1.1 and back, 1.0 s each).
    void pulseLevelButton();

    // The parts of its scene it works on (the tree owns them). Private; tests
    // reach them through panel_internal.h.
    struct Parts {
        reef::Sprite* levelButton = nullptr;
    };

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    // The press's 0.5 s delay ends here: the popup over the frozen activity.
    void openPopup();

    friend struct PanelInternals;
    Parts p_;
};
