#pragma once
// Steps every running action once a frame: nodes in the order they got
// their first action, each node's actions in the order they were started.
#include <cstdint>
#include <vector>

namespace reef {

class Node;
class Action;
struct RunningAction;

class ActionRunner {
public:
    // Starts an action on a running node now (start values captured).
    void begin(Node* node, RunningAction& entry, double clock);
    void track(Node* node);
    void untrack(Node* node);
    void step(double clock);
    bool inPass() const { return inPass_; }
    std::uint64_t pass() const { return pass_; }
    std::size_t trackedNodes() const;

private:
    void compact();
    std::vector<Node*> nodes_;
    std::uint64_t pass_ = 1;
    bool inPass_ = false;
    bool holes_ = false;
};

}  // namespace reef
