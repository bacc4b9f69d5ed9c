#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::player {

// The playing character of a computer seat; the menus label them peaceful, standard and strong.
class AICharacter : public orvik::enum_::Enum {
    ORVIK_CLASS(AICharacter)
public:
    AICharacter() = default;
    static const std::shared_ptr<AICharacter>& Beginner();
    static const std::shared_ptr<AICharacter>& Medium();
    static const std::shared_ptr<AICharacter>& Hard();
    // All constants in order.
    static const std::vector<std::shared_ptr<AICharacter>>& all();
};

using AICharacterPtr = std::shared_ptr<AICharacter>;

}  // namespace tavimore::model::player
