#pragma once
// What a screen or an overlay tells the dump about itself: its name and its
// own named state (stages, counters, held tools, gates), as JSON fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace reef {

class StateReport {
public:
    StateReport& add(std::string_view key, bool v);
    StateReport& add(std::string_view key, int v);
    StateReport& add(std::string_view key, unsigned v);
    StateReport& add(std::string_view key, double v);
    StateReport& add(std::string_view key, std::string_view v);
    StateReport& add(std::string_view key, const char* v) { return add(key, std::string_view(v ? v : "")); }
    // A named state shows as the number it stands for.
    template <class E>
        requires std::is_enum_v<E>
    StateReport& add(std::string_view key, E v) {
        return add(key, static_cast<int>(static_cast<std::underlying_type_t<E>>(v)));
    }
    // The fields as one JSON object.
    std::string json() const { return "{" + fields_ + "}"; }

private:
    void key(std::string_view k);
    std::string fields_;
};

// Mixed into a node class whose objects the dump lists in its "screen" part.
class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual std::string_view inspectName() const = 0;
    virtual void reportState(StateReport&) const {}
};

}  // namespace reef
