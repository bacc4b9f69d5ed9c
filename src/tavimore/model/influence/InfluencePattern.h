#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::influence {

// The upkeep table of an influence track: a list of 32-bit integers, the
// money paid per round (0 or negative) at each position. Never changed once
// built; species profiles, tracks and track clones share one pattern.
class InfluencePattern : public runtime::Object, public orvik::object::Serializable, public orvik::object::Equalable {
    ORVIK_CLASS(InfluencePattern)
public:
    // Copies the elements of the given list (none when it is absent).
    explicit InfluencePattern(const orvik::collection::ArrayListPtr& pattern = nullptr);

    // The live list.
    const orvik::collection::ArrayListPtr& pattern() const noexcept { return _pattern; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<InfluencePattern>& fields();

private:
    orvik::collection::ArrayListPtr _pattern;
};

using InfluencePatternPtr = std::shared_ptr<InfluencePattern>;

}  // namespace tavimore::model::influence
