#pragma once

#include <string>

#include "tavimore/model/player/PlayerProfile.h"

namespace tavimore::model::player {

// A human on another device: no avatar, type Network.
class RemotePlayerProfile : public PlayerProfile {
    ORVIK_CLASS(RemotePlayerProfile)
public:
    explicit RemotePlayerProfile(std::string name = "");

    // The base's test and another RemotePlayerProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::player
