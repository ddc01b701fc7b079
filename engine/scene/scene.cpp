/*
 * Layers and scenes take the window's size when constructed; Layer::create then runs init and
 * returns null if it fails. A window resized later does not change them through this code.
 */
#include "engine/scene/scene.h"

#include "engine/director/director.h"

namespace reef {

namespace {
void coverWindow(Node& n) {
    n.setIgnoreAnchorForPosition(true);
    n.setAnchorPoint({0.5f, 0.5f});
    n.setContentSize(Director::getInstance()->getWinSize());
}
}  // namespace

Ptr<Layer> Layer::create() {
    Ptr<Layer> l = make<Layer>();
    if (!l->init()) return nullptr;
    return l;
}

Layer::Layer() { coverWindow(*this); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Ptr<Scene> Scene::create() { return make<Scene>(); }

Scene::Scene() { coverWindow(*this); }

}  // namespace reef
