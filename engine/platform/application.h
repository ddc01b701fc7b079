#pragma once
// The game's application object: the engine calls these hooks.
#include "engine/director/glview.h"

namespace reef {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    // Runs the start-up; true when the game is ready.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace reef
