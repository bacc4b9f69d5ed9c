/*
 * Keeps a map sorted in a red-black tree whose child links own the entries and whose parent links
 * are weak. Look-ups by key descend from the root by comparison; put and deleteEntry relink
 * entries, adjust the size and the change counter, and leave the colour rules to the two fix-ups.
 * Sorted sources and clones made without a context skip comparisons and go through
 * buildFromSorted, which relies on ascending input. The inMap flag is set by put, the bulk build
 * and readObject and cleared by deleteEntry and releaseTree, so that checkStoredTree can refuse
 * entries that a map already holds.
 */
#include "orvik/collection/TreeMap.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/SimpleImmutableMapEntry.h"
#include "orvik/collection/SortedSet.h"
#include "orvik/collection/TreeMapAscendingSubMap.h"
#include "orvik/collection/TreeMapDescendingKeyIterator.h"
#include "orvik/collection/TreeMapDescendingSubMap.h"
#include "orvik/collection/TreeMapEntrySet.h"
#include "orvik/collection/TreeMapKeyIterator.h"
#include "orvik/collection/TreeMapKeySet.h"
#include "orvik/collection/TreeMapValues.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(TreeMap, "orvik.collection::TreeMap", AbstractMap, .implements<NavigableMap>()
                   .creator([] { return runtime::ObjectPtr(TreeMap::create()); }))

const Value& TreeMap::UNBOUNDED() {
    // Made on the first call and shared by all maps. It is recognised by identity, so every caller
    // must get this one object.
    static const Value sentinel(std::make_shared<runtime::Object>());
    return sentinel;
}

TreeMap::TreeMap(Owned, object::ComparatorPtr comparator) : _comparator(std::move(comparator)) {}

TreeMap::~TreeMap() {
    // Entries may outlive the map through pointers held elsewhere; releasing through releaseTree
    // clears their inMap flag first.
    releaseTree();
}

std::shared_ptr<TreeMap> TreeMap::selfPtr() const {
    return std::static_pointer_cast<TreeMap>(self());
}

// ---- comparison and look-ups ----

int32_t TreeMap::compareWith(const object::ComparatorPtr& comparator, const Value& k1, const Value& k2) {
    // Static, with the comparator passed in, so that readObject can check a stored tree under the
    // stored comparator before the map adopts it.
    return comparator ? comparator->compare(k1, k2) : ObjectUtil::compare(k1, k2);
}

int32_t TreeMap::compare(const Value& k1, const Value& k2) const {
    return compareWith(_comparator, k1, k2);
}

TreeMapEntryPtr TreeMap::shared(TreeMapEntry* entry) {
    return entry ? std::static_pointer_cast<TreeMapEntry>(entry->self()) : nullptr;
}

// Descends with raw pointers, which spares a reference count update per level; getEntry turns the
// result into an owning pointer. The null test comes before the walk, so in natural order a null
// key is refused even by an empty map.
TreeMapEntry* TreeMap::findEntry(const Value& key) const {
    if (!_comparator && key.isNullish()) throw ArgumentError("key must not be null");
    TreeMapEntry* p = root.get();
    while (p) {
        int32_t c = compare(key, p->key);
        if (c < 0) {
            p = p->left.get();
        } else if (c > 0) {
            p = p->right.get();
        } else {
            return p;
        }
    }
    return nullptr;
}

TreeMapEntryPtr TreeMap::getEntry(const Value& key) const {
    return shared(findEntry(key));
}

TreeMapEntryPtr TreeMap::getFirstEntry() const {
    // The walk moves a pointer to the owning link, so only the return copies a shared pointer. On
    // an empty map it still points at root and returns null.
    const TreeMapEntryPtr* p = &root;
    if (*p) {
        while ((*p)->left) p = &(*p)->left;
    }
    return *p;
}

TreeMapEntryPtr TreeMap::getLastEntry() const {
    const TreeMapEntryPtr* p = &root;
    if (*p) {
        while ((*p)->right) p = &(*p)->right;
    }
    return *p;
}

// Finds the nearest ancestor that has entry in its left subtree, which is the next larger key when
// entry has no right child. If 20 has left child 10 and 10 has right child 15, climbing from 15
// passes 10 and stops at 20. From the largest entry the climb runs past the root and returns null.
TreeMapEntryPtr TreeMap::climbWhileRightChild(TreeMapEntry* entry) {
    TreeMapEntryPtr parent = entry->parent.lock();
    const TreeMapEntry* child = entry;
    while (parent && child == parent->right.get()) {
        child = parent.get();
        parent = parent->parent.lock();
    }
    return parent;
}

