#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/AbstractSet.h"
#include "orvik/collection/NavigableMap.h"
#include "orvik/collection/NavigableSet.h"
#include "orvik/collection/Owned.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

// The sorted set ("orvik.collection::TreeSet"): its elements are the keys of
// a NavigableMap (every value true), so it keeps them in the order of the
// comparator given at construction or, without one, in natural order, and
// two elements are one element exactly when they compare 0. A set made by
// the constructor owns a new TreeMap; its descending and range views are
// tree sets over range views of that map and share its elements.
//
// Stored form: "size" (writeInt), then the elements in iteration order under
// "0", "1", ... The comparator is not stored: a set read back is in natural
// order.
class TreeSet : public AbstractSet, public virtual NavigableSet {
    ORVIK_CLASS(TreeSet)
public:
    // The value stored for every element.
    static constexpr bool PRESENT = true;

    // An empty set over a new TreeMap; null means natural order.
    explicit TreeSet(Owned, object::ComparatorPtr comparator = nullptr);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<TreeSet> create(Args&&... args) {
        return makeOwned<TreeSet>(std::forward<Args>(args)...);
    }
    // A set over the given map (a range view of another set's map).
    explicit TreeSet(Owned, NavigableMapPtr m);

    int32_t size() const override;
    bool isEmpty() const override;
    bool contains(const runtime::Value& value) const override;
    // True when no element compared 0 with value; otherwise the present
    // element stays and the result is false.
    bool add(const runtime::Value& value) override;
    bool remove(const runtime::Value& value) override;
    void clear() override;
    // Into an empty set over its own TreeMap from a non-empty SortedSet with
    // the same (or an equal, non-null) comparator: one bulk build that
    // compares nothing. Otherwise add of every element in c's order.
    bool addAll(const Collection& c) override;
    iterator::IteratorPtr iterator() const override;
    iterator::IteratorPtr descendingIterator() const override;

    object::ComparatorPtr comparator() const override;
    // An empty set is an argument error "e is null".
    runtime::Value first() const override;
    runtime::Value last() const override;
    runtime::Value lower(const runtime::Value& e) const override;
    runtime::Value floor(const runtime::Value& e) const override;
    runtime::Value ceiling(const runtime::Value& e) const override;
    runtime::Value higher(const runtime::Value& e) const override;
    runtime::Value pollFirst() override;
    runtime::Value pollLast() override;
    NavigableSetPtr descendingNavigableSet() const override;
    NavigableSetPtr subNavigableSet(const runtime::Value& fromElement, bool fromInclusive,
                                    const runtime::Value& toElement, bool toInclusive) const override;
    NavigableSetPtr headNavigableSet(const runtime::Value& toElement, bool inclusive) const override;
    NavigableSetPtr tailNavigableSet(const runtime::Value& fromElement, bool inclusive) const override;
    SortedSetPtr subSet(const runtime::Value& fromElement, const runtime::Value& toElement) const override;
    SortedSetPtr headSet(const runtime::Value& toElement) const override;
    SortedSetPtr tailSet(const runtime::Value& fromElement) const override;

    // Always a set of its own over a new TreeMap with this set's
    // comparator() (the reverse one for a descending view), holding this
    // set's elements, cloned through the context when one is given.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    // Adds the stored elements in their stored order to a new map in natural
    // order; a failing read leaves the set as it was.
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

    // The map behind the set, for the library and tests.
    const NavigableMapPtr& navigableMap() const noexcept { return m; }

private:
    NavigableMapPtr m;
};

using TreeSetPtr = std::shared_ptr<TreeSet>;

}  // namespace orvik::collection
