#pragma once
// Every bridge test starts from a fresh director, start values in the
// globals, an empty store and a drained host, and sees the log and the
// trace lines its case produced.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bridge_test {

using LogLine = std::pair<std::string, std::string>;  // tag, text

class BridgeFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Trace lines of "host" events only.
    std::vector<std::string> hostTraces() const;

    std::vector<LogLine> logs;
    std::vector<std::string> traces;
};

}  // namespace bridge_test