// The mirror image: the nearest ancestor that has entry in its right subtree, or null when entry
// is the smallest.
TreeMapEntryPtr TreeMap::climbWhileLeftChild(TreeMapEntry* entry) {
    TreeMapEntryPtr parent = entry->parent.lock();
    const TreeMapEntry* child = entry;
    while (parent && child == parent->left.get()) {
        child = parent.get();
        parent = parent->parent.lock();
    }
    return parent;
}

// Smallest key not below the given one. With 20 at the root over 10 and 30, a search for 15 goes
// left to 10, finds no right child there and climbs to 20; a search for 35 ends at 30 and climbs
// out of the tree to null. This and the three searches below have no null test of their own, so a
// null key goes straight to compare.
TreeMapEntryPtr TreeMap::getCeilingEntry(const Value& key) const {
    TreeMapEntry* p = root.get();
    while (p) {
        int32_t c = compare(key, p->key);
        if (c < 0) {
            if (!p->left) return shared(p);
            p = p->left.get();
        } else if (c > 0) {
            if (!p->right) return climbWhileRightChild(p);
            p = p->right.get();
        } else {
            return shared(p);
        }
    }
    return nullptr;
}

TreeMapEntryPtr TreeMap::getHigherEntry(const Value& key) const {
    TreeMapEntry* p = root.get();
    while (p) {
        // An equal key takes the else branch and goes right, which is what makes the result
        // strictly higher: for 20 among 10, 20 and 30 the answer is 30.
        if (compare(key, p->key) < 0) {
            if (!p->left) return shared(p);
            p = p->left.get();
        } else {
            if (!p->right) return climbWhileRightChild(p);
            p = p->right.get();
        }
    }
    return nullptr;
}

// Largest key not above the given one, by the mirrored descent. Among 10, 20 and 30 with 20 at the
// root, 25 goes right to 30, finds no left child and climbs to 20.
TreeMapEntryPtr TreeMap::getFloorEntry(const Value& key) const {
    TreeMapEntry* p = root.get();
    while (p) {
        int32_t c = compare(key, p->key);
        if (c > 0) {
            if (!p->right) return shared(p);
            p = p->right.get();
        } else if (c < 0) {
            if (!p->left) return climbWhileLeftChild(p);
            p = p->left.get();
        } else {
            return shared(p);
        }
    }
    return nullptr;
}

TreeMapEntryPtr TreeMap::getLowerEntry(const Value& key) const {
    TreeMapEntry* p = root.get();
    while (p) {
        // Equality goes left here, so an entry with the key itself is never the answer: the lower
        // entry of 20 among 10, 20 and 30 is 10.
        if (compare(key, p->key) > 0) {
            if (!p->right) return shared(p);
            p = p->right.get();
        } else {
            if (!p->left) return climbWhileLeftChild(p);
            p = p->left.get();
        }
    }
    return nullptr;
}

// The leftmost entry of the right subtree if there is one, else the ancestor found by climbing. It
// uses no comparison, only the links, so the entry must still be linked into its tree.
TreeMapEntryPtr TreeMap::successor(const TreeMapEntryPtr& entry) {
    if (!entry) return nullptr;
    if (entry->right) {
        const TreeMapEntryPtr* p = &entry->right;
        while ((*p)->left) p = &(*p)->left;
        return *p;
    }
    return climbWhileRightChild(entry.get());
}

TreeMapEntryPtr TreeMap::predecessor(const TreeMapEntryPtr& entry) {
    if (!entry) return nullptr;
    if (entry->left) {
        const TreeMapEntryPtr* p = &entry->left;
        while ((*p)->right) p = &(*p)->right;
        return *p;
    }
    return climbWhileLeftChild(entry.get());
}

MapEntryPtr TreeMap::exportEntry(const TreeMapEntryPtr& entry) {
    if (!entry) return nullptr;
    return std::make_shared<SimpleImmutableMapEntry>(entry->key, entry->value);
}

Value TreeMap::keyOrNull(const TreeMapEntryPtr& entry) {
    return entry ? entry->key : Value(nullptr);
}

Value TreeMap::key(const TreeMapEntryPtr& entry) {
    if (!entry) throw ArgumentError("e is null");
    return entry->key;
}

bool TreeMap::valEquals(const Value& a, const Value& b) {
    // A null first argument is settled here and never reaches ObjectUtil; an undefined and a null
    // value count as equal, as isNullish covers both.
    if (a.isNullish()) return b.isNullish();
    return ObjectUtil::equals(a, b);
}

// ---- map operations ----

bool TreeMap::containsKey(const Value& key) const {
    return findEntry(key) != nullptr;
}

bool TreeMap::containsValue(const Value& value) const {
    for (TreeMapEntryPtr e = getFirstEntry(); e; e = successor(e)) {
        if (valEquals(value, e->value)) return true;
    }
    return false;
}

Value TreeMap::get(const Value& key) const {
    TreeMapEntry* e = findEntry(key);
    return e ? e->value : Value(nullptr);
}

