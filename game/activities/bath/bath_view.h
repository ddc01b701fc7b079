#pragma once
// Level 1: the princess's bath. The tap fills the tub, the panel's tools
// open once it is full: shampoo and soap to foam, the shower to rinse, the
// towel to dry, flowers and bubble bath for the water. Six different things
// done set off the reward; the settings panel's button leads out.
#include <array>
#include <utility>

#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "game/frame/globals.h"
#include "game/frame/screen_layer.h"
#include "game/activities/bath/bath_hints_layout.h"
#include "game/activities/bath/bath_scene_layout.h"
#include "game/common/face_rig.h"

class SettingPanel;

namespace bath {
// The states keep the numbers the activity is written in.
enum class Hair { Clean = 0, Poured = 1, Foamed = 2, Rinsing = 3 };
enum class Body { Clean = 0, Foamed = 1, Rinsing = 2 };
enum class Shower { Off = 0, Rinse = 1, Free = 2 };  // free: played with, nothing to rinse

// The soaping stroke counter (one of the globals). It lives for the whole
// process, not for one visit of the bath.
inline int& temp = globals.temp;
}  // namespace bath

class BathView : public ScreenLayer {
public:
    std::string invariantProblem() const override;
    void reportScreenState(reef::StateReport& r) const override;
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;
    // The back key does nothing here, ever.
    void EnabledKeyBack() override {}

    // ---- timer and action callbacks (the names the game knows them by)
    void SetTouchON();
    void showProgress();
    void breath_animation_start();
    void charEyeBlink();
    void charEyeRotateStart(reef::Vec2 pointInFace);
    void charEyeRotateStop();
    void charSmileAnim();
    void charSadAnim();
    void charIritateExpression();
    void charSoulExpression();
    void waterTubFull();
    void waterOverFlow();
    void waterFallParticle();
    void showerDone();
    void showIndicator();
    void indication_all();
    void soundON();
    void soundSFX_ON();
    void soundBubbles();
    void soundFlower();
    void soundSoap();
    void soundShampoo();
    void soundShampooStream();

    // What the bath keeps: its state, and the parts of the scene it works on
    // (the scene graph owns them). Private; tests reach them through
    // bath_internal.h. The last touch point is ScreenLayer::location.
    struct State {
        bath::Gate touchGate = bath::kGateReady;
        bool tubFull = false;
        bath::HintStep hintStep = bath::HintStep::Tap;
        bath::HintLevel hintLevel = bath::HintLevel::None;
        bool tapHintDone = false;
        bath::Hair hairState = bath::Hair::Clean;
        bath::Body bodyState = bath::Body::Clean;
        bool shampooHeld = false, soapHeld = false, towelHeld = false;
        int shampooIndex = 0, soapIndex = 0;
        bool shampooReleased = false, soapReleased = false;
        int bodyFoamIndex = 1;
        bath::Shower showerMode = bath::Shower::Off;
        bool towelReady = false;
        bool voiceReady = true;
        bool rubSoundReady = true;
        int stageCount = 0;
        bool shampooDone = false, soapDone = false, flowersDone = false, bubblesDone = false, showerUsed = false,
             towelDone = false;
        int wipedDrops = 0;
        bool hintShampooDone = false, hintFlowerDone = false, hintSoapDone = false, hintBubbleDone = false;
        bool generalHintStarted = false;
        reef::Vec2 strokeFrom;  // where the last counted soap stroke was

        // Sound handles, kept for stopping.
        unsigned waterLoopId = 0, showerLoopId = 0, shampooRubId = 0, soapRubId = 0, towelSoundId = 0, soapVoiceId = 0;

