// The boxes a painting repaints: what differs from the last painting.
#include "engine/backends/software/pixman_pic.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/software/pixman_boxes.h"

namespace reef {

void PixmanRenderer::addDamage(int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    Box b{x0, y0, x1, y1};
    // Boxes become one where that paints little more than both; the rest
    // stay apart (where they overlap, both paint the same pixels).
    constexpr long long kSmall = 64 * 64;
    for (std::size_t i = 0; i < damage_.size();) {
        const Box& o = damage_[i];
        if (waste(b, o) <= std::max(kSmall, std::max(area(b), area(o)) / 4)) {
            b = around(b, o);
            damage_.erase(damage_.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    damage_.push_back(b);
    // Past a handful, the two that waste least become one.
    constexpr std::size_t kMaxBoxes = 16;
    while (damage_.size() > kMaxBoxes) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < damage_.size(); ++i)
            for (std::size_t j = i + 1; j < damage_.size(); ++j)
                if (const long long w = waste(damage_[i], damage_[j]); best < 0 || w < best) best = w, bi = i, bj = j;
        damage_[bi] = around(damage_[bi], damage_[bj]);
        damage_.erase(damage_.begin() + std::ptrdiff_t(bj));
    }
}

}  // namespace reef