Value TreeMap::put(const Value& key, const Value& value) {
    if (!root) {
        root = std::make_shared<TreeMapEntry>(key, value);
        root->inMap = true;
        _size = 1;
        // A first entry needs no fix-up: a lone root is black as it is made. It still counts as a
        // structural change.
        modCount = CollectionSupport::wrapAdd(modCount, 1);
        return Value(nullptr);
    }
    if (!_comparator && key.isNullish()) throw ArgumentError("key must not be null");
    TreeMapEntry* parent = nullptr;
    int32_t c = 0;
    TreeMapEntry* t = root.get();
    while (t) {
        parent = t;
        // Comparisons happen only during this descent, before any link changes, so an error from
        // the comparator leaves the tree, the size and the counter as they were.
        c = compare(key, t->key);
        if (c < 0) {
            t = t->left.get();
        } else if (c > 0) {
            t = t->right.get();
        } else {
            // Only the value changes, so neither the size nor the counter moves and running
            // iterators stay valid.
            return t->setValue(value);
        }
    }
    auto e = std::make_shared<TreeMapEntry>(key, value, shared(parent));
    e->inMap = true;
    // c still holds the comparison with parent, the last entry visited, and it cannot be 0 here
    // because an equal key has already returned.
    if (c < 0) {
        parent->left = e;
    } else {
        parent->right = e;
    }
    fixAfterInsertion(e);
    ++_size;
    modCount = CollectionSupport::wrapAdd(modCount, 1);
    return Value(nullptr);
}

Value TreeMap::removeKey(const Value& key) {
    // The owning pointer keeps the entry alive through the removal. The value is copied out first,
    // because deleteEntry may overwrite it with the successor's.
    TreeMapEntryPtr p = getEntry(key);
    if (!p) return Value(nullptr);
    Value old = p->value;
    deleteEntry(p);
    return old;
}

void TreeMap::putAll(const Map& map) {
    int32_t mapSize = map.size();
    // The bulk path needs this map empty and the source not, so a map put into itself never takes
    // it.
    if (_size == 0 && mapSize != 0) {
        if (auto* sorted = dynamic_cast<const SortedMap*>(&map)) {
            object::ComparatorPtr c = sorted->comparator();
            // Two null comparators match by pointer, both meaning natural order. The equality test
            // runs only for a non-null source comparator. Without a match the source's order may
            // differ from this map's, and building without comparisons would leave keys that
            // look-ups cannot find.
            if (c == _comparator ||
                (c && ObjectUtil::equals(Value(std::dynamic_pointer_cast<runtime::Object>(c)),
                                         Value(std::dynamic_pointer_cast<runtime::Object>(_comparator))))) {
                modCount = CollectionSupport::wrapAdd(modCount, 1);
                auto it = map.entrySet()->iterator();
                buildFromSorted(mapSize, [&it](Value& k, Value& v) {
                    MapEntryPtr e = entryOf(it->next());
                    k = e->getKey();
                    v = e->getValue();
                });
                return;
            }
        }
    }
    AbstractMap::putAll(map);
}

// Replaces whatever tree the map holds and leaves modCount alone. The iterator must deliver at
// least as many keys as size reports, since the build calls next exactly that often.
void TreeMap::addAllForTreeSet(const SortedSet& set, const Value& defaultVal) {
    auto it = set.iterator();
    buildFromSorted(set.size(), [&it, &defaultVal](Value& k, Value& v) {
        k = it->next();
        v = defaultVal;
    });
}

void TreeMap::clear() {
    modCount = CollectionSupport::wrapAdd(modCount, 1);
    releaseTree();
    _size = 0;
}

// Starts at the leftmost entry and follows successor, so it needs sound parent links but no stack
// and no allocation, which suits noexcept. The cost is linear in the number of entries.
void TreeMap::markInMap(const TreeMapEntryPtr& top, bool inMap) noexcept {
    TreeMapEntryPtr e = top;
    if (!e) return;
    while (e->left) e = e->left;
    for (; e; e = successor(e)) e->inMap = inMap;
}

void TreeMap::releaseTree() noexcept {
    // The flags are cleared while the root still holds the tree; afterwards the entries could no
    // longer be reached. Callers set _size themselves.
    markInMap(root, false);
    root = nullptr;
}

// ---- first, last and nearest keys ----

Value TreeMap::firstKey() const { return key(getFirstEntry()); }
Value TreeMap::lastKey() const { return key(getLastEntry()); }
MapEntryPtr TreeMap::firstEntry() const { return exportEntry(getFirstEntry()); }
MapEntryPtr TreeMap::lastEntry() const { return exportEntry(getLastEntry()); }

