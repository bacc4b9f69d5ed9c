#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model {
class GameModelNode;
}

namespace tavimore::logic::comparator {

// Hit indexes by the die value of their hit in the game model's hit list,
// lowest first; equal values compare equal. Sorts a salvo for the automatic
// assignment. Like the other rules comparators its equals answers false and
// its hash is 0.
class HitByValueComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(HitByValueComparator)
public:
    // A null model is the null-reference error at the first comparison.
    explicit HitByValueComparator(std::shared_ptr<model::GameModelNode> gameModel = nullptr);

    // A type error for a value that is not an int; the hit list's range
    // error for an index outside it.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    int32_t compare(int32_t a, int32_t b) const;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    int32_t valueOf(int32_t hitIndex) const;

    std::shared_ptr<model::GameModelNode> _gameModel;
};

}  // namespace tavimore::logic::comparator
