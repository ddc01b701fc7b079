// The title screen: back key, Play (once, with and without an interstitial),
// the switches, the title's voice, the privacy link, the spa's decorations
// and the blink.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "game/frame/globals.h"
#include "game/menus/title/title_internal.h"
#include "tests/support/game_harness.h"

using reef::AudioEngine;
using reef::Director;

namespace {

constexpr double kFrame = GameHarness::kFrame;

// Index of the first trace line with both texts, or npos.
std::size_t lineOf(const GameHarness& h, std::string_view a, std::string_view b) {
    // A missing line gives npos, the largest index, so in a comparison it counts as later than
    // every real line.
    for (std::size_t i = 0; i < h.trace.size(); ++i)
        if (h.trace[i].find(a) != std::string::npos && h.trace[i].find(b) != std::string::npos) return i;
    return std::string::npos;
}

// Each test begins one frame into a new title screen. title() looks the screen up on each call and
// is null once another screen has taken over.
class Title : public ::testing::Test {
protected:
    void SetUp() override { startTitle(); }
    void startTitle() {
        h.start(ScreenId::Title);
        h.frames(1);
        ASSERT_NE(title(), nullptr);
    }
    MainScreen* title() const { return h.screen<MainScreen>(); }
    void tapOn(reef::Node* n) {
        const reef::Vec2 c = GameHarness::centreOf(n);
        h.tap(c.x, c.y);
    }
    // The quotes make the whole file name match, not just a part of it. Within the fixture this
    // method hides the global switch of the same name, which is why its tests write ::effects.
    std::size_t effects(std::string_view file) const { return h.count("effect", "\"" + std::string(file) + "\""); }
    GameHarness h;
};

TEST_F(Title, TellsTheHostItIsHomeThenTheMoreAppsCornerAddsItsOwn) {
    // The list is compared whole and in order, so an added, missing or moved call fails. The
    // corner's calls belong to it as well, which ties this test to both.
    EXPECT_EQ(h.hostMethods(), (std::vector<std::string>{"sendScreen", "mainScreenTrue", "showMore", "showMore",
                                                        "mainScreenFalse", "hideMore"}));
    EXPECT_TRUE(h.has("host", "Lagoonetta : MainScreen"));
}

TEST_F(Title, BackKeyWaitsOneSecondThenGoesToTheHost) {
    // The first press comes a few frames before the second is up and must be ignored; the next 0.1
    // s carries the clock past it.
    h.seconds(1.0 - 4 * kFrame);
    h.back();
    EXPECT_EQ(h.count("host", "\"getInstance\""), 0u);
    h.seconds(0.1);
    h.back();
    EXPECT_EQ(h.count("host", "\"getInstance\""), 1u);
    EXPECT_NE(title(), nullptr) << "the host decides what happens next";
}

struct PlayCase {
    bool interstitial;
    double fade;
};

class TitlePlay : public Title, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TitlePlay, WaitsOneSecondThenFadesToTheLevelSelection) {
    const PlayCase c = GetParam();
    isshowFullAdAtLevelScreenFromService = c.interstitial;
    const reef::Vec2 at = GameHarness::centreOf(TitleInternals::parts(*title()).play);
    // Press and release are sent apart so that the clock can be read at the press. The view number
    // and the key listener are checked right after the release, before the wait of one second has
    // passed.
    h.down(at.x, at.y);
    const double pressed = h.now();
    h.up(at.x, at.y);
    EXPECT_EQ(View_No, 1);
    EXPECT_FALSE(title()->keyListener()->isEnabled());
    const std::size_t stopAll = lineOf(h, "effects_stop_all", "");
    const std::size_t click = lineOf(h, "\"effect\"", "play button.mp3");
    // Needed before the comparison: a missing click would be npos, and the stop would then pass as
    // the earlier of the two.
    ASSERT_NE(click, std::string::npos);
    EXPECT_LT(stopAll, click) << "effects are stopped before the click";

