#include "tavimore/model/board/HexDirection.h"

#include <cmath>

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board {

namespace {
constexpr double kTwoPi = 6.283185307179586;

const orvik::enum_::EnumTable<HexDirection>& table() {
    static const orvik::enum_::EnumTable<HexDirection> t{
        {"Forward", std::make_shared<HexDirection>(0.0, 0, -1)},
        {"ForwardRight", std::make_shared<HexDirection>(1.0471975511965976, 1, -1)},
        {"BackwardRight", std::make_shared<HexDirection>(2.0943951023931953, 1, 0)},
        {"Backward", std::make_shared<HexDirection>(3.141592653589793, 0, 1)},
        {"BackwardLeft", std::make_shared<HexDirection>(4.1887902047863905, -1, 1)},
        {"ForwardLeft", std::make_shared<HexDirection>(5.235987755982989, -1, 0)},
    };
    return t;
}

const std::shared_ptr<HexDirection>& at(int32_t index) {
    return table().all()[static_cast<size_t>(((index % 6) + 6) % 6)];
}
}  // namespace

ORVIK_DEFINE_CLASS(HexDirection, "com.veltrane.model.board::HexDirection", orvik::enum_::Enum,
                   .tag("Order", {"Forward", "ForwardRight", "BackwardRight", "Backward", "BackwardLeft", "ForwardLeft"})
                       .staticInit([] { table(); }))

const std::shared_ptr<HexDirection>& HexDirection::Forward() { return at(0); }
const std::shared_ptr<HexDirection>& HexDirection::ForwardRight() { return at(1); }
const std::shared_ptr<HexDirection>& HexDirection::BackwardRight() { return at(2); }
const std::shared_ptr<HexDirection>& HexDirection::Backward() { return at(3); }
const std::shared_ptr<HexDirection>& HexDirection::BackwardLeft() { return at(4); }
const std::shared_ptr<HexDirection>& HexDirection::ForwardLeft() { return at(5); }

const std::vector<std::shared_ptr<HexDirection>>& HexDirection::allHexDirection() { return table().all(); }

const std::shared_ptr<HexDirection>& HexDirection::rotate(const HexDirection& d) const {
    return at((index() + d.index()) % 6);
}

const std::shared_ptr<HexDirection>& HexDirection::unrotate(const HexDirection& d) const {
    return at((index() - d.index() + 6) % 6);
}

const std::shared_ptr<HexDirection>& HexDirection::next() const { return at((index() + 1) % 6); }
const std::shared_ptr<HexDirection>& HexDirection::previous() const { return at((index() + 5) % 6); }
const std::shared_ptr<HexDirection>& HexDirection::invert() const { return rotate(*Backward()); }

std::shared_ptr<HexDirection> HexDirection::getDirectionForAngle(double angle, bool closest) {
    double a = std::fmod(std::fmod(angle, kTwoPi) + kTwoPi, kTwoPi);
    const auto& all = table().all();
    if (!closest) {
        for (const auto& d : all) {
            if (std::fabs(d->angle - a) < 0.001) return d;
        }
        return nullptr;
    }
    std::shared_ptr<HexDirection> best = all[0];
    double bestDistance = std::min(a, kTwoPi - a);
    for (size_t i = 1; i < all.size(); ++i) {
        double dist = std::fabs(all[i]->angle - a);
        if (dist < bestDistance) {
            best = all[i];
            bestDistance = dist;
        }
    }
    return best;
}

}  // namespace tavimore::model::board
