#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace orvik::geom::shapes::enum_ {

// How an outline's crossings decide what lies inside it. Compared by identity.
class WindingRule : public orvik::enum_::Enum {
    ORVIK_CLASS(WindingRule)
public:
    WindingRule() = default;
    static const std::shared_ptr<WindingRule>& EvenOdd();
    static const std::shared_ptr<WindingRule>& NonZero();
    // All constants in order.
    static const std::vector<std::shared_ptr<WindingRule>>& all();
};

using WindingRulePtr = std::shared_ptr<WindingRule>;

}  // namespace orvik::geom::shapes::enum_
