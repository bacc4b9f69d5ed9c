#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TreeMapEntry.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace orvik::collection {

class TreeMap;

// The fail-fast walk of a range view: from its first entry up to (not
// including) the fence entry, the first entry beyond the range in the walk's
// direction. The fence is held as that entry's key, or TreeMap::UNBOUNDED()
// when the range has no end on that side, so the walk also stops right when
// a removal moves the fence key into the entry it continues with. The
// iterator keeps the backing map alive. Its own next and remove are the
// definition error "abstract method": the four range-view iterators complete
// them.
class TreeMapNavigableSubMapIterator : public runtime::Object, public virtual iterator::Iterator {
    ORVIK_CLASS(TreeMapNavigableSubMapIterator)
public:
    TreeMapNavigableSubMapIterator(std::shared_ptr<TreeMap> map, TreeMapEntryPtr first, const TreeMapEntryPtr& fence);

    // A next entry whose key is not the fence key.
    bool hasNext() const override;
    runtime::Value next() override;
    void remove() override;

protected:
    // A range error with an empty message at the end or at the fence, then
    // the fail-fast test; moves on to the successor / predecessor.
    TreeMapEntryPtr nextEntry();
    TreeMapEntryPtr prevEntry();
    // An uninitialized-state error without a current entry, then the
    // fail-fast test. The ascending removal continues with the current entry
    // object when it has two children (the deletion moves its successor's
    // key and value into it).
    void removeAscending();
    void removeDescending();

private:
    bool atFence(const TreeMapEntry& e) const;
    void removeCurrent(bool ascending);

    std::shared_ptr<TreeMap> map;
    TreeMapEntryPtr lastReturned;
    TreeMapEntryPtr _next;
    runtime::Value fenceKey;
    int32_t expectedModCount;
};

}  // namespace orvik::collection
