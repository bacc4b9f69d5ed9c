#pragma once

#include <cstdint>

#include "orvik/collection/AbstractSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class TreeMapNavigableSubMap;

// The entry set of a range view: the backing map's live entries in range,
// in the view's order. A bounded view's size is counted by a walk of the
// range and kept until the backing map changes structurally. It accepts no
// additions; the two subclasses supply the iterator.
class TreeMapNavigableSubMapEntrySetView : public AbstractSet {
    ORVIK_CLASS(TreeMapNavigableSubMapEntrySetView)
public:
    // The view owns its entry set; the set only points back at it.
    explicit TreeMapNavigableSubMapEntrySetView(TreeMapNavigableSubMap* map);

    int32_t size() const override;
    bool isEmpty() const override;
    // A MapEntry whose key is in range and held by the backing map with a
    // matching value (valEquals, stored value first).
    bool contains(const runtime::Value& value) const override;
    // Deletes that entry from the backing map; true when there was one.
    bool remove(const runtime::Value& value) override;

protected:
    TreeMapNavigableSubMap* map;

private:
    mutable int32_t _size = -1;
    mutable int32_t sizeModCount = 0;
};

}  // namespace orvik::collection