        face::Eyes eyes;
    };
    struct Parts {
        SettingPanel* settingPanel = nullptr;
        reef::Sprite* toolHand = nullptr;
        reef::Sprite* background = nullptr;
        reef::Sprite* body = nullptr;
        reef::Sprite* face = nullptr;
        reef::Sprite* ear = nullptr;
        reef::Sprite* browL = nullptr;
        reef::Sprite* browR = nullptr;
        reef::Sprite* hair = nullptr;
        reef::Sprite* eyeBackL = nullptr;
        reef::Sprite* eyeballL = nullptr;
        reef::Sprite* eyeBackR = nullptr;
        reef::Sprite* eyeballR = nullptr;
        reef::Sprite* lids = nullptr;
        reef::Sprite* lips = nullptr;
        reef::Sprite* toolPanel = nullptr;
        std::array<reef::Sprite*, 3> shampooIcons{};
        std::array<reef::Sprite*, 3> flowerIcons{};
        std::array<reef::Sprite*, 3> soapIcons{};
        std::array<reef::Sprite*, 3> bubbleIcons{};  // pink, yellow, blue
        reef::Sprite* towelIcon = nullptr;
        reef::Sprite* circle = nullptr;
        reef::Sprite* hintHand = nullptr;
        reef::Sprite* tubBack = nullptr;
        reef::Sprite* tubFront = nullptr;
        reef::Sprite* overflowBack = nullptr;
        reef::Sprite* overflowSide = nullptr;
        reef::Sprite* tapStream = nullptr;
        reef::Sprite* floatingFlowers = nullptr;
        std::array<reef::ParticleSystem*, 3> bubbleParticles{};  // blue, pink, yellow
        reef::Sprite* bathFoam = nullptr;
        reef::Sprite* soapInHand = nullptr;
        std::array<reef::Sprite*, bath::kBodyFoams> bodyFoams{};
        reef::Sprite* shampooInHand = nullptr;
        reef::Sprite* shampooCap = nullptr;
        reef::Sprite* shampooStream = nullptr;
        reef::Sprite* shampooBlob = nullptr;
        std::array<reef::Sprite*, 50> hairFoam{};
        reef::ParticleSystem* shower = nullptr;
        std::array<reef::Sprite*, 37> drops{};
        reef::Sprite* progressBack = nullptr;
        reef::ProgressTimer* progress = nullptr;
        reef::Sprite* towelInHand = nullptr;
        reef::ParticleSystem* splash = nullptr;  // only while the tap runs
    };

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    // ---- building (bath_view.cpp)
    // The nodes the rows hang from, in the order of bath::Parent.
    std::array<reef::Node*, 4> parents();
    void buildCharacter();
    void buildPanel();
    void buildWater();
    void buildTools();
    void buildDrops();
    void buildProgress();

    // ---- shared steps
    void closeGate(float reopenAfter);
    void countActivity(bool& done);
    void toolBurst(reef::Vec2 at);
    reef::Vec2 bodyBurstPoint() const;
    void hideHand(reef::Node* hand);
    // Parks the hint hand; the pending prompt goes too unless told otherwise.
    void hideHintHandFully(bool dropPendingPrompt = true);
    void showAllDrops();
    void resetProgress();
    void startRubSound(unsigned& id, const char* file, float every);
    void expression(const bath::Expression& e);
    template <class F>
    void once(const char* key, float delay, F&& fn);

    // ---- the touch steps (bath_tools.cpp, bath_water.cpp)
    void touchTap();
    bool touchFlowers();
    bool touchBubbles();
    bool touchShampooOrSoap();
    void touchShower();
    void touchTowel();
    void pickShampoo(int i);
    void pickSoap(int i);
    void pourShampoo();
    void rubShampoo(reef::Vec2 p);
    void rubSoap(reef::Vec2 p);
    void applySoap();
    void dryDrops();
    void releaseShampoo();
    void releaseSoap();
    void releaseTowel();
    void closeTap();
    void openTap();
    void slideIconsIn();
    void playVoiceLine(const char* file, float hold, unsigned* keepId = nullptr);

    friend struct BathInternals;
    State s_;
    Parts p_;
};

template <class F>
void BathView::once(const char* key, float delay, F&& fn) {
    // Scheduling a pending key re-times it, so there is never a second one.
    scheduleOnce(key, [fn = std::forward<F>(fn)](float) mutable { fn(); }, delay);
}
