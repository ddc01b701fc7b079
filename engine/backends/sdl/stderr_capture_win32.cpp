// Windows: the MP3 decoder built in (SDL_mixer's own, not a system one)
// prints nothing, and a windowed program's standard error is mostly no
// console at all: nothing to catch.
#include "engine/backends/sdl/stderr_capture.h"

namespace reef {

StderrCapture::StderrCapture(std::string about) : about_(std::move(about)) {}
StderrCapture::~StderrCapture() = default;

}  // namespace reef
