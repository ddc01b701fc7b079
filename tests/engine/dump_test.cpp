// The dump event: what each node shows, what runs on it, and the screen
// part with its state, overlays and touch switches.
#include <string>
#include <string_view>

#include "engine/actions/containers.h"
#include "engine/actions/intervals.h"
#include "engine/automation/dump.h"
#include "engine/automation/inspect.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

namespace {

// The JSON object of the first node whose text contains `marker`.
std::string nodeWith(const std::string& nodes, std::string_view marker) {
    const auto at = nodes.find(marker);
    // An absent marker gives an empty string, on which every later field check fails and prints
    // its field name.
    if (at == std::string::npos) return {};
    // Steps back from the marker to the nearest opening of a node object and forward to the next
    // one. This works while "path" is the first key of a node and no nested object starts with it.
    const auto from = nodes.rfind("{\"path\":", at);
    const auto to = nodes.find(",{\"path\":", at);
    // The last node has no successor, so its text runs to the end of the dump, closing characters
    // included. The searches for single fields don't mind that.
    return nodes.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// A layer that can report its own name and state, which is what makes the dump treat it as a
// screen or an overlay. The name and the held flag are open to change so that two panels can be
// told apart in the output.
class Panel : public Layer, public Inspectable {
public:
    std::string_view inspectName() const override { return name; }
    // One value each of number, bool and text, to show all three forms in the JSON. They come out
    // in the order they are added.
    void reportState(StateReport& r) const override { r.add("stage", stage).add("held", held).add("why", "test"); }
    std::string name = "Panel";
    int stage = 3;
    bool held = true;
};

}  // namespace

TEST_F(EngineTest, DumpShowsEachNodesLookAndWhatRunsOnIt) {
    Ptr<Sprite> s = Sprite::create("bath_body01.png");
    s->setAnchorPoint({0.5f, 0});
    s->setFlippedX(true);
    s->setColor({10, 20, 30});
    s->setTag(7);
    scene->addChild(s.get());
    // Two steps of 1 s give the duration of 2 that the dump must show, with 0.5 elapsed after the
    // wait below. The endless repeat has no duration, so it shows null, and its tag of -1 is what
    // an action without a tag reports.
    auto seq = Sequence::create({DelayTime::create(1), MoveBy::create(1, {5, 0})});
    seq->setTag(555);
    s->runAction(seq.get());
    s->runAction(RepeatForever::create(ScaleTo::create(1, 2.0f)));

    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("water-fill.png").get());
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({1, 1});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(40);
    scene->addChild(bar.get());

    Ptr<ParticleSystem> p = ParticleSystem::create("Blue_Bubble.plist");
    scene->addChild(p.get());
    // Stopped before any frame has run, so the dump must say that it isn't emitting. The node
    // itself stays in the scene and is still listed.
    p->stopSystem();

    Ptr<Label> l = Label::createWithTTF("Are You Sure?", "arialbd_0.ttf", 30, {400, 200}, TextHAlign::Center,
                                        TextVAlign::Center);
    l->enableOutline({0, 0, 0, 255}, 2);
    scene->addChild(l.get());
    // Lets the actions run for half a second, so the elapsed times differ from zero.
    seconds(0.5);

    const std::string nodes = dumpNodesJson(scene.get());
    const std::string sprite = nodeWith(nodes, "\"image\":\"bath_body01.png\"");
    // Fields are looked for one by one, so their order within the node doesn't matter and a
    // failure names the field that is missing.
    for (const char* field : {"\"actions\":2", "\"anchor\":[0.5,0]", "\"flip\":[true,false]", "\"color\":[10,20,30]",
                              "\"tag\":7", "{\"kind\":\"sequence\",\"tag\":555,\"elapsed\":0.5,\"duration\":2}",
                              "{\"kind\":\"repeat_forever\",\"tag\":-1,\"elapsed\":0.5,\"duration\":null}"})
        EXPECT_NE(sprite.find(field), std::string::npos) << field << " in " << sprite;

