// Builds the title screen from its layout sheet and starts the idle loops.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/scene/progress_timer.h"
#include "game/common/file_names.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/common/face_rig.h"
#include "game/menus/moreapps/more_app_btn_common.h"
#include "game/menus/title/main_screen.h"
#include "game/menus/title/title_layout.h"

using namespace reef;
using namespace title;

// Read afresh from p_ for each row, so a row that hangs on a face needs that face's own row built
// before it.
std::array<Node*, 3> MainScreen::parents() { return {this, p_.girlFace, p_.boyFace}; }

// Makes one row's node, hangs it on its parent, files it in p_ and then starts its idle loop. A
// row that yields no node is skipped whole, and its handle stays as it was.
void MainScreen::buildRow(const Row& r) {
    // The switches show their state.
    const char* file = r.handle == Part::Sound ? (music == 1 ? kSoundOn : kSoundOff)
                       : r.handle == Part::Voice ? (effects == 1 ? kVocalOn : kVocalOff)
                                                 : nullptr;
    Ptr<Node> node = layout::make(r, file);
    if (!node) return;
    // The local Ptr lets go when this returns, so from here on the parent keeps the node alive for
    // the plain pointers in p_.
    layout::parentOf(r, parents())->addChild(node.get(), r.z);

    // Handles first: the title's drop starts before its pulse.
    Sprite* sprite = node->kind() == NodeKind::Sprite ? static_cast<Sprite*>(node.get()) : nullptr;
    switch (r.handle) {
        case Part::Busy: p_.busy = sprite; break;
        // The cast is unchecked: the row's handle alone vouches that the node is a Layer. The
        // sprite handles get null when the kind is wrong.
        case Part::GirlFace: p_.girlFace = static_cast<Layer*>(node.get()); break;
        case Part::BoyFace: p_.boyFace = static_cast<Layer*>(node.get()); break;
        case Part::GirlLids: p_.girlLids = sprite; break;
        case Part::BoyLids: p_.boyLids = sprite; break;
        case Part::Play: p_.play = sprite; break;
        case Part::Radio: p_.radio = sprite; break;
        case Part::Title: p_.title = sprite; dropTitle(); break;
        case Part::RadioParticle:
            p_.radioParticle = static_cast<ParticleSystem*>(node.get());
            // Has to agree with the particles on show, since onRadio flips this flag and sets
            // their visibility from the result.
            s_.radioOn = true;
            break;
        case Part::Sound: p_.sound = sprite; break;
        case Part::Voice: p_.voice = sprite; break;
        case Part::None: break;
    }
    layout::startIdle(r.idle, node.get());
}

// The ease carries the title a little past its landing point and back. The voice waits for the
// landing, and titleVoice looks up p_.busy only then, so the Busy row may come after the Title
// row.
void MainScreen::dropTitle() {
    p_.title->runAction(Sequence::create({EaseBackOut(MoveTo::create(kTitleDrop, Vec2(kTitleLandingX, kTitleLandingY))),
                                        CallFunc::create([this] { titleVoice(); })}));
}

void MainScreen::buildPrivacyAndMoreApps() {
    const Size win = Director::getInstance()->getWinSize();
    p_.privacy = createLabelSystem(this, kPrivacyText, kPrivacyFont, kPrivacyX, win.height - kPrivacyFromTop,
                                 kPrivacySize, Color3B::black(), kPrivacyTag);
    // Anchored by its top left corner, so kPrivacyFromTop measures down to the label's upper edge
    // whatever the text's height.
    p_.privacy->setAnchorPoint({0.0f, 1.0f});
    p_.privacy->enableBold(true);
    p_.privacy->setTextColor({0, 0, 0, 255});
    reorderChild(p_.privacy, kPrivacyZ);

    Ptr<MoreAppBTNCommon> more = MoreAppBTNCommon::create();
    // Without the button the title still stands, with the privacy label already in place.
    if (!more) return;
    addChild(more.get(), kMoreAppsZ);
    p_.moreApps = more.get();
    if (Sprite* button = more->button()) button->setPosition(designPoint(kMoreAppsX, kMoreAppsY));
}