    while (!Director::getInstance()->isInTransition() && h.now() < pressed + 2) h.frames(1);
    // Both loops give up after 2 s, so a fade that never starts or never ends fails a check
    // instead of hanging the test.
    const double fadeStart = h.now();
    // The clock moves in whole frames, so a change may be seen up to a frame late; half a frame
    // more covers rounding.
    EXPECT_NEAR(fadeStart - pressed, 1.0, 1.5 * kFrame);
    while (Director::getInstance()->isInTransition() && h.now() < fadeStart + 2) h.frames(1);
    EXPECT_NEAR(h.now() - fadeStart, c.fade, 1.5 * kFrame);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getName(), "LevelSelection");

    const std::size_t ad = lineOf(h, "\"host\"", "showInterstitialAd");
    if (c.interstitial) {
        ASSERT_NE(ad, std::string::npos);
        EXPECT_LT(ad, lineOf(h, "\"screen\"", "LevelSelection")) << "the interstitial is asked for first";
    } else {
        EXPECT_EQ(ad, std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Interstitial, TitlePlay,
                         ::testing::Values(PlayCase{false, 0.5}, PlayCase{true, 0.1}),
                         [](const auto& info) { return info.param.interstitial ? "Requested" : "NotRequested"; });

TEST_F(Title, PlayIsTakenOnceEvenWhileTheTitleSpeaks) {
    isshowFullAdAtLevelScreenFromService = true;
    h.seconds(1.5);  // the title's voice holds the busy node now; Play still works
    // Makes sure the voice is really holding the busy node; otherwise the taps below would not
    // test that case.
    ASSERT_GT(TitleInternals::parts(*title()).busy->getNumberOfRunningActions(), 0);
    MainScreen* first = title();
    tapOn(TitleInternals::parts(*first).play);
    // The taps fall at about 0, 0.5 and 0.95 s, all within the one second before the fade, while
    // the title can still be touched. The 2 s at the end leave room for a second change of screen,
    // if there were one, to show up in the counts.
    h.seconds(0.5);
    tapOn(TitleInternals::parts(*first).play);
    h.seconds(0.45);
    tapOn(TitleInternals::parts(*first).play);
    h.seconds(2.0);
    EXPECT_EQ(h.count("screen", "LevelSelection"), 1u);
    EXPECT_EQ(h.count("host", "showInterstitialAd"), 1u);
    EXPECT_EQ(effects("play button.mp3"), 1u);
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getName(), "LevelSelection");
}

TEST_F(Title, MusicSwitchOnlyTurnsTheVolume) {
    EXPECT_EQ(h.count("music", "main screen.mp3"), 1u);
    reef::Sprite* sound = TitleInternals::parts(*title()).sound;
    EXPECT_EQ(sound->getImageFile(), "sound_on.png");
    tapOn(sound);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(sound->getImageFile(), "sound_off.png");
    EXPECT_EQ(AudioEngine::get().getBackgroundMusicVolume(), 0.0f);
    // The track started with the title is still the only one: switching off sets the volume to 0
    // and neither stops nor restarts the music.
    EXPECT_EQ(h.count("music_stop"), 0u) << "the music keeps playing";
    EXPECT_EQ(h.count("music"), 1u);
    EXPECT_EQ(effects("Other button.mp3"), 1u);
    h.seconds(0.7);
    tapOn(sound);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(sound->getImageFile(), "sound_on.png");
    EXPECT_EQ(AudioEngine::get().getBackgroundMusicVolume(), 1.0f);
}

TEST_F(Title, VoiceSwitchLeavesAWhisper) {
    reef::Sprite* voice = TitleInternals::parts(*title()).voice;
    tapOn(voice);
    EXPECT_EQ(::effects, 0);
    EXPECT_EQ(voice->getImageFile(), "vocal_off.png");
    // Off is 0.001 for the effects, where the music goes to exactly 0.
    EXPECT_EQ(AudioEngine::get().getEffectsVolume(), 0.001f);
    h.seconds(0.7);
    tapOn(voice);
    EXPECT_EQ(::effects, 1);
    EXPECT_EQ(voice->getImageFile(), "vocal_on.png");
    EXPECT_EQ(AudioEngine::get().getEffectsVolume(), 1.0f);
}

TEST(TitleBuild, SwitchesShowTheStateTheyFindAndMusicStartsAnyway) {
    GameHarness h;
    // Set before the title is built, so the images show what it reads on building. The track
    // starts even with music off, since the switch acts on the volume alone.
    music = 0;
    effects = 0;
    MainScreen* t = h.show<MainScreen>(ScreenId::Title);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TitleInternals::parts(*t).sound->getImageFile(), "sound_off.png");
    EXPECT_EQ(TitleInternals::parts(*t).voice->getImageFile(), "vocal_off.png");
    EXPECT_EQ(h.count("music", "main screen.mp3"), 1u);
    EXPECT_EQ(View_No, 0);
    EXPECT_TRUE(isMainScreen);
}

