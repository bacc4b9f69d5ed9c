/*
 * Registers the human profile class, whose constructor fixes avatar and type.
 */
#include "tavimore/model/player/HumanPlayerProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_CLASS(HumanPlayerProfile, "com.veltrane.model.player::HumanPlayerProfile", PlayerProfile)

HumanPlayerProfile::HumanPlayerProfile(std::string name) : PlayerProfile(std::move(name), PlayerAvatar::Beginner(), PlayerType::Human()) {}

bool HumanPlayerProfile::equals(const runtime::Value& other) const {
    // The base test decides first; a profile of another class then fails on the null cast.
    return PlayerProfile::equals(other) && other.as<HumanPlayerProfile>() != nullptr;
}

}  // namespace tavimore::model::player
