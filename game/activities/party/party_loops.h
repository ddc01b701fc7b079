#pragma once
// The idle loops of the scenery table as actions.
#include "engine/actions/action.h"
#include "engine/scene/node.h"
#include "game/activities/party/party_tables.h"

namespace party {

// Null when the row has no loop.
reef::Ptr<reef::Action> idleLoop(const IdleLoop& loop, reef::Node* target);

}  // namespace party
