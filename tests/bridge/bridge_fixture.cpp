/*
 * Puts the director, globals, store, host record and trace clock into a known state before a test,
 * then gathers log and trace lines until the test ends.
 */
#include "tests/bridge/bridge_fixture.h"

#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/user_defaults.h"
#include "game/frame/globals.h"
#include "tests/bridge/host_support.h"

namespace bridge_test {

void BridgeFixture::SetUp() {
    reef::Director::reset();
    resetGlobals();
    reef::UserDefaults::get().open("");
    drainHost();
    reef::trace::setTime(0);
    // Installed after the resets and the drain, so that whatever those log or trace stays out of
    // the collected lines.
    reef::log::setObserver([this](std::string_view tag, std::string_view text) {
        logs.emplace_back(std::string(tag), std::string(text));
    });
    reef::trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
}

void BridgeFixture::TearDown() {
    // Both callbacks capture this and must be gone before the fixture is destroyed.
    reef::log::setObserver(nullptr);
    reef::trace::setSink(nullptr);
    reef::Director::reset();
}

std::vector<std::string> BridgeFixture::hostTraces() const {
    std::vector<std::string> out;
    for (const std::string& line : traces) {
        if (line.find("\"ev\":\"host\"") != std::string::npos) out.push_back(line);
    }
    return out;
}

}  // namespace bridge_test
