// Builds the party's scenery from its table, row by row.
#include "game/activities/party/dance_party.h"
#include "game/common/layout.h"
#include "game/menus/panel/setting_panel.h"

using namespace reef;
using namespace party;

// Turns the table rows within an inclusive range into nodes, places each under the screen or a
// face layer and records those with a handle. Entries sharing a number, like the three clouds of
// row 6, are built together.
void DanceParty::buildScenery(int fromRow, int toRow) {
    for (const Element& e : kScenery)
        if (e.row >= fromRow && e.row <= toRow) buildElement(e);
}

void DanceParty::buildElement(const Element& e) {
    Ptr<Node> n = e.kind == Kind::Panel ? Ptr<Node>(SettingPanel::create()) : layout::make(e);
    if (!n) return;
    Node* parent = this;
    // The face layers, rows 16 and 30, must be built before their parts; a part whose layer is
    // missing is left out.
    if (e.parent == In::GirlFace) parent = p_.node(Handle::GirlFace);
    if (e.parent == In::BoyFace) parent = p_.node(Handle::BoyFace);
    if (!parent) return;
    layout::place(e, n.get(), parent);
    if (e.handle != Handle::None) p_.byHandle[static_cast<std::size_t>(e.handle)] = n.get();
}
