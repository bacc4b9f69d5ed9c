#pragma once

#include <memory>
#include <string>

#include "orvik/record/Record.h"
#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/player/PlayerType.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::player {

// Who plays a seat: its display name, its picture and its kind. Set once at
// construction; only a stream reader changes it afterwards.
//
// Stored form: "playerAvatar" (PlayerAvatar or null), "name" (string),
// "playerType" (PlayerType or null).
class PlayerProfile : public orvik::record::Record<PlayerProfile,
                                                   runtime::Object,
                                                   orvik::object::Equalable,
                                                   orvik::object::Serializable> {
    ORVIK_CLASS(PlayerProfile)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: another profile of any class with the same name, avatar and type.
    static const orvik::record::FieldTable<PlayerProfile>& fields();

    explicit PlayerProfile(std::string name = "", PlayerAvatarPtr playerAvatar = nullptr,
                           PlayerTypePtr playerType = nullptr)
        : _name(std::move(name)), _playerAvatar(std::move(playerAvatar)), _playerType(std::move(playerType)) {}

    const std::string& name() const noexcept { return _name; }
    const PlayerAvatarPtr& playerAvatar() const noexcept { return _playerAvatar; }
    const PlayerTypePtr& playerType() const noexcept { return _playerType; }

    // "[object HumanPlayerProfile] <name = Ann, playerAvatar = Beginner, playerType = Human>";
    // an absent avatar or type reads "null".
    std::string toString() const override;

private:
    std::string _name;
    PlayerAvatarPtr _playerAvatar;
    PlayerTypePtr _playerType;
};

using PlayerProfilePtr = std::shared_ptr<PlayerProfile>;

}  // namespace tavimore::model::player
