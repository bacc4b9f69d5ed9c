#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::board {

// The ring class of a hex cell: which sector stack its tile is drawn from.
class HexModelType : public orvik::enum_::Enum {
    ORVIK_CLASS(HexModelType)
public:
    HexModelType() = default;
    static const std::shared_ptr<HexModelType>& Inner();
    static const std::shared_ptr<HexModelType>& Middle();
    static const std::shared_ptr<HexModelType>& Outer();
    // All constants in order.
    static const std::vector<std::shared_ptr<HexModelType>>& all();
};

}  // namespace tavimore::model::board
