#pragma once

#include <string>

#include "com/veltrane/model/player/PlayerProfile.h"

namespace com::veltrane::model::player {

// A human on another device: no avatar, type Network.
class RemotePlayerProfile : public PlayerProfile {
    ORVIK_CLASS(RemotePlayerProfile)
public:
    explicit RemotePlayerProfile(std::string name = "");

    // The base's test and another RemotePlayerProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace com::veltrane::model::player
