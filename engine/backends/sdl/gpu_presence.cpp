#include "engine/backends/sdl/gpu_presence.h"

#include <cstdlib>
#include <string_view>

#ifdef __linux__
#include <filesystem>
#endif

namespace reef {

bool displayDrawsInSoftware() {
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && std::string_view(soft) != "0" && *soft)
        return true;
#ifdef __linux__
    // Every Linux GPU driver offers a render node; Xvfb and VMs without one
    // have none.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().starts_with("renderD")) return false;
    return true;
#else
    return false;
#endif
}

}  // namespace reef
