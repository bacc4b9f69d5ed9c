#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/Object.h"

namespace tavimore::model::reputation {

// The slot layout of a reputation track: one mask per slot from the first,
// 1 (ambassadors only), 2 (reputation tiles only) or 3 (both). Never changed
// once built; the species profile, the track and its clones share it.
class ReputationPattern : public orvik::record::Record<ReputationPattern,
                                                       runtime::Object,
                                                       orvik::object::Serializable,
                                                       orvik::object::Equalable> {
    ORVIK_CLASS(ReputationPattern)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ReputationPattern>& fields();

    // Copies the elements of the given list (none when it is absent).
    explicit ReputationPattern(const orvik::collection::ArrayListPtr& pattern = nullptr);

    // The live mask list.
    const orvik::collection::ArrayListPtr& pattern() const noexcept { return _pattern; }

private:
    orvik::collection::ArrayListPtr _pattern;
};

using ReputationPatternPtr = std::shared_ptr<ReputationPattern>;

}  // namespace tavimore::model::reputation
