#pragma once
// The application object: start-up, the device profile, the persisted
// view keys, and what happens when the app leaves and returns.
#include "engine/platform/application.h"

class AppDelegate : public reef::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The native entry: one log line under "main", then a new application
// object in the process-wide owner (an older one is destroyed first).
void lagoonettaNativeEntry();
AppDelegate* currentApplication();
// Destroys the held application object (tests and shutdown).
void releaseApplication();
