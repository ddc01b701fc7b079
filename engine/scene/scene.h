#pragma once
#include "engine/scene/node.h"

namespace reef {

// Layers and scenes cover the window: their corner sits at their position
// and they scale and turn about their anchor (the centre by default).
class Layer : public Node {
public:
    static Ptr<Layer> create();
    Layer();
    NodeKind kind() const override { return NodeKind::Layer; }
    // Layer set-up; returns false when it failed.
    virtual bool init();
};

class Scene : public Node {
public:
    static Ptr<Scene> create();
    Scene();
    NodeKind kind() const override { return NodeKind::Scene; }
};

}  // namespace reef