MapEntryPtr TreeMap::pollFirstEntry() {
    TreeMapEntryPtr p = getFirstEntry();
    // The snapshot comes before the removal, so it does not depend on what deleteEntry does to the
    // entry. The first entry has no left child and the last no right one, so neither poll meets
    // the two-children case.
    MapEntryPtr result = exportEntry(p);
    if (p) deleteEntry(p);
    return result;
}

MapEntryPtr TreeMap::pollLastEntry() {
    TreeMapEntryPtr p = getLastEntry();
    MapEntryPtr result = exportEntry(p);
    if (p) deleteEntry(p);
    return result;
}

MapEntryPtr TreeMap::lowerEntry(const Value& key) const { return exportEntry(getLowerEntry(key)); }
Value TreeMap::lowerKey(const Value& key) const { return keyOrNull(getLowerEntry(key)); }
MapEntryPtr TreeMap::floorEntry(const Value& key) const { return exportEntry(getFloorEntry(key)); }
Value TreeMap::floorKey(const Value& key) const { return keyOrNull(getFloorEntry(key)); }
MapEntryPtr TreeMap::ceilingEntry(const Value& key) const { return exportEntry(getCeilingEntry(key)); }
Value TreeMap::ceilingKey(const Value& key) const { return keyOrNull(getCeilingEntry(key)); }
MapEntryPtr TreeMap::higherEntry(const Value& key) const { return exportEntry(getHigherEntry(key)); }
Value TreeMap::higherKey(const Value& key) const { return keyOrNull(getHigherEntry(key)); }

// ---- views ----

SetPtr TreeMap::keySet() const {
    return navigableKeySet();
}

NavigableSetPtr TreeMap::navigableKeySet() const {
    // Built on first use, hence the mutable field in a const method. The view is given a raw
    // pointer because the map owns the view, and an owning pointer back would form a cycle that
    // never frees either. The same holds for the other cached views.
    if (!_navigableKeySet) _navigableKeySet = std::make_shared<TreeMapKeySet>(const_cast<TreeMap*>(this));
    return shareView(_navigableKeySet);
}

NavigableSetPtr TreeMap::descendingNavigableKeySet() const {
    return descendingNavigableMap()->navigableKeySet();
}

CollectionPtr TreeMap::values() const {
    if (!_values) _values = std::make_shared<TreeMapValues>(const_cast<TreeMap*>(this));
    return shareView(_values);
}

SetPtr TreeMap::entrySet() const {
    if (!_entrySet) _entrySet = std::make_shared<TreeMapEntrySet>(const_cast<TreeMap*>(this));
    return shareView(_entrySet);
}

NavigableMapPtr TreeMap::descendingNavigableMap() const {
    if (!_descendingMap) {
        // No owning pointer is passed, unlike for the range views below, since this view is cached
        // in the map. Both sides are open: a true flag marks an open side, and the null key beside
        // it is only a filler.
        _descendingMap = std::make_shared<TreeMapDescendingSubMap>(const_cast<TreeMap*>(this), nullptr, true,
                                                                   Value(nullptr), true, true, Value(nullptr), true);
    }
    return shareView(_descendingMap);
}

NavigableMapPtr TreeMap::subNavigableMap(const Value& fromKey, bool fromInclusive, const Value& toKey,
                                         bool toInclusive) const {
    // Not cached by the map, so an owning pointer can go along without forming a cycle.
    return std::make_shared<TreeMapAscendingSubMap>(const_cast<TreeMap*>(this), selfPtr(), false, fromKey,
                                                    fromInclusive, false, toKey, toInclusive);
}

NavigableMapPtr TreeMap::headNavigableMap(const Value& toKey, bool inclusive) const {
    return std::make_shared<TreeMapAscendingSubMap>(const_cast<TreeMap*>(this), selfPtr(), true, Value(nullptr),
                                                    true, false, toKey, inclusive);
}

NavigableMapPtr TreeMap::tailNavigableMap(const Value& fromKey, bool inclusive) const {
    return std::make_shared<TreeMapAscendingSubMap>(const_cast<TreeMap*>(this), selfPtr(), false, fromKey,
                                                    inclusive, true, Value(nullptr), true);
}

SortedMapPtr TreeMap::subMap(const Value& fromKey, const Value& toKey) const {
    // The usual half-open range: over the keys 10, 20 and 30, subMap(10, 30) shows 10 and 20.
    // headMap and tailMap follow the same rule, so the two split the map at a key without overlap.
    return subNavigableMap(fromKey, true, toKey, false);
}

SortedMapPtr TreeMap::headMap(const Value& toKey) const {
    return headNavigableMap(toKey, false);
}

SortedMapPtr TreeMap::tailMap(const Value& fromKey) const {
    return tailNavigableMap(fromKey, true);
}

iterator::IteratorPtr TreeMap::keyIterator() const {
    return std::make_shared<TreeMapKeyIterator>(selfPtr(), getFirstEntry());
}

