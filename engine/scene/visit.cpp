/*
 * Flattens a node tree into a list of draw items with world transforms. walk fills it in tree
 * order, then buildDrawList sorts by global z if needed.
 */
#include "engine/scene/visit.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace reef {

namespace {
void walk(Node* n, const Affine& parentWorld, bool skipHidden, std::vector<DrawItem>& out, bool& anyGlobalZ) {
    if (skipHidden && !n->isVisible()) return;
    const Affine world = parentWorld * n->nodeToParentTransform();
    const auto& kids = n->getChildren();
    std::size_t i = 0;
    // Relies on children being sorted by local z: the loop stops at the first one that is not
    // negative.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) walk(kids[i].get(), world, skipHidden, out, anyGlobalZ);
    if (n->getGlobalZOrder() != 0) anyGlobalZ = true;
    out.push_back({n, world, n->getGlobalZOrder()});
    for (; i < kids.size(); ++i) walk(kids[i].get(), world, skipHidden, out, anyGlobalZ);
}
}  // namespace

void buildDrawList(Node* root, const Affine& parentWorld, bool skipHidden, std::vector<DrawItem>& out) {
    out.clear();
    if (!root) return;
    bool anyGlobalZ = false;
    walk(root, parentWorld, skipHidden, out, anyGlobalZ);
    // The sort must be stable to keep tree order among equal global z; with all at zero it would
    // change nothing.
    if (anyGlobalZ)
        std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) { return a.globalZ < b.globalZ; });
}

void buildDrawList(Node* root, bool skipHidden, std::vector<DrawItem>& out) {
    Affine parent;
    // Each ancestor goes on the left, so the topmost transform is applied last. Their visibility
    // is not checked.
    if (root)
        for (Node* p = root->getParent(); p; p = p->getParent()) parent = p->nodeToParentTransform() * parent;
    buildDrawList(root, parent, skipHidden, out);
}

}  // namespace reef
