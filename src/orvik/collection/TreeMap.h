#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/AbstractMap.h"
#include "orvik/collection/NavigableMap.h"
#include "orvik/collection/NavigableSet.h"
#include "orvik/collection/Owned.h"
#include "orvik/collection/TreeMapEntry.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

class SortedSet;
class TreeMapEntrySet;
class TreeMapKeySet;
class TreeMapNavigableSubMap;

// The sorted map ("orvik.collection::TreeMap" in object stream documents): a
// red-black tree ordered by the comparator given at construction or, without
// one, by compare of ObjectUtil. Two keys are one key exactly when they
// compare 0; value equality plays no part in finding a key. Natural order
// compares numbers by their difference cut to 32 bits, so keys more than
// 2^31 apart (times in milliseconds) need a comparator of their own.
//
// Null keys: with a comparator every key goes to it. In natural order the
// operations that find a key's entry (get, containsKey, removeKey, remove,
// the entry set's contains and remove) refuse a null key with an argument
// error "key must not be null", and so does put into a non-empty map; the
// first put into an empty map compares nothing and takes any key.
//
// Views: the key set, the value collection, the entry set and the
// descending view are made once and owned by the map; the pointers handed
// out share the map's ownership. Range views (sub, head and tail maps) are
// new on each request and keep the map alive. Iterators fail fast
// (ConcurrentModificationError) after a structural change they did not make:
// a new key, any removal, clear or a bulk putAll. Replacing a value is none.
//
// Stored form: "comparator" (the comparator, which must be Serializable for
// the map to be written, or null), "root" (the root entry or null) and
// "size" (writeInt), in this order. The tree is read as stored, shape and
// colours included, after checking that it is sound (see readObject).
class TreeMap : public AbstractMap, public virtual NavigableMap {
    ORVIK_CLASS(TreeMap)
public:
    static constexpr bool RED = false;
    static constexpr bool BLACK = true;
    // A unique object that no key is: the fence of a range-view iterator
    // whose range has no end on that side.
    static const runtime::Value& UNBOUNDED();

    // A null comparator means natural order.
    explicit TreeMap(Owned, object::ComparatorPtr comparator = nullptr);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<TreeMap> create(Args&&... args) {
        return makeOwned<TreeMap>(std::forward<Args>(args)...);
    }
    ~TreeMap() override;
    TreeMap(const TreeMap&) = delete;
    TreeMap& operator=(const TreeMap&) = delete;

    int32_t size() const override { return _size; }
    object::ComparatorPtr comparator() const override { return _comparator; }
    bool containsKey(const runtime::Value& key) const override;
    // Walks the entries in ascending key order: valEquals(value, stored).
    bool containsValue(const runtime::Value& value) const override;
    // Null when the key has no entry (a stored null looks the same).
    runtime::Value get(const runtime::Value& key) const override;
    // Inserts or replaces; the previous value, or null for a new key. A
    // replaced entry keeps its stored key object.
    runtime::Value put(const runtime::Value& key, const runtime::Value& value) override;
    // Removes the entry whose key compares 0 with key; its value, or null.
    runtime::Value removeKey(const runtime::Value& key) override;
    runtime::Value remove(const runtime::Value& key) { return removeKey(key); }
    // Into an empty map from a non-empty SortedMap with the same (or an
    // equal, non-null) comparator: one bulk build that compares nothing.
    // Otherwise a put of every entry in the source's order.
    void putAll(const Map& map) override;
    // Always one structural change, even on an empty map.
    void clear() override;

    // An empty map is an argument error "e is null".
    runtime::Value firstKey() const override;
    runtime::Value lastKey() const override;
    // Snapshots (SimpleImmutableMapEntry); null when there is none.
    MapEntryPtr firstEntry() const override;
    MapEntryPtr lastEntry() const override;
    MapEntryPtr pollFirstEntry() override;
    MapEntryPtr pollLastEntry() override;
    MapEntryPtr lowerEntry(const runtime::Value& key) const override;
    runtime::Value lowerKey(const runtime::Value& key) const override;
    MapEntryPtr floorEntry(const runtime::Value& key) const override;
    runtime::Value floorKey(const runtime::Value& key) const override;
    MapEntryPtr ceilingEntry(const runtime::Value& key) const override;
    runtime::Value ceilingKey(const runtime::Value& key) const override;
    MapEntryPtr higherEntry(const runtime::Value& key) const override;
    runtime::Value higherKey(const runtime::Value& key) const override;

    // The map's one TreeMapKeySet (keySet and navigableKeySet).
    SetPtr keySet() const override;
    NavigableSetPtr navigableKeySet() const override;
    NavigableSetPtr descendingNavigableKeySet() const override;
    CollectionPtr values() const override;
    SetPtr entrySet() const override;
    // The map's one descending view.
    NavigableMapPtr descendingNavigableMap() const override;
    NavigableMapPtr subNavigableMap(const runtime::Value& fromKey, bool fromInclusive, const runtime::Value& toKey,
                                    bool toInclusive) const override;
    NavigableMapPtr headNavigableMap(const runtime::Value& toKey, bool inclusive) const override;
    NavigableMapPtr tailNavigableMap(const runtime::Value& fromKey, bool inclusive) const override;
    SortedMapPtr subMap(const runtime::Value& fromKey, const runtime::Value& toKey) const override;
    SortedMapPtr headMap(const runtime::Value& toKey) const override;
    SortedMapPtr tailMap(const runtime::Value& fromKey) const override;