TEST_F(Title, TitleTapIsIgnoredWhileTheLastVoiceHolds) {
    reef::Sprite* t = TitleInternals::parts(*title()).title;
    h.seconds(1.1);  // landed and spoke
    EXPECT_EQ(effects("lagoonetta.mp3"), 1u);
    // The title speaks at about 1.0 s and its voice holds for 2.68 s, until 3.68 s. This tap falls
    // at about 2.1 s and is ignored; the next, at about 3.8 s, is taken.
    h.seconds(1.0);
    tapOn(t);
    EXPECT_EQ(effects("lagoonetta.mp3"), 1u);
    EXPECT_EQ(t->getOpacity(), 255);

    h.seconds(1.7);  // past 1.0 + 2.68 s
    tapOn(t);
    EXPECT_EQ(effects("lagoonetta.mp3"), 2u);
    // The opacity tells whether a tap was taken: it stays 255 after an ignored one, drops to 254
    // while a tap plays out, and is back at 255 some 1.1 s later. The tap 0.5 s into that time is
    // refused.
    EXPECT_EQ(t->getOpacity(), 254);
    EXPECT_GE(h.count("effects_stop_all"), 1u);
    h.seconds(0.5);
    tapOn(t);
    EXPECT_EQ(effects("lagoonetta.mp3"), 2u);
    h.seconds(0.6);
    EXPECT_EQ(t->getOpacity(), 255);
    // The tap's animation has to end where it began, or repeated taps would move the title away
    // bit by bit.
    EXPECT_FLOAT_EQ(t->getPositionX(), 814);
    EXPECT_NEAR(t->getPositionY(), 600, 1e-3);
}

TEST_F(Title, PrivacyLabelOpensTheAddressAsBuilt) {
    reef::Label* label = TitleInternals::parts(*title()).privacy;
    ASSERT_GT(label->getContentSize().width, 0);
    // Drops what the title logged while it was built, so the counts below belong to this tap
    // alone.
    h.clearTrace();
    tapOn(label);
    ASSERT_EQ(h.count("url"), 1u);
    EXPECT_NE(h.events("url").front().find(LAGOONETTA_PRIVACY_URL), std::string::npos);
    EXPECT_EQ(h.count("effect"), 0u) << "nothing else reacts";
    EXPECT_NE(title(), nullptr);
}

TEST(TitleBuild, SpaDecorationsStandBehindTheDefaults) {
    GameHarness h;
    topLightNo = 2;
    tableLightNo = 3;
    h.start(ScreenId::Title);
    h.frames(1);
    const auto drawn = h.findAll([](reef::Node*) { return true; });
    // A node's place in the drawing order; a smaller number lies further back. A node that is not
    // found gets the size of the list, as if drawn last.
    auto order = [&](reef::Node* n) { return std::find(drawn.begin(), drawn.end(), n) - drawn.begin(); };
    reef::Node* chosenLight = h.findOneByImage("usedTopDecoLight2.png");
    reef::Node* defaultLight = h.findOneByImage("usedTopDecoLight1.png");
    ASSERT_NE(chosenLight, nullptr);
    ASSERT_NE(defaultLight, nullptr);
    EXPECT_LT(order(chosenLight), order(defaultLight));
    // Both decorations use image 3: the chosen one is drawn first.
    const auto decos = h.findByImage("usedBottomDeco3.png");
    ASSERT_EQ(decos.size(), 2u);
    // With the same image on both, only the height tells them apart: the chosen one at 80 comes
    // first and so lies behind the default at 112.
    EXPECT_FLOAT_EQ(decos[0]->getPositionY(), 80);
    EXPECT_FLOAT_EQ(decos[1]->getPositionY(), 112);
}

TEST_F(Title, NoSpaChoiceNoExtraDecoration) {
    EXPECT_TRUE(h.findByImage("usedTopDecoLight2.png").empty());
    // The one left is the default decoration, which uses this image whatever the spa's choice.
    EXPECT_EQ(h.findByImage("usedBottomDeco3.png").size(), 1u);
}

TEST_F(Title, TheBoyBlinksTwoSecondsAfterThePrincess) {
    reef::Sprite* girl = TitleInternals::parts(*title()).girlLids;
    reef::Sprite* boy = TitleInternals::parts(*title()).boyLids;
    EXPECT_EQ(boy->getOpacity(), 0);
    h.seconds(4.0 + 0.35);
    EXPECT_EQ(girl->getImageFile(), "girl_eye_ani_4_03.png");
    EXPECT_EQ(boy->getOpacity(), 0);
    h.seconds(0.5);
    EXPECT_EQ(girl->getImageFile(), "girl_eye_ani_1_03.png");
    // Subtracting the clock makes this an absolute time, 6.45 s, so the earlier waits do not add
    // up. That is 2.1 s after the 4.35 s at which the girl's lids showed the same step of the
    // blink.
    h.seconds(4.0 + 2.09 + 0.01 + 0.35 - h.now());
    EXPECT_EQ(boy->getOpacity(), 255);
    EXPECT_EQ(boy->getImageFile(), "P4B_boy_eye_ani_4_03.png");
    h.seconds(0.6);
    // The boy's lids are hidden by opacity between blinks, while the girl's go back to their first
    // image.
    EXPECT_EQ(boy->getOpacity(), 0);
}

}  // namespace
