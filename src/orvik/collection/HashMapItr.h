#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "orvik/collection/HashMapEntry.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

class HashMap;

// The fail-fast walk of one HashMap: bucket 0 upward, each chain from its
// head, moving on in the map's current table. Its own next is a definition
// error "This method is not implemented"; the map's key, value and entry
// iterators complete it.
class HashMapItr : public runtime::Object, public virtual iterator::Iterator {
    ORVIK_CLASS(HashMapItr)
public:
    explicit HashMapItr(std::shared_ptr<HashMap> map);

    bool hasNext() const override { return _next != nullptr; }
    runtime::Value next() override;
    // An uninitialized-state error without a current entry, then the
    // fail-fast test; removes the current entry itself.
    void remove() override;

protected:
    // The fail-fast test, a range error with an empty message at the end,
    // else the next entry (which becomes current).
    HashMapEntryPtr nextEntry();

private:
    void advanceToNextBucket();

    std::shared_ptr<HashMap> map;
    HashMapEntryPtr _next;
    int32_t expectedModCount;
    size_t index = 0;
    HashMapEntryPtr current;
};

}  // namespace orvik::collection
