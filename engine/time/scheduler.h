#pragma once
// Per-frame updates and timers. A timer belongs to a node and a key;
// scheduling a key that is pending re-times it from now (never two).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

class Node;

class Scheduler {
public:
    using Fn = std::function<void(float)>;
    static constexpr unsigned kForever = ~0u;

    // First call after `delay` (or one interval when delay < 0), then every
    // interval; `repeat` more calls after the first (kForever: no end).
    void schedule(Node* node, std::string_view key, Fn fn, double interval, unsigned repeat, double delay,
                  double clock);
    void unschedule(Node* node, std::string_view key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, std::string_view key) const;

    void scheduleUpdate(Node* node, double clock);
    void unscheduleUpdate(Node* node);

    void setFrozen(Node* node, bool frozen);

    void runUpdates(double clock, float dt);
    void runTimers(double clock, float dt);

    std::size_t timerCount() const;

private:
    struct Timer {
        Node* node = nullptr;
        std::string key;
        std::shared_ptr<Fn> fn;
        double interval = 0;
        double nextDue = 0;
        double elapsed = 0;
        double lastClock = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        std::uint64_t generation = 0;
        std::uint64_t addedPass = 0;
        bool frozen = false;
        bool dead = false;
    };
    struct Update {
        Node* node = nullptr;
        double lastClock = 0;
        std::uint64_t addedPass = 0;
        bool frozen = false;
        bool dead = false;
    };
    Timer* find(const Node* node, std::string_view key);
    const Timer* find(const Node* node, std::string_view key) const;

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Update> updates_;
    std::uint64_t pass_ = 1;
    bool inTimers_ = false;
    bool inUpdates_ = false;
    bool timerHoles_ = false;
    bool updateHoles_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace reef
