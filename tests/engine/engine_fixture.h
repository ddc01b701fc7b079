#pragma once
// A fresh engine per case on the virtual clock, with a running scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static constexpr double kFrame = reef::kFrameSeconds;
    void frames(int n = 1);
    void seconds(double s) { frames(int(reef::framesIn(s))); }
    double clock() const { return reef::Director::getInstance()->clock(); }
    reef::Ptr<reef::Node> node();  // a new node added to the scene
    void touch(reef::TouchPhase phase, float x, float y);
    reef::Ptr<reef::Scene> scene;
    std::vector<std::string> trace;
    std::vector<std::string> logs;
    int touchId = 1;
};
