/*
 * Defines the six directions and does turns as arithmetic modulo 6 on their indexes, so a
 * direction also acts as a number of 60-degree steps. Angles are mapped back to directions by
 * comparison with each constant's angle.
 */
#include "tavimore/model/board/HexDirection.h"

#include <cmath>

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board {

// The order must stay clockwise in steps of 60 degrees, or the index arithmetic breaks.
ORVIK_DEFINE_ENUM(HexDirection, "com.veltrane.model.board::HexDirection",
                  (Forward, 0.0, 0, -1), (ForwardRight, 1.0471975511965976, 1, -1),
                  (BackwardRight, 2.0943951023931953, 1, 0), (Backward, 3.141592653589793, 0, 1),
                  (BackwardLeft, 4.1887902047863905, -1, 1), (ForwardLeft, 5.235987755982989, -1, 0))

namespace {
constexpr double kTwoPi = 6.283185307179586;

const std::shared_ptr<HexDirection>& at(int32_t index) {
    // C++ % keeps the sign, so 6 is added: -1 gives 5.
    return table().all()[static_cast<size_t>(((index % 6) + 6) % 6)];
}
}  // namespace

const std::shared_ptr<HexDirection>& HexDirection::rotate(const HexDirection& d) const {
    return at((index() + d.index()) % 6);
}

const std::shared_ptr<HexDirection>& HexDirection::unrotate(const HexDirection& d) const {
    // ForwardRight (1) unrotated by BackwardLeft (4) is 1 - 4 + 6 = 3, Backward.
    return at((index() - d.index() + 6) % 6);
}

const std::shared_ptr<HexDirection>& HexDirection::next() const { return at((index() + 1) % 6); }
const std::shared_ptr<HexDirection>& HexDirection::previous() const { return at((index() + 5) % 6); }
const std::shared_ptr<HexDirection>& HexDirection::invert() const { return rotate(*Backward()); }

std::shared_ptr<HexDirection> HexDirection::getDirectionForAngle(double angle, bool closest) {
    // Brings negative angles into one positive turn.
    double a = std::fmod(std::fmod(angle, kTwoPi) + kTwoPi, kTwoPi);
    const auto& all = table().all();
    if (!closest) {
        for (const auto& d : all) {
            if (std::fabs(d->angle - a) < 0.001) return d;
        }
        return nullptr;
    }
    std::shared_ptr<HexDirection> best = all[0];
    // Forward lies at both 0 and a full turn: for 6.0 the distance is 0.283, beating ForwardLeft's
    // 0.764.
    double bestDistance = std::min(a, kTwoPi - a);
    for (size_t i = 1; i < all.size(); ++i) {
        double dist = std::fabs(all[i]->angle - a);
        // On a tie the earlier direction stays.
        if (dist < bestDistance) {
            best = all[i];
            bestDistance = dist;
        }
    }
    return best;
}

}  // namespace tavimore::model::board
