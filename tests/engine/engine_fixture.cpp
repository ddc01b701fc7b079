/*
 * Gives each test case a newly reset engine with headless services and one running scene. SetUp
 * installs the services before the reset and starts the scene last; from then on time moves only
 * when a test steps the director through frames(), one fixed frame at a time. Touches go in
 * through the view and are followed by a frame that delivers them. Log and trace lines collect in
 * the fixture's own vectors.
 */
#include "tests/engine/engine_fixture.h"

#include "engine/backends/headless/headless_services.h"
#include "engine/director/engine_reset.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/file_utils.h"

using namespace reef;

void EngineTest::SetUp() {
    installHeadlessServices();
    resetEngine({.searchPaths = {LAGOONETTA_TEST_ASSETS},
                 .logObserver = [this](std::string_view, std::string_view text) { logs.emplace_back(text); },
                 .traceSink = [this](std::string_view l) { trace.emplace_back(l); },
                 .viewName = "test",
                 .designArea = true});
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene.get());
}

void EngineTest::TearDown() {
    // Lets go of the fixture's scene while the engine is still up.
    scene = nullptr;
    shutDownEngine();
}

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->step(kFrame);
}

Ptr<Node> EngineTest::node() {
    Ptr<Node> n = Node::create();
    scene->addChild(n.get());
    return n;
}

void EngineTest::touch(TouchPhase phase, float x, float y) {
    // Only a Began takes a new id, so the Moved and Ended calls that follow belong to the same
    // touch.
    if (phase == TouchPhase::Began) ++touchId;
    Director::getInstance()->getOpenGLView()->designTouch(phase, touchId, {x, y});
    frames(1);
}
