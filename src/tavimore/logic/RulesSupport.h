#pragma once

#include <cstdint>
#include <memory>

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic {

// What the rules and the states share to stay clear of nulls: where the
// original would follow a null (a missing model, a colour without a player
// model), they raise a typed error instead.
class RulesSupport {
public:
    RulesSupport() = delete;

    // The object itself; the runtime's null-reference type error ("Error
    // #1009: ...") for null.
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

    // The player model of the colour; the type error "no player of colour
    // <Colour> in the game model" for a colour without one (null included).
    static std::shared_ptr<model::player::PlayerModel> playerModelFor(
        const std::shared_ptr<model::PlayerColor>& color, const model::GameModelNode& gameModel);

    [[noreturn]] static void throwNullReference();
};

}  // namespace tavimore::logic
