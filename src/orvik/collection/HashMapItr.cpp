#include "orvik/collection/HashMapItr.h"

#include "orvik/collection/HashMap.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(HashMapItr, "orvik.collection::HashMapItr", runtime::Object, .implements<iterator::Iterator>())

HashMapItr::HashMapItr(std::shared_ptr<HashMap> map) : map(std::move(map)), expectedModCount(this->map->modCount) {
    if (this->map->_size > 0) advanceToNextBucket();
}

void HashMapItr::advanceToNextBucket() {
    _next = map->firstEntryFrom(index);
}

runtime::Value HashMapItr::next() {
    throw runtime::error::DefinitionError("This method is not implemented");
}

HashMapEntryPtr HashMapItr::nextEntry() {
    if (map->modCount != expectedModCount) throw error::ConcurrentModificationError();
    if (!_next) throw runtime::error::RangeError();
    HashMapEntryPtr e = std::move(_next);
    _next = e->next;
    if (!_next) advanceToNextBucket();
    current = e;
    return e;
}

void HashMapItr::remove() {
    if (!current) throw runtime::error::UninitializedError();
    if (map->modCount != expectedModCount) throw error::ConcurrentModificationError();
    // The entry itself, not a search by its key: a key that no longer finds
    // its entry (NaN, or an identity hash from before a copy) still goes.
    map->removeEntry(current.get());
    current = nullptr;
    expectedModCount = map->modCount;
}

}  // namespace orvik::collection
