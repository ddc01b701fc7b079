#pragma once
// One call that puts every engine singleton back to a fresh start, for tests
// and benchmarks: the director (scene, timers, view), the log, the trace and
// its clock, the random source, file search, settings and the audio state.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"

namespace reef {

struct FreshEngine {
    std::vector<std::string> searchPaths{};
    std::string writablePath{};  // empty leaves it as it is
    std::string settingsFile{};  // empty keeps the settings in memory only
    std::uint64_t seed = 1;
    bool echoLog = false;
    log::Observer logObserver{}; // empty: none
    trace::Sink traceSink{};    // empty: the trace goes nowhere
    std::string viewName{};     // a view of this name and frame size
    Size frame{1024, 768};
    bool designArea = false;    // fix the 1024 x 768 design area (exact fit) now
};

void resetEngine(const FreshEngine& fresh);
// No scene, no view, and the log and trace let go of the test's sinks.
void shutDownEngine();

}  // namespace reef
