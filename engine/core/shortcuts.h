#pragma once
// The engine's shortcuts: fast paths that each sit beside a plain path doing
// the same work the long way. REEF_DISABLE=name,name (or "all") turns them
// off for a run; it is read once, on the first question.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

enum class Shortcut : std::uint8_t {
    SteadyPlans,   // "steady-plans": endless loops seek their running leaves straight
    Damage,        // "damage": a painting repaints only the boxes that changed
    Occlusion,     // "occlusion": a box is painted from its topmost opaque picture down
    OpaqueCores,   // "opaque-cores": the opaque middle of a blended image is copied
    TurnedLoop,    // "turned-loop": turned pictures and particles through our own loop
    ScaledCopies,  // "scaled-copies": upright stretched images copied once, then blitted
    KeptPlaces,    // "kept-places": a picture that barely moved is painted where it was
    StackedBlends, // "stacked-blends": one translucent picture stacked in one place blended once
    ImagesAhead,   // "images-ahead": a window's images decoded on a worker before they are drawn
    UniformFills,  // "uniform-fills": a picture of one colour painted as that colour, however stretched
    PaintBands,    // "paint-bands": a large painting split in bands of rows painted on a few threads at once
    Count
};

// A set of shortcuts, one bit each.
using ShortcutSet = std::uint32_t;
constexpr ShortcutSet kAllShortcuts = (ShortcutSet(1) << unsigned(Shortcut::Count)) - 1;
constexpr ShortcutSet bitOf(Shortcut s) { return ShortcutSet(1) << unsigned(s); }

// The name REEF_DISABLE uses for s.
std::string_view shortcutName(Shortcut s);
// The set a REEF_DISABLE value names; nullopt (and `bad` set to the first
// unknown name) when a name is unknown. Empty names are ignored.
std::optional<ShortcutSet> parseShortcuts(std::string_view list, std::string* bad = nullptr);

// The shortcuts this run has on: all but those REEF_DISABLE names (an
// unknown name is logged once and disables nothing).
ShortcutSet enabledShortcuts();
inline bool shortcutOn(Shortcut s) { return (enabledShortcuts() & bitOf(s)) != 0; }

}  // namespace reef
