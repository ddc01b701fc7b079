// A build without a Java host (Windows): every host call is looked up,
// traced as not found and does nothing, as on a desktop without a host.
#include "game/bridge/host.h"
#include "game/bridge/java_host.h"

#include "engine/platform/log.h"

namespace bridge {
namespace {

class NoHost final : public Host {
public:
    bool call(const HostCall& c, void (*looked)(const HostCall&, bool)) override {
        looked(c, false);
        return false;
    }
    bool attached() const override { return false; }
};

}  // namespace

Host& host() {
    static NoHost none;
    return none;
}

}  // namespace bridge

bool startJavaHost(const std::string&, const std::vector<std::string>&) {
    reef::log::printf("host", "no Java host: this build has none");
    return false;
}
