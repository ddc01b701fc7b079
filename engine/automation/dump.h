#pragma once
// The "dump" trace event: the running scene and every node under it,
// depth first in draw order.
#include <string>

namespace reef {

class Node;
class Scene;
// JSON list of the nodes (the "nodes" value of the dump event).
std::string dumpNodesJson(Node* scene);
// The screen, its overlays and the touch switches (the "screen" value).
std::string dumpScreenJson(Scene* scene);
void traceDump();

}  // namespace reef
