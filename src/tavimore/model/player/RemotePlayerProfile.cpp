/*
 * Fixes the avatar to null and the type to Network, and narrows equality to this class.
 */
#include "tavimore/model/player/RemotePlayerProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_CLASS(RemotePlayerProfile, "com.veltrane.model.player::RemotePlayerProfile", PlayerProfile)

RemotePlayerProfile::RemotePlayerProfile(std::string name) : PlayerProfile(std::move(name), nullptr, PlayerType::Network()) {}

bool RemotePlayerProfile::equals(const runtime::Value& other) const {
    // A plain PlayerProfile with the same three values passes the first test but fails the second.
    return PlayerProfile::equals(other) && other.as<RemotePlayerProfile>() != nullptr;
}

}  // namespace tavimore::model::player
