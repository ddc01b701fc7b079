// Builds the party's scenery from its table, row by row.
#include "game/activities/party/dance_party.h"
#include "game/common/layout.h"
#include "game/menus/panel/setting_panel.h"

using namespace reef;
using namespace party;

// Builds the table elements whose row numbers lie in an inclusive range, hangs each under its
// parent and records its handle. Parents are looked up afresh per element, so a face layer must be
// built before the rows inside it.
void DanceParty::buildScenery(int fromRow, int toRow) {
    for (const Element& e : kScenery)
        if (e.row >= fromRow && e.row <= toRow) buildElement(e);
}

std::array<Node*, 3> DanceParty::parents() { return {this, p_.node(Handle::GirlFace), p_.node(Handle::BoyFace)}; }

void DanceParty::buildElement(const Element& e) {
    Ptr<Node> n = e.kind == Kind::Panel ? Ptr<Node>(SettingPanel::create()) : layout::make(e);
    if (!n) return;
    layout::place(e, n.get(), layout::parentOf(e, parents()));
    if (e.handle != Handle::None) p_.byHandle[static_cast<std::size_t>(e.handle)] = n.get();
}
