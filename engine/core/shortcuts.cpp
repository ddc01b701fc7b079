/*
 * Turns the REEF_DISABLE list into a bit set once per run and answers from that cached set
 * afterwards. Any unknown name voids the whole list, so a typing slip leaves every shortcut on.
 */
#include "engine/core/shortcuts.h"

#include <array>
#include <cstdlib>

#include "engine/platform/log.h"

namespace reef {

namespace {
// Indexed by the enum's value, so the order must match Shortcut. A missing entry still compiles
// and becomes an empty name, which parseShortcuts cannot match.
constexpr std::array<std::string_view, std::size_t(Shortcut::Count)> kNames = {
    "steady-plans", "damage", "occlusion", "opaque-cores", "turned-loop", "scaled-copies", "kept-places",
    "stacked-blends", "images-ahead", "uniform-fills",
    "paint-bands"};

ShortcutSet fromEnvironment() {
    const char* value = std::getenv("REEF_DISABLE");
    if (!value) return kAllShortcuts;
    std::string bad;
    const std::optional<ShortcutSet> off = parseShortcuts(value, &bad);
    if (!off) {
        log::printf("engine", "REEF_DISABLE: unknown shortcut \"%s\"; none is turned off", bad.c_str());
        return kAllShortcuts;
    }
    // "damage,occlusion" gives bits 2 + 4 = 6, so 2047 & ~6 leaves 2041.
    return kAllShortcuts & ~*off;
}
}  // namespace

std::string_view shortcutName(Shortcut s) {
    return std::size_t(s) < kNames.size() ? kNames[std::size_t(s)] : std::string_view("?");
}

std::optional<ShortcutSet> parseShortcuts(std::string_view list, std::string* bad) {
    ShortcutSet set = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        // Without the npos case, comma + 1 would wrap to 0 and the loop would never end.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name.empty()) continue;
        if (name == "all") {
            // Parsing goes on after "all", so a later unknown name still fails the list.
            set = kAllShortcuts;
            continue;
        }
        std::size_t i = 0;
        while (i < kNames.size() && kNames[i] != name) ++i;
        if (i == kNames.size()) {
            if (bad) *bad = std::string(name);
            return std::nullopt;
        }
        set |= bitOf(Shortcut(i));
    }
    return set;
}

ShortcutSet enabledShortcuts() {
    static const ShortcutSet enabled = fromEnvironment();
    return enabled;
}

}  // namespace reef