iterator::IteratorPtr TreeMap::descendingKeyIterator() const {
    return std::make_shared<TreeMapDescendingKeyIterator>(selfPtr(), getLastEntry());
}

// ---- rotations and fix-ups ----

void TreeMap::rotateLeft(TreeMapEntryPtr p) {
    if (!p || !p->right) return;
    // r and the by-value p are strong references on purpose: the steps below overwrite the links
    // that own these entries before the new links are in place.
    TreeMapEntryPtr r = p->right;
    p->right = r->left;
    if (p->right) p->right->parent = p;
    TreeMapEntryPtr pp = p->parent.lock();
    r->parent = pp;
    if (!pp) {
        // With no parent, p was the top, so root must follow the rotation; both fix-ups compare
        // against root to know when to stop.
        root = r;
    } else if (pp->left == p) {
        pp->left = r;
    } else {
        pp->right = r;
    }
    r->left = p;
    p->parent = r;
}

void TreeMap::rotateRight(TreeMapEntryPtr p) {
    if (!p || !p->left) return;
    TreeMapEntryPtr l = p->left;
    p->left = l->right;
    if (p->left) p->left->parent = p;
    TreeMapEntryPtr pp = p->parent.lock();
    l->parent = pp;
    if (!pp) {
        root = l;
    } else if (pp->right == p) {
        pp->right = l;
    } else {
        pp->left = l;
    }
    l->right = p;
    p->parent = l;
}

// A new entry goes in red, which keeps the black counts equal but may put it under a red parent;
// the loop removes that conflict. Inserting 1, 2, 3 in turn leaves 3 red under red 2: 2 turns
// black, 1 turns red, and rotating 1 left puts 2 on top.
void TreeMap::fixAfterInsertion(TreeMapEntryPtr x) {
    x->_color = RED;
    // A red parent is never the root, as the root is kept black, so the grandparent exists inside
    // the loop.
    while (x && x != root && colorOf(parentOf(x)) == RED) {
        TreeMapEntryPtr px = parentOf(x);
        TreeMapEntryPtr gx = parentOf(px);
        if (px == leftOf(gx)) {
            TreeMapEntryPtr y = rightOf(gx);
            if (colorOf(y) == RED) {
                setColor(px, BLACK);
                setColor(y, BLACK);
                setColor(gx, RED);
                // With a red uncle, recolouring is enough here, but the grandparent is now red and
                // may clash with its own parent, so the check goes on from there.
                x = gx;
            } else {
                // An inner grandchild is first turned into an outer one, since the single rotation
                // below only settles the outer shape. x moves down to the old parent, so
                // parentOf(x) names the entry that ends up on top.
                if (x == rightOf(px)) {
                    x = px;
                    rotateLeft(x);
                }
                setColor(parentOf(x), BLACK);
                setColor(parentOf(parentOf(x)), RED);
                rotateRight(parentOf(parentOf(x)));
            }
        } else {
            TreeMapEntryPtr y = leftOf(gx);
            if (colorOf(y) == RED) {
                setColor(px, BLACK);
                setColor(y, BLACK);
                setColor(gx, RED);
                x = gx;
            } else {
                // The same with sides swapped: with 10 over 30, inserting 20 rotates 30 right,
                // then 20 turns black, 10 red, and rotating 10 left leaves 20 over 10 and 30.
                if (x == leftOf(px)) {
                    x = px;
                    rotateRight(x);
                }
                setColor(parentOf(x), BLACK);
                setColor(parentOf(parentOf(x)), RED);
                rotateLeft(parentOf(parentOf(x)));
            }
        }
    }
    // Recolouring may have reached the root and left it red. Blackening it adds one to every path
    // alike, so the counts stay equal.
    root->_color = BLACK;
}

