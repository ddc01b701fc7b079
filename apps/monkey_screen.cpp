/*
 * Reads the Director's running scene into a plain snapshot of its name and visible sprites, and
 * answers questions about it by image name. now() builds the snapshot from the scene's draw list,
 * and find() and opacityOf() search the copy, so they do not follow later changes in the scene.
 */
#include "apps/monkey_screen.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/visit.h"
#include "game/frame/screen_table.h"

using namespace reef;

ScreenLook ScreenLook::now() {
    ScreenLook look;
    Scene* s = Director::getInstance()->getRunningScene();
    // Without a scene both the name and the sprite list stay empty.
    if (!s) return look;
    look.scene = s->getName();
    std::vector<DrawItem> items;
    buildDrawList(s, true, items);
    for (const DrawItem& it : items) {
        if (it.node->kind() != NodeKind::Sprite || it.node->getOpacity() == 0) continue;
        const auto* sprite = static_cast<const Sprite*>(it.node);
        const Size sz = sprite->getContentSize();
        // Half the content size is the centre in the sprite's own space; the world transform
        // carries it to where it is shown.
        look.sprites.push_back({sprite->getImageFile(), it.world.apply({sz.width / 2, sz.height / 2}),
                                sprite->getOpacity()});
    }
    return look;
}

std::vector<Vec2> ScreenLook::find(std::string_view image) const {
    std::vector<Vec2> out;
    for (const Shown& s : sprites)
        if (s.image == image) out.push_back(s.centre);
    std::sort(out.begin(), out.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    return out;
}

std::optional<std::uint8_t> ScreenLook::opacityOf(std::string_view image) const {
    // With several matches the first in draw order answers; nullopt means the image is not among
    // the visible sprites.
    for (const Shown& s : sprites)
        if (s.image == image) return s.opacity;
    return std::nullopt;
}

int activityIndex(std::string_view scene) {
    ScreenId id{};
    return screenByName(scene, id) ? activityIndex(id) : -1;
}
