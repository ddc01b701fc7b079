#pragma once
// What the linked platform backend gives the program: the desktop program
// links SDL, the headless one only the engine's headless backend.
#include <memory>

#include "engine/render/renderer.h"

// Installs the backend's image decoder and font metrics in the engine.
void installPlatform();
// A renderer drawing into a width x height picture for screenshots (null
// when this program cannot draw pictures).
std::unique_ptr<reef::Renderer> makePictureRenderer(int width, int height);
// A renderer that paints every frame as a window without a GPU does (null
// when this program cannot draw pictures).
std::unique_ptr<reef::Renderer> makeWindowLikeRenderer(int width, int height);