    // The same comparator object, size and counter 0, no views. Without a
    // context a freshly balanced tree of new entries over the same keys and
    // values; with one, the same shape and colours, keys and values cloned
    // through the context. The entries are copied by the map itself and not
    // recorded with the context (entries compare by value, so the context
    // would give equal entries of two maps one shared copy).
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    // Takes the stored tree as it is, after checking it: the comparator must
    // be a Comparator and the root a TreeMapEntry (type errors), the root
    // has no parent, every child's parent link leads back to it, no entry
    // stands twice or belongs to another map, the colours keep the
    // red-black rules, the keys ascend under the map's comparison and their
    // count is "size" (range errors naming the
    // fault, or the comparison's own error). A refused document leaves the
    // map as it was.
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

    // The counter of structural changes and the root, for the library's
    // iterators and views, diagnostics and tests.
    int32_t modificationCount() const noexcept { return modCount; }
    const TreeMapEntryPtr& rootEntry() const noexcept { return root; }

    // Library-internal operations (range views, key sets, tree sets).
    // The map's comparison: the comparator's, else compare of ObjectUtil.
    int32_t compare(const runtime::Value& k1, const runtime::Value& k2) const;
    // The live entry whose key compares 0 with key, or null.
    TreeMapEntryPtr getEntry(const runtime::Value& key) const;
    TreeMapEntryPtr getFirstEntry() const;
    TreeMapEntryPtr getLastEntry() const;
    TreeMapEntryPtr getCeilingEntry(const runtime::Value& key) const;
    TreeMapEntryPtr getFloorEntry(const runtime::Value& key) const;
    TreeMapEntryPtr getHigherEntry(const runtime::Value& key) const;
    TreeMapEntryPtr getLowerEntry(const runtime::Value& key) const;
    // Removes a live entry. An entry with two children takes its
    // successor's key and value, and the successor's entry leaves the tree.
    void deleteEntry(TreeMapEntryPtr entry);
    iterator::IteratorPtr keyIterator() const;
    iterator::IteratorPtr descendingKeyIterator() const;
    // Bulk build from the set's size and iterator (ascending in this map's
    // order, trusted), every value being defaultVal; compares nothing.
    void addAllForTreeSet(const SortedSet& set, const runtime::Value& defaultVal);

    // Null for null, else a SimpleImmutableMapEntry of the entry's key and value.
    static MapEntryPtr exportEntry(const TreeMapEntryPtr& entry);
    static runtime::Value keyOrNull(const TreeMapEntryPtr& entry);
    // The entry's key; a null entry is an argument error "e is null".
    static runtime::Value key(const TreeMapEntryPtr& entry);
    // The next / previous entry in key order; null at the end and for null.
    static TreeMapEntryPtr successor(const TreeMapEntryPtr& entry);
    static TreeMapEntryPtr predecessor(const TreeMapEntryPtr& entry);
    // For a null a: whether b is null; else equals of ObjectUtil.
    static bool valEquals(const runtime::Value& a, const runtime::Value& b);

private:
    static int32_t compareWith(const object::ComparatorPtr& comparator, const runtime::Value& k1,
                               const runtime::Value& k2);
    TreeMapEntry* findEntry(const runtime::Value& key) const;
    static TreeMapEntryPtr shared(TreeMapEntry* entry);
    // The parent reached by climbing from entry while it is a right (left) child.
    static TreeMapEntryPtr climbWhileRightChild(TreeMapEntry* entry);
    static TreeMapEntryPtr climbWhileLeftChild(TreeMapEntry* entry);

    // Null-safe accessors of the fix-ups: a missing entry reads black and
    // without links, and colouring it does nothing.
    static TreeMapEntryPtr parentOf(const TreeMapEntryPtr& p) { return p ? p->parent.lock() : nullptr; }
    static TreeMapEntryPtr leftOf(const TreeMapEntryPtr& p) { return p ? p->left : nullptr; }
    static TreeMapEntryPtr rightOf(const TreeMapEntryPtr& p) { return p ? p->right : nullptr; }
    static bool colorOf(const TreeMapEntryPtr& p) { return p ? p->_color : BLACK; }
    static void setColor(const TreeMapEntryPtr& p, bool c) {
        if (p) p->_color = c;
    }
    void rotateLeft(TreeMapEntryPtr p);
    void rotateRight(TreeMapEntryPtr p);
    void fixAfterInsertion(TreeMapEntryPtr x);
    void fixAfterDeletion(TreeMapEntryPtr x);

    // Builds a balanced tree over n items taken from next(key, value) in
    // order, without comparing; the map takes it only when it is complete.
    template <class Next>
    void buildFromSorted(int32_t n, Next&& next);
    template <class Next>
    static TreeMapEntryPtr buildSubtree(int level, int32_t lo, int32_t hi, int redLevel, Next& next);
    // Drops the tree; its entries no longer count as held by a map.
    void releaseTree() noexcept;
    static void markInMap(const TreeMapEntryPtr& root, bool inMap) noexcept;
    // Checks a stored tree (see readObject).
    static void checkStoredTree(const TreeMapEntryPtr& root, int32_t size, const object::ComparatorPtr& comparator);
    // Breaks the links of a refused stored tree when its entries are shared
    // or cyclic, so that the discarded document can be freed. It never walks
    // into, nor changes, an entry that another map holds.
    static void discardStoredTree(const TreeMapEntryPtr& root) noexcept;
    std::shared_ptr<TreeMap> selfPtr() const;

    object::ComparatorPtr _comparator;
    TreeMapEntryPtr root;
    int32_t _size = 0;
    int32_t modCount = 0;
    mutable std::shared_ptr<TreeMapEntrySet> _entrySet;
    mutable std::shared_ptr<TreeMapKeySet> _navigableKeySet;
    mutable std::shared_ptr<TreeMapNavigableSubMap> _descendingMap;
};

using TreeMapPtr = std::shared_ptr<TreeMap>;

}  // namespace orvik::collection
