#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::player {
class PlayerColor;
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic {

// The look-ups the rules make on the model they are given, each failing
// with a type error where a rule would otherwise follow a null: the rules
// check no choice, but a missing object never becomes undefined behaviour.
class RuleChecks {
public:
    RuleChecks() = delete;

    // The object itself; for null the runtime's null reference error.
    template <class T>
    static T& present(const std::shared_ptr<T>& object) {
        if (!object) throwNullReference();
        return *object;
    }
    template <class T>
    static T& present(T* object) {
        if (!object) throwNullReference();
        return *object;
    }

    // The player model of a seat's colour; "no player of colour <Colour> in
    // the game model" for the ancients, a colour without a seat or null.
    static std::shared_ptr<model::player::PlayerModel> player(
        const std::shared_ptr<model::player::PlayerColor>& color, const model::GameModelNode& gameModel);
    // The hex of a hex index; "no hex model at hex index <i>" off the board.
    static std::shared_ptr<model::board::HexModel> hex(int32_t hexIndex, const model::GameModelNode& gameModel);
    // Whether the seat of that colour has researched the technology.
    static bool hasTechnology(const std::shared_ptr<model::player::PlayerColor>& color, std::string_view name,
                              const model::GameModelNode& gameModel);

    [[noreturn]] static void throwNullReference();
};

}  // namespace tavimore::logic
