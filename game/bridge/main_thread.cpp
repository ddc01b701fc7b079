/*
 * Decides whether a host callback runs now or is queued, by comparing the calling thread with the
 * recorded main thread. The id is atomic because other threads read it.
 */
#include "game/bridge/main_thread.h"

#include <atomic>
#include <thread>
#include <utility>

#include "engine/director/director.h"

namespace {
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void bridgeSetMainThread() { g_mainThread.store(std::this_thread::get_id()); }

namespace bridge {

bool onMainThread() {
    const std::thread::id main = g_mainThread.load();
    // A default id stands for no thread, so before the main thread is recorded this is false
    // everywhere.
    return main != std::thread::id{} && main == std::this_thread::get_id();
}

void runOnGameThread(std::function<void()> fn) {
    if (onMainThread()) {
        fn();
    } else {
        reef::Director::getInstance()->runOnMainThread(std::move(fn));
    }
}

}  // namespace bridge
