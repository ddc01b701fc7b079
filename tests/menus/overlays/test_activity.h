#pragma once
// A small activity for the overlay tests: something moving, a timer
// pending, its own touch listener and the settings panel on top, squeezed
// like the real screens.
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/frame/screen_layer.h"
#include "game/menus/panel/setting_panel.h"
#include "game/menus/popup/yes_no_popup.h"
#include "tests/support/game_harness.h"

class TestActivity : public ScreenLayer {
public:
    static constexpr float kMoverStartX = 300.0f;
    static constexpr float kMoverSpeed = 100.0f;  // points a second, for 4 s
    static constexpr float kVoiceDelay = 3.0f;

    bool init() override;
    void EnabledKeyBack() override {}
    void update(float) override { ++updates; }

    reef::Sprite* mover = nullptr;
    SettingPanel* panel = nullptr;
    int touchesBegan = 0;
    int touchesEnded = 0;
    int keys = 0;
    int updates = 0;
    bool voiceFired = false;
    reef::Vec2 lastTouch;

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event*) override;
    void onTouchEnded(reef::Touch* t, reef::Event*) override;
    void onKeyReleased(reef::KeyCode, reef::Event*) override { ++keys; }
};

// Runs the test activity in the harness with the device profile of the
// game (insets 132 and 44); registers a stand-in level selection when the
// real one is not in this build.
class OverlayFixture {
public:
    explicit OverlayFixture(GameHarness& h);
    GameHarness& h;
    TestActivity* act = nullptr;

    reef::Vec2 levelButton() const;
    // The popup inside the panel, if one is open.
    YES_NO_Popup* popup() const;
    int popupCount() const;
    // Taps the level button and waits for the popup.
    YES_NO_Popup* openPopup();
    void tapNode(reef::Node* n);
    // Steps frames until the harness clock reaches t.
    void runUntil(double t);
};

// A copy of a packed image under a new path in the case's data folder
// (the host's promotion image).
std::string copyPackedImage(const GameHarness& h, const std::string& packedName, const std::string& as);
