#pragma once

#include <memory>
#include <string>

#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/player/PlayerType.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::player {

// Who plays a seat: its display name, its picture and its kind. Set once at
// construction; only a stream reader changes it afterwards.
//
// Stored form: "playerAvatar" (PlayerAvatar or null), "name" (string),
// "playerType" (PlayerType or null).
class PlayerProfile : public runtime::Object,
                      public orvik::object::Equalable,
                      public orvik::object::Serializable {
    ORVIK_CLASS(PlayerProfile)
public:
    explicit PlayerProfile(std::string name = "", PlayerAvatarPtr playerAvatar = nullptr,
                           PlayerTypePtr playerType = nullptr)
        : _name(std::move(name)), _playerAvatar(std::move(playerAvatar)), _playerType(std::move(playerType)) {}

    const std::string& name() const noexcept { return _name; }
    const PlayerAvatarPtr& playerAvatar() const noexcept { return _playerAvatar; }
    const PlayerTypePtr& playerType() const noexcept { return _playerType; }

    // "[object HumanPlayerProfile] <name = Ann, playerAvatar = Beginner, playerType = Human>";
    // an absent avatar or type reads "null".
    std::string toString() const override;
    // Another profile of any class with the same name, avatar and type.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<PlayerProfile>& fields();


private:
    std::string _name;
    PlayerAvatarPtr _playerAvatar;
    PlayerTypePtr _playerType;
};

using PlayerProfilePtr = std::shared_ptr<PlayerProfile>;

}  // namespace tavimore::model::player
