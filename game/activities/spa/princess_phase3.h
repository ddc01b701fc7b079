#pragma once
// The spa (level 3): the princess in a tub in the garden. Five stages in a
// fixed order: fill the tub, hair mask, face mask, decoration, food. The
// behaviour is split by stage over spa_*.cpp; the tables beside each file
// hold the layout.
#include <array>
#include <vector>

#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "game/frame/screen_layer.h"
#include "game/common/face_rig.h"

class SettingPanel;

namespace spa {
struct MaskKind;
// The stages in the order they open; the numbers are the stages' own.
enum class Stage { Tub = 1, Hair = 2, Face = 3, Decoration = 4, Food = 5 };
// The decoration panel: three lines of buttons (top lights, tub
// decorations, plates), three a line.
inline constexpr std::size_t kDecoLines = 3, kDecosPerLine = 3;
}  // namespace spa

class Princess_Phase3 : public ScreenLayer {
public:
    std::string invariantProblem() const override;
    void reportScreenState(reef::StateReport& r) const override;
    static reef::Ptr<reef::Scene> createScene();
    static reef::Ptr<Princess_Phase3> create();
    bool init() override;

    // Activities keep the back key off for good.
    void EnabledKeyBack() override {}
    void update(float dt) override;

    // ---- hints and voice
    void idleSound();
    void handIndicationView();
    void towelHandIndi();
    void ShowRoundHint(reef::Vec2 point, float delay);
    void HideRoundHint();
    void setSoundON();
    // ---- face
    void eye_animation_girl();
    void charEyeRotateStart(reef::Vec2 point);
    void charEyeRotateStop();
    // ---- stages
    void hairView();
    void faceView();
    void decorationView();
    void hairOnMaskRun();
    void faceOnMaskRun();
    void clockRun();
    void clockStop();
    void eatingExpression();
    void soundFood();

    // What the spa keeps: its state (with the slide targets of its buttons)
    // and the parts the stages work on (owned by the tree). Private; tests
    // reach them through spa_internal.h.
    struct State {
        spa::Stage stageNo = spa::Stage::Tub;
        bool tapOpen = false;
        bool tapDone = false;
        unsigned fillVoiceId = 0;
        int hairMaskNo = 0, faceMaskNo = 0;
        bool hairMaskSet = false, faceMaskSet = false;
        bool brushInHand = false;
        bool showerInHand = false, towelInHand = false;
        bool foodInHand = false;
        bool showerReady = true;
        bool towelReady = false;
        int toolZ = 10;
        bool wipeSoundOn = true;
        int plateNo = 0;
        bool topLightDone = false, tableDecoDone = false, foodDone = false;
        int doneCount = 0;
        // Set by a rinse, cleared when the stage ends: the foam is up and the
        // stage ends as soon as none of it is left.
        bool foamOpen = false;
        // The mask buttons' and the decoration buttons' homes (slide targets).
        std::array<reef::Vec2, 3> hairButtonHomes{};
        reef::Vec2 hairPanelHome;
        std::array<reef::Vec2, 9> decoButtonHomes{};
        reef::Vec2 decoPanelHome;
    };
    // ---- the parts the stages work on (owned by the tree)
    struct Parts {
        reef::Sprite* background = nullptr;
        reef::Sprite* roundHint = nullptr;
        SettingPanel* settingPanel = nullptr;
        std::array<std::vector<reef::Sprite*>, 3> foodPieces;  // by plate, in hit-test order
        reef::ProgressTimer* tubWater = nullptr;
        reef::ProgressTimer* waterFill = nullptr;
        reef::Layer* bodyLayer = nullptr;
        reef::Layer* headLayer = nullptr;
        reef::Sprite* tapStream = nullptr;
        reef::Sprite* eyeballL = nullptr;
        reef::Sprite* eyeballR = nullptr;
        reef::Sprite* lips = nullptr;
        reef::ParticleSystem* eatSparkle = nullptr;
        reef::Sprite* lids = nullptr;
        reef::Sprite* tap = nullptr;
        reef::Sprite* bottomDeco = nullptr;
        reef::Sprite* plate = nullptr;
        reef::Sprite* hairPanel = nullptr;
        std::array<reef::Sprite*, 3> hairButtons{};
        reef::Sprite* hairBrush = nullptr;
        reef::Sprite* hairTarget = nullptr;
        reef::Sprite* clockFace = nullptr;
        reef::Sprite* clockShortHand = nullptr;
        reef::Sprite* clockLongHand = nullptr;
        std::array<reef::Sprite*, 3> faceButtons{};
        reef::Sprite* faceBrush = nullptr;
        reef::Sprite* faceTarget = nullptr;
        reef::Sprite* decoPanel = nullptr;
        std::array<reef::Sprite*, spa::kDecoLines * spa::kDecosPerLine> decoButtons{};
        reef::Sprite* topLight = nullptr;
        reef::Sprite* bite = nullptr;
        reef::Sprite* shower = nullptr;
        reef::Sprite* towel = nullptr;
        reef::ParticleSystem* applySparkle = nullptr;
        reef::ParticleSystem* showerSpray = nullptr;
        reef::Sprite* toolProbe = nullptr;
        std::array<reef::Sprite*, 20> foamBubbles{};
        reef::Sprite* handHint = nullptr;
        reef::ProgressTimer* hairMaskBar = nullptr;
        reef::ProgressTimer* faceMaskBar = nullptr;
    };

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    // ---- build, by stage (spa_*.cpp)
    void buildScenery();
    void buildFace();
    void buildMasks();
    void buildDecoration();
    void buildRinse();
    void buildFoodPieces();

    // ---- touch steps
    bool tapTouched();
    bool maskPick();
    void maskDrag();
    void maskRelease();
    bool towelPick();
    void showerPick();
    void towelDrag();
    void showerDrag();
    void showerRelease();
    void towelRelease();
    void foodPick();
    void foodDrag();
    void foodRelease();
    void decorationChoice();

    // ---- shared steps
    void pickMaskButton(const spa::MaskKind& kind, int number);
    void brushDrag(const spa::MaskKind& kind);
    void brushRelease(const spa::MaskKind& kind);
    void runStroke(reef::Sprite* brush, const spa::MaskKind& kind);
    reef::ProgressTimer* revealMask(const spa::MaskKind& kind, int number);
    void rinseDone(reef::ProgressTimer* bar);
    bool foamLeft() const;
    void endMaskStage();
    void wipeBubble(reef::Sprite* bubble);
    void countFinalTask();
    void startIdle(float interval);
    void stopIdle();
    void later(const char* key, float delay, void (Princess_Phase3::*fn)());
    void cancel(const char* key);
    void restartSparkle(reef::Vec2 at);
    void showPanel(bool on);
    reef::Vec2 pieceHome(int index) const;

    friend struct SpaInternals;
    State s_;
    Parts p_;
    face::Eyes eyes_;
};
