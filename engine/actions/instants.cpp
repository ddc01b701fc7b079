#include "engine/actions/instants.h"

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace reef {

void CallFunc::execute() {
    if (!fn_) return;
    // Keep the closure alive even if the call stops this very action.
    auto keep = fn_;
    (*keep)();
}

void Place::execute() { target_->setPosition(p_); }
void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
void FlipX::execute() {
    if (target_->kind() == NodeKind::Sprite) static_cast<Sprite*>(target_)->setFlippedX(flip_);
}
void RemoveSelf::execute() { target_->removeFromParent(); }

}  // namespace reef
