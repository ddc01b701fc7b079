#pragma once
// Level 2: the princess in a deck chair by the pool. Drinks from the side
// table, a swim to the ball or to the ring, and back to the chair; the third
// different thing she has done sets off the reward.
#include <array>

#include "engine/scene/sprite.h"
#include "game/frame/screen_layer.h"
#include "game/common/face_rig.h"
#include "game/activities/pool/pool_layout.h"

class SettingPanel;

class Pool_View : public ScreenLayer {
public:
    std::string invariantProblem() const override;
    void reportScreenState(reef::StateReport& r) const override;
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;
    // The back key does nothing here, ever.
    void EnabledKeyBack() override {}

    // ---- timer and action callbacks (the names the game knows them by)
    void bg_anim();
    void water_ani();
    void indicationAction();
    void Character_Breathing();
    void eye_animation_girl();
    void on_chair_sound();
    void in_water_sound();
    void fade_on_chair();
    void fade_on_chair1();
    void body_pos1();
    void fun_eyeRotateStart(reef::Vec2 point);
    void fun_eyeRotateStop();
    void finish_drink();
    void fade_on_water1();

    // What the pool keeps: its state, and the parts of the scene it works on
    // (the scene graph owns them). Private; tests reach them through
    // pool_internal.h. The last touch point is ScreenLayer::location.
    struct State {
        bool toysOpen = false;  // the ball and the ring take taps
        pool::Toy pendingToy = pool::Toy::None;  // chosen, not settled yet
        pool::GirlPlace girlPlace = pool::GirlPlace::Chair;
        pool::DrinkState drinkState = pool::DrinkState::Unbuilt;
        pool::Item selectedItem = pool::Item::None;
        int doneCount = 0;
        bool drinkDone = false, ballDone = false, tubeDone = false;
        bool ballHintShown = false, tubeHintShown = false;
        float eyeFollowFactor = 0;
        reef::Vec2 eyeRestLeft, eyeRestRight;
    };
    struct Parts {
        SettingPanel* settingPanel = nullptr;
        reef::Sprite* waterSurface = nullptr;
        reef::Sprite* poolWater = nullptr;
        reef::Sprite* handIndicator = nullptr;
        reef::Sprite* ball = nullptr;
        reef::Sprite* tube = nullptr;
        reef::Sprite* tableDrinkA = nullptr;
        reef::Sprite* tableDrinkB = nullptr;
        reef::Sprite* heldDrink = nullptr;
        reef::Layer* chairLayer = nullptr;
        reef::Layer* faceLayer = nullptr;
        reef::Sprite* bodySprite = nullptr;
        reef::Sprite* browL = nullptr;
        reef::Sprite* browR = nullptr;
        reef::Sprite* eyeBackL = nullptr;
        reef::Sprite* eyeBackR = nullptr;
        reef::Sprite* eyeBallL = nullptr;
        reef::Sprite* eyeBallR = nullptr;
        reef::Sprite* faceSprite = nullptr;
        reef::Sprite* hairSprite = nullptr;
        reef::Sprite* lipsSprite = nullptr;
        reef::Sprite* blinkSprite = nullptr;
        reef::Sprite* drinkHand = nullptr;
    };

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    // building (pool_view.cpp)
    // The nodes the rows hang from, in the order of pool::Parent.
    std::array<reef::Node*, 3> parents();
    void buildClouds();
    void buildScenery();
    void buildGirl();
    void startFirstHint();

    // hints and completion (pool_view.cpp)
    void parkHand();
    void pulseHandUnder(reef::Sprite* toy);
    void countActivity(bool& done);
    void completionReward();
    // A tool burst that leaves once it has played out.
    void burstAt(reef::Vec2 position);

    // the girl (pool_girl.cpp)
    void chooseToy(const pool::ToyRow& toy);
    void ballSwimEnd();
    void tubeSwimEnd();
    void settle(const pool::ToyRow& toy);
    void floatLoop(reef::Node* n);
    void smile();
    void scheduleChairVoices();
    void scheduleWaterVoices();
    // Every part of her that fades when she leaves the water.
    template <class F>
    void forEachGirlPart(F&& f);

    // drinks (pool_drinks.cpp)
    void pickDrinkA();
    void pickDrinkB();
    void takeDrinkOnChair(reef::Sprite* tableDrink);
    void holdAboveFinger();
    void startDrinking();
    void drinkInHand();
    void putDrinksBack();
    void releaseDrink();

    friend struct PoolInternals;
    State s_;
    Parts p_;
    face::Eyes eyes_;
};
