#pragma once
// The "dump" trace event: the running scene and every node under it,
// depth first in draw order.
#include <string>

namespace reef {

class Node;
// JSON list of the nodes (the "nodes" value of the dump event).
std::string dumpNodesJson(Node* scene);
void traceDump();

}  // namespace reef
