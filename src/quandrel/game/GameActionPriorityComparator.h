#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace quandrel::game {

class GameActionNode;

// The game loop's run order: game actions by priority, lower first. Used by
// the loop only. As a value it equals nothing (not even itself) and hashes to 0.
class GameActionPriorityComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(GameActionPriorityComparator)
public:
    // Negative, 0 or positive as a's priority is lower than, equal to or
    // higher than b's. A type error when either is not a game action.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    static int32_t compare(const GameActionNode& a, const GameActionNode& b) noexcept;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;
};

}  // namespace quandrel::game
