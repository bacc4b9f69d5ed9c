#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::combat {
class FleetUnit;
}

namespace tavimore::logic::comparator {

// Fleet units by the hull they have left (the hull of their owner's design
// of their type minus their damage), least first; equal compare equal. The
// automatic assignment gives its remaining dice to the weakest units first.
// Like the other rules comparators its equals answers false and its hash is 0.
class FleetUnitByDamagesComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(FleetUnitByDamagesComparator)
public:
    // A null model is the null-reference error at the first comparison.
    explicit FleetUnitByDamagesComparator(std::shared_ptr<model::GameModelNode> gameModel = nullptr);

    // A type error "not a fleet unit: <value>" for anything else.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    virtual int32_t compare(const model::combat::FleetUnit& a, const model::combat::FleetUnit& b) const;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // The unit's hull left; a unit in no fleet is the null-reference error.
    int32_t hullLeft(const model::combat::FleetUnit& unit) const;

protected:
    const std::shared_ptr<model::GameModelNode>& gameModel() const noexcept { return _gameModel; }

private:
    struct Hull {
        const void* owner;
        const void* shipType;
        int32_t hull;
    };

    std::shared_ptr<model::GameModelNode> _gameModel;
    // Hull per owner and type, looked up once: designs do not change while one sort runs.
    mutable std::vector<Hull> _hulls;
};

}  // namespace tavimore::logic::comparator