// Called when a black entry leaves: the paths through x are one black entry short, and the loop
// either makes that up or passes the shortage to the parent.
void TreeMap::fixAfterDeletion(TreeMapEntryPtr x) {
    // x stops at a missing entry too: only a tree whose root is not its top
    // could lead there, and the loop must end even then.
    while (x && x != root && colorOf(x) == BLACK) {
        if (x == leftOf(parentOf(x))) {
            TreeMapEntryPtr sib = rightOf(parentOf(x));
            // A red sibling is rotated above the parent, which gives x a black sibling; the cases
            // below need one. sib must be read again, since the rotation changed the parent's
            // child.
            if (colorOf(sib) == RED) {
                setColor(sib, BLACK);
                setColor(parentOf(x), RED);
                rotateLeft(parentOf(x));
                sib = rightOf(parentOf(x));
            }
            if (colorOf(leftOf(sib)) == BLACK && colorOf(rightOf(sib)) == BLACK) {
                // Reddening the sibling makes its side equally short, so the shortage moves up to
                // the parent. If the parent is red, the loop ends and the last line turns it
                // black, which makes up the count.
                setColor(sib, RED);
                x = parentOf(x);
            } else {
                // Only the inner child of the sibling is red. Rotating the sibling moves the red
                // to the outer side, where the final rotation needs it.
                if (colorOf(rightOf(sib)) == BLACK) {
                    setColor(leftOf(sib), BLACK);
                    setColor(sib, RED);
                    rotateRight(sib);
                    sib = rightOf(parentOf(x));
                }
                // The sibling takes the parent's place and colour, and the parent comes down black
                // on x's side, adding the missing entry. Removing 1 from black 2 over black 1 and
                // 3, with red 4 under 3, leaves 3 over 2 and 4, all black.
                setColor(sib, colorOf(parentOf(x)));
                setColor(parentOf(x), BLACK);
                setColor(rightOf(sib), BLACK);
                rotateLeft(parentOf(x));
                // Setting x to root only ends the loop; nothing is short any more.
                x = root;
            }
        } else {
            TreeMapEntryPtr sib = leftOf(parentOf(x));
            if (colorOf(sib) == RED) {
                setColor(sib, BLACK);
                setColor(parentOf(x), RED);
                rotateRight(parentOf(x));
                sib = leftOf(parentOf(x));
            }
            if (colorOf(rightOf(sib)) == BLACK && colorOf(leftOf(sib)) == BLACK) {
                setColor(sib, RED);
                x = parentOf(x);
            } else {
                if (colorOf(leftOf(sib)) == BLACK) {
                    setColor(rightOf(sib), BLACK);
                    setColor(sib, RED);
                    rotateLeft(sib);
                    sib = leftOf(parentOf(x));
                }
                setColor(sib, colorOf(parentOf(x)));
                setColor(parentOf(x), BLACK);
                setColor(leftOf(sib), BLACK);
                rotateRight(parentOf(x));
                x = root;
            }
        }
    }
    // Covers a red x, which absorbs the shortage by turning black, and the root, which is black
    // anyway.
    setColor(x, BLACK);
}

void TreeMap::deleteEntry(TreeMapEntryPtr p) {
    modCount = CollectionSupport::wrapAdd(modCount, 1);
    --_size;
    // An entry with two children takes its successor's key and value; the
    // successor's own entry is the one that leaves the tree.
    if (p->left && p->right) {
        // Entry identity shifts here: removing 2 from 2 over 1 and 3 leaves the entry of 2 holding
        // key 3, while the old entry of 3 is out. A caller walking upward must go on from the same
        // entry, not from a successor fetched earlier.
        TreeMapEntryPtr s = successor(p);
        p->key = s->key;
        p->value = s->value;
        p = std::move(s);
    }
    p->inMap = false;
    // From here p has at most one child. By the colour rules such a child is red and p black, so
    // fixAfterDeletion merely turns the replacement black.
    TreeMapEntryPtr replacement = p->left ? p->left : p->right;
    TreeMapEntryPtr pp = p->parent.lock();
    if (replacement) {
        replacement->parent = pp;
        if (!pp) {
            root = replacement;
        } else if (p == pp->left) {
            pp->left = replacement;
        } else {
            pp->right = replacement;
        }
        // The links are cut so that a removed entry still held elsewhere neither keeps the subtree
        // alive nor leads back into it.
        p->left = nullptr;
        p->right = nullptr;
        p->parent.reset();
        if (p->_color == BLACK) fixAfterDeletion(replacement);
    } else if (!pp) {
        root = nullptr;
    } else {
        // No child: the fix-up runs from the entry while it is still linked.
        if (p->_color == BLACK) fixAfterDeletion(p);
        pp = p->parent.lock();
        if (pp) {
            if (p == pp->left) {
                pp->left = nullptr;
            } else if (p == pp->right) {
                pp->right = nullptr;
            }
            p->parent.reset();
        }
    }
}

// ---- bulk build ----

template <class Next>
TreeMapEntryPtr TreeMap::buildSubtree(int level, int32_t lo, int32_t hi, int redLevel, Next& next) {
    if (hi < lo) return nullptr;
    // The unsigned sum cannot overflow for non-negative bounds, while a signed one could for large
    // trees.
    auto mid = static_cast<int32_t>((static_cast<uint32_t>(lo) + static_cast<uint32_t>(hi)) >> 1);
    TreeMapEntryPtr left;
    // Left half, middle, right half is also the order in which next is called, so a forward-only
    // source is enough and its items land in key order.
    if (lo < mid) left = buildSubtree(level + 1, lo, mid - 1, redLevel, next);
    auto middle = std::make_shared<TreeMapEntry>();
    next(middle->key, middle->value);
    middle->inMap = true;
    if (level == redLevel) middle->_color = RED;
    if (left) {
        left->parent = middle;
        middle->left = std::move(left);
    }
    if (mid < hi) {
        TreeMapEntryPtr right = buildSubtree(level + 1, mid + 1, hi, redLevel, next);
        right->parent = middle;
        middle->right = std::move(right);
    }
    return middle;
}

