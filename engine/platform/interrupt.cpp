/*
 * Keeps one replaceable check; while it is null, the answer is false.
 */
#include "engine/platform/interrupt.h"

namespace reef {

namespace {
bool (*g_check)() = nullptr;
}

void setInterruptCheck(bool (*check)()) { g_check = check; }
bool interruptRequested() { return g_check && g_check(); }

}  // namespace reef
