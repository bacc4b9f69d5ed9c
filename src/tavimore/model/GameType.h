#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model {

// The game variant that the factories of rule data are asked for.
class GameType : public orvik::enum_::Enum {
    ORVIK_CLASS(GameType)
public:
    GameType() = default;
    static const std::shared_ptr<GameType>& Standard();
    static const std::shared_ptr<GameType>& Supernova();
    // All constants in order.
    static const std::vector<std::shared_ptr<GameType>>& all();
};

}  // namespace tavimore::model
