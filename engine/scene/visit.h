#pragma once
// Walks a tree in draw order: global-z passes, and inside a pass the tree
// order (negative local z before the parent, then the parent, then the
// rest). Hidden subtrees are skipped for drawing, kept for hit order.
#include <vector>

#include "engine/core/math.h"

namespace reef {

class Node;

struct DrawItem {
    Node* node;
    Affine world;
    float globalZ;
};

void buildDrawList(Node* root, bool skipHidden, std::vector<DrawItem>& out);
void buildDrawList(Node* root, const Affine& parentWorld, bool skipHidden, std::vector<DrawItem>& out);

template <class F>
void forEachInDrawOrder(Node* root, bool skipHidden, F&& fn) {
    std::vector<DrawItem> items;
    buildDrawList(root, skipHidden, items);
    for (auto& it : items) fn(it.node, it.world);
}

}  // namespace reef