template <class Next>
void TreeMap::buildFromSorted(int32_t n, Next&& next) {
    // Every entry is black but those of the incomplete bottom level:
    // depth floor(log2(n + 1)).
    int redLevel = 0;
    // For n = 5 the count runs 6, 3, 1, so redLevel is 2: item 2 is the root, 0 and 3 stand below
    // it, and 1 and 4 at depth 2 are red. For n = 7 it is 3, a depth the tree does not reach, so
    // all entries are black.
    for (uint64_t m = static_cast<uint64_t>(n < 0 ? 0 : n) + 1; m > 1; m >>= 1) ++redLevel;
    // The tree is built aside, so a source that fails midway changes nothing.
    TreeMapEntryPtr built = buildSubtree(0, 0, n - 1, redLevel, next);
    releaseTree();
    root = std::move(built);
    _size = n < 0 ? 0 : n;
}

// ---- cloning and streams ----

runtime::ObjectPtr TreeMap::clone(object::CloningContext* context) const {
    Value me(self());
    // A map that is reached again while it is being cloned, through one of its own keys or values,
    // gets the copy already registered instead of starting over.
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    TreeMapPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<TreeMap>();
    if (!copy) {
        copy = TreeMap::create(_comparator);
        // Registered before any entry is copied, so that references back to this map can find the
        // copy.
        if (context) context->registerClone(me, Value(copy));
    }
    copy->releaseTree();
    copy->_comparator = _comparator;
    copy->_size = 0;
    copy->modCount = 0;
    const TreeMapEntryPtr source = root;
    if (!source) return copy;
    if (!context) {
        TreeMapEntryPtr e = getFirstEntry();
        copy->buildFromSorted(_size, [&e](Value& k, Value& v) {
            // The walk must yield as many entries as _size says; running out early is an error,
            // not a shorter copy.
            if (!e) throw RangeError("iterating over the last element of this map");
            k = e->key;
            v = e->value;
            e = successor(e);
        });
    } else {
        auto newRoot = std::make_shared<TreeMapEntry>();
        TreeMapEntry::copySubtree(*source, *newRoot, context, true);
        copy->root = std::move(newRoot);
        copy->_size = _size;
    }
    return copy;
}

// readObject asks for these three in the same order. The size repeats what the tree shows and
// serves there as a cross-check.
void TreeMap::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(Value(std::dynamic_pointer_cast<runtime::Object>(_comparator)), "comparator");
    output.writeObject(Value(root), "root");
    output.writeInt(_size, "size");
}

// Throws on the first broken rule and changes nothing. It walks with explicit stacks instead of
// recursion, because the depth of a stored tree is not yet known to be balanced and may equal its
// number of entries.
void TreeMap::checkStoredTree(const TreeMapEntryPtr& top, int32_t size, const object::ComparatorPtr& comparator) {
    // The shape first, without any comparison. Each entry is entered only
    // from the entry its parent link names, on one side only, and the root
    // has no parent, so the walk meets every entry once and always ends.
    std::vector<const TreeMapEntry*> inOrder;
    if (top) {
        if (top->parent.lock()) throw RangeError("the root entry of the tree has a parent");
        std::vector<const TreeMapEntry*> path;
        auto enter = [](const TreeMapEntry* e) {
            if (e->inMap) throw RangeError("an entry of the tree belongs to another map");
            // One entry on both sides would pass the parent test below twice and be walked twice,
            // so it needs a test of its own.
            if (e->left && e->left == e->right) {
                throw RangeError("an entry of the tree holds one entry as both children");
            }
            for (const TreeMapEntryPtr* child : {&e->left, &e->right}) {
                if (*child && (*child)->parent.lock().get() != e) {
                    throw RangeError("an entry's parent link does not lead back to the entry above it");
                }
            }
        };
        // path holds the entries whose left side is done or under way. Popping one gives the next
        // in key order, and then the left edge of its right subtree is pushed.
        for (const TreeMapEntry* e = top.get(); e; e = e->left.get()) {
            enter(e);
            path.push_back(e);
        }
        while (!path.empty()) {
            const TreeMapEntry* e = path.back();
            path.pop_back();
            inOrder.push_back(e);
            for (const TreeMapEntry* r = e->right.get(); r; r = r->left.get()) {
                enter(r);
                path.push_back(r);
            }
        }
    }
    // Compared as 64-bit signed numbers, so a negative stored size simply fails to match.
    if (static_cast<int64_t>(inOrder.size()) != size) {
        throw RangeError("size " + std::to_string(size) + " does not match the " + std::to_string(inOrder.size()) +
                         " entries of the tree");
    }
    for (size_t i = 1; i < inOrder.size(); ++i) {
        // Comparing neighbours is enough, given a consistent order. An equal pair is refused too:
        // keys 1, 3, 2 fail at entry 2, and so do 1, 3, 3.
        if (compareWith(comparator, inOrder[i - 1]->key, inOrder[i]->key) >= 0) {
            throw RangeError("the keys of the tree are not in ascending order at entry " + std::to_string(i));
        }
    }
    // The red-black rules, on which every later insertion and removal
    // relies: a black root, no red entry with a red child, and the same
    // number of black entries on every path down to a missing child.
    if (top) {
        if (!top->_color) throw RangeError("the root entry of the tree is red");
        int64_t blackHeight = -1;
        // Each pair carries the number of black entries from the root down to and including that
        // entry. The first missing child sets blackHeight, and later ones must match it: black 2
        // with a lone black left child 1 gives 1 on the right and 2 below the child, and is
        // refused.
        std::vector<std::pair<const TreeMapEntry*, int64_t>> pending{{top.get(), 1}};
        while (!pending.empty()) {
            auto [e, blacks] = pending.back();
            pending.pop_back();
            for (const TreeMapEntry* child : {e->left.get(), e->right.get()}) {
                if (!child) {
                    if (blackHeight < 0) blackHeight = blacks;
                    if (blacks != blackHeight) {
                        throw RangeError("the paths of the tree pass different numbers of black entries");
                    }
                    continue;
                }
                if (!e->_color && !child->_color) throw RangeError("a red entry of the tree has a red child");
                pending.emplace_back(child, blacks + (child->_color ? 1 : 0));
            }
        }
    }
}