    const std::string progress = nodeWith(nodes, "\"type\":\"progress\"");
    for (const char* field : {"\"image\":\"water-fill.png\"", "\"percent\":40", "\"bar_type\":\"bar\"",
                              "\"midpoint\":[1,1]", "\"rate\":[0,1]"})
        EXPECT_NE(progress.find(field), std::string::npos) << field << " in " << progress;

    const std::string particles = nodeWith(nodes, "\"type\":\"particles\"");
    for (const char* field : {"\"file\":\"Blue_Bubble.plist\"", "\"emitting\":false", "\"position_type\":\"grouped\""})
        EXPECT_NE(particles.find(field), std::string::npos) << field << " in " << particles;
    // The count comes from the live system instead of a fixed number, so the check holds however
    // many particles there are.
    EXPECT_NE(particles.find("\"live\":" + std::to_string(p->particleCount())), std::string::npos) << particles;

    const std::string label = nodeWith(nodes, "\"type\":\"label\"");
    for (const char* field : {"\"font\":\"arialbd_0.ttf\"", "\"size\":30", "\"outline\":2", "\"dims\":[400,200]",
                              "\"align\":[\"center\",\"center\"]"})
        EXPECT_NE(label.find(field), std::string::npos) << field << " in " << label;
}

TEST_F(EngineTest, DumpScreenPartNamesTheScreenItsOverlaysAndTheTouchSwitches) {
    // Nothing in the bare scene can be inspected, so the name, path and state are null and both
    // lists are empty, while touch is on from the start.
    EXPECT_EQ(dumpScreenJson(scene.get()),
              "{\"name\":null,\"path\":null,\"state\":null,\"overlays\":[],\"touch_on\":true,\"listeners\":[]}");

    Ptr<Panel> screen = make<Panel>();
    screen->name = "Bath";
    // A path lists child indexes from the scene down: the screen is the scene's first child, [0],
    // and the overlay is the screen's first child, [0,0].
    scene->addChild(screen.get());
    Ptr<Panel> overlay = make<Panel>();
    overlay->held = false;
    screen->addChild(overlay.get());
    EventDispatcher& d = Director::getInstance()->dispatcher();
    Ptr<TouchListener> under = TouchListener::create();
    under->onTouchBegan = [](Touch*, Event*) { return true; };
    d.addEventListenerWithSceneGraphPriority(under.get(), screen.get());
    Ptr<TouchListener> over = TouchListener::create();
    over->onTouchBegan = [](Touch*, Event*) { return true; };
    // Swallowing but switched off: the dump must list a disabled listener too, with both flags
    // shown as they are.
    over->setSwallowTouches(true);
    over->setEnabled(false);
    d.addEventListenerWithSceneGraphPriority(over.get(), overlay.get());
    touch(TouchPhase::Began, 10, 10);  // a delivery sorts the listeners, topmost first
    touch(TouchPhase::Ended, 10, 10);
    // Comes after the touch on purpose. A dispatcher that is switched off drops events, so there
    // would be no delivery to sort the listeners.
    d.setEnabled(false);

    // The whole text is compared, so key order counts. The overlay's listener comes first although
    // it was added last, because its node lies above the screen.
    EXPECT_EQ(dumpScreenJson(scene.get()),
              "{\"name\":\"Bath\",\"path\":[0],\"state\":{\"stage\":3,\"held\":true,\"why\":\"test\"},"
              "\"overlays\":[{\"name\":\"Panel\",\"path\":[0,0],\"state\":{\"stage\":3,\"held\":false,\"why\":\"test\"}}],"
              "\"touch_on\":false,"
              "\"listeners\":[{\"path\":[0,0],\"enabled\":false,\"swallow\":true},"
              "{\"path\":[0],\"enabled\":true,\"swallow\":false}]}");
}
