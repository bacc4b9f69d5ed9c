#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassInfo.h"
#include "runtime/Object.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::player {
class PlayerColor;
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
        const std::shared_ptr<model::player::PlayerColor>& color, const model::GameModelNode& gameModel);

    [[noreturn]] static void throwNullReference();

    // The object as an A when its registered class is A or derives from it,
    // else null (null for null): what a dynamic_cast answers, by the class
    // chain, for the tests every die makes. Only for classes derived once,
    // non-virtually, that declare their class with its true base.
    template <class A>
    static const A* registeredAs(const runtime::Object* object) noexcept {
        if (!object) return nullptr;
        static const runtime::ClassInfo& wanted = A::staticClass();
        for (const runtime::ClassInfo* c = &object->getClass(); c; c = c->superclass()) {
            if (c == &wanted) return static_cast<const A*>(object);
        }
        return nullptr;
    }
};

}  // namespace tavimore::logic