void TreeMap::discardStoredTree(const TreeMapEntryPtr& top) noexcept {
    // Entries of another map are left as they are.
    auto ownEntry = [](const TreeMapEntry* e) { return e && !e->inMap; };
    // A null or foreign top leaves nothing to take apart.
    if (!ownEntry(top.get())) return;
    // Nothing walks the set; it only answers whether an entry was met.
    std::unordered_set<const TreeMapEntry*> met;
    std::vector<TreeMapEntry*> reached;
    std::vector<TreeMapEntry*> pending{top.get()};
    met.insert(top.get());
    bool sharedOrCyclic = false;
    while (!pending.empty()) {
        TreeMapEntry* e = pending.back();
        pending.pop_back();
        reached.push_back(e);
        for (TreeMapEntry* child : {e->left.get(), e->right.get()}) {
            if (!ownEntry(child)) continue;
            if (met.insert(child).second) {
                pending.push_back(child);
            } else {
                sharedOrCyclic = true;
            }
        }
    }
    // A plain tree frees itself once its last outside pointer goes, so the links are cut only when
    // an entry was met twice. Parent links are weak and can stay, as they keep nothing alive.
    if (!sharedOrCyclic) return;
    // Hold every entry while the links go, so none is freed under the loop.
    std::vector<TreeMapEntryPtr> held;
    held.reserve(reached.size());
    for (TreeMapEntry* e : reached) held.push_back(shared(e));
    for (TreeMapEntry* e : reached) {
        e->left = nullptr;
        e->right = nullptr;
    }
}

void TreeMap::readObject(object::ObjectInputStream& input) {
    // Everything is read and checked before anything changes, so a refused
    // document leaves the map as it was.
    Value storedComparator = input.readObject("comparator");
    object::ComparatorPtr comparator;
    if (!storedComparator.isNullish()) {
        comparator = storedComparator.as<object::Comparator>();
        if (!comparator) throw runtime::error::TypeError("value for key 'comparator' is not a Comparator");
    }
    Value storedRoot = input.readObject("root");
    TreeMapEntryPtr newRoot;
    if (!storedRoot.isNullish()) {
        newRoot = storedRoot.as<TreeMapEntry>();
        if (!newRoot) throw runtime::error::TypeError("value for key 'root' is not a TreeMapEntry");
    }
    int32_t size = input.readInt("size");
    try {
        // The check needs inMap still unset on the new entries, so marking them has to wait until
        // the tree is accepted. A root that some map holds, this one included, is refused.
        checkStoredTree(newRoot, size, comparator);
    } catch (...) {
        discardStoredTree(newRoot);
        throw;
    }
    // The old entries are released before root is overwritten, so that their flags are cleared.
    // Comparator, tree and size then change together, as each is only valid with the others.
    releaseTree();
    _comparator = std::move(comparator);
    root = std::move(newRoot);
    markInMap(root, true);
    _size = size;
    modCount = 0;
}

}  // namespace orvik::collection
