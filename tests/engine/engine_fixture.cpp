#include "tests/engine/engine_fixture.h"

#include "engine/backends/headless/headless_services.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/file_utils.h"

using namespace reef;

void EngineTest::SetUp() {
    installHeadlessServices();
    Director::reset();
    log::setEcho(false);
    log::setObserver([this](std::string_view, std::string_view text) { logs.emplace_back(text); });
    trace::setSink([this](std::string_view l) { trace.emplace_back(l); });
    FileUtils::get().setSearchPaths({LAGOONETTA_TEST_ASSETS});
    Director* d = Director::getInstance();
    GLView* v = GLView::create("test");
    v->setFrameSize(1024, 768);
    v->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    d->setOpenGLView(v);
    scene = Scene::create();
    d->runWithScene(scene.get());
}

void EngineTest::TearDown() {
    scene = nullptr;
    Director::reset();
    trace::setSink(nullptr);
    log::setObserver(nullptr);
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
    if (phase == TouchPhase::Began) ++touchId;
    Director::getInstance()->getOpenGLView()->designTouch(phase, touchId, {x, y});
    frames(1);
}
