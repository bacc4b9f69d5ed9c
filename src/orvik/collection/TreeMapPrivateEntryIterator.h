#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TreeMapEntry.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

class TreeMap;

// The fail-fast walk of one TreeMap along the successor (or predecessor)
// links, from a given entry; it keeps the map alive. hasNext never checks
// for changes; next and remove do. Its own next is a definition error "this
// method needs to be implemented": the four tree-map iterators complete it.
class TreeMapPrivateEntryIterator : public runtime::Object, public virtual iterator::Iterator {
    ORVIK_CLASS(TreeMapPrivateEntryIterator)
public:
    TreeMapPrivateEntryIterator(std::shared_ptr<TreeMap> map, TreeMapEntryPtr first);

    bool hasNext() const override { return _next != nullptr; }
    runtime::Value next() override;
    // Ascending removal: an uninitialized-state error without a current
    // entry, then the fail-fast test. When the current entry has two
    // children, the walk continues with that same entry object, which the
    // deletion fills with its successor's key and value.
    void remove() override;

protected:
    // A range error "iterating over the last element of this map" at the end
    // (tested before the change test), then the fail-fast test; moves on to
    // the successor.
    TreeMapEntryPtr nextEntry();
    // As nextEntry, backwards: "iterating before the first element of this map".
    TreeMapEntryPtr prevEntry();
    // Removal that keeps the next entry as it is.
    void removeDescending();

private:
    void removeCurrent(bool ascending);

    std::shared_ptr<TreeMap> map;
    TreeMapEntryPtr _next;
    TreeMapEntryPtr lastReturned;
    int32_t expectedModCount;
};

}  // namespace orvik::collection
