/*
 * Presents a TreeMap's values as a collection by passing each operation on to the map, so removing
 * or clearing here changes the map itself.
 */
#include "orvik/collection/TreeMapValues.h"

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapValueIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapValues, "orvik.collection::TreeMapValues", AbstractCollection)

TreeMapValues::TreeMapValues(TreeMap* map) : map(map) {}

iterator::IteratorPtr TreeMapValues::iterator() const {
    // The iterator gets an owning pointer from self(), so it can outlive this view, which holds
    // only a plain one.
    return std::make_shared<TreeMapValueIterator>(std::static_pointer_cast<TreeMap>(map->self()),
                                                  map->getFirstEntry());
}

int32_t TreeMapValues::size() const { return map->size(); }
bool TreeMapValues::contains(const Value& value) const { return map->containsValue(value); }

bool TreeMapValues::remove(const Value& value) {
    // A linear walk, since the tree is ordered by key and not by value. With a=1, b=2 and c=1,
    // removing 1 deletes a and leaves c.
    for (TreeMapEntryPtr e = map->getFirstEntry(); e; e = TreeMap::successor(e)) {
        if (TreeMap::valEquals(e->getValue(), value)) {
            map->deleteEntry(e);
            return true;
        }
    }
    return false;
}

void TreeMapValues::clear() { map->clear(); }

}  // namespace orvik::collection
