#pragma once
// The host may call back from any of its threads, but the game's globals
// and the director belong to the engine's main thread. Callbacks run at
// once on that thread and are queued for the start of the next frame from
// any other.
#include <functional>

// Records the calling thread as the engine's main thread (call it once at
// start-up, on that thread). Until then every callback is queued.
void bridgeSetMainThread();

namespace bridge {

bool onMainThread();
void runOnGameThread(std::function<void()> fn);

}  // namespace bridge
