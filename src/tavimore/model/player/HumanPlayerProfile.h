#pragma once

#include <string>

#include "tavimore/model/player/PlayerProfile.h"

namespace tavimore::model::player {

// A human at this device: avatar Beginner, type Human.
class HumanPlayerProfile : public PlayerProfile {
    ORVIK_CLASS(HumanPlayerProfile)
public:
    explicit HumanPlayerProfile(std::string name = "");

    // The base's test and another HumanPlayerProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::player
