#pragma once
// A node's running actions, for the engine's own units (the runner, the
// node, the dump): the list's and the actions' headers stay out of the
// headers every screen includes.
#include "engine/actions/action_list.h"
#include "engine/scene/node.h"

namespace reef {

inline ActionList& Node::actionsInternal() { return actions_.get(); }
inline const ActionList& Node::actionsInternal() const { return actions_.get(); }

}  // namespace reef
