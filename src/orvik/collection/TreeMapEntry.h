#pragma once

#include <memory>
#include <string>

#include "orvik/collection/MapEntry.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace orvik::collection {

class TreeMap;
class TreeMapEntry;
using TreeMapEntryPtr = std::shared_ptr<TreeMapEntry>;

// One node of a TreeMap's red-black tree ("orvik.collection::TreeMapEntry"
// in object stream documents). An entry owns its children; its parent link
// is weak, so a tree is no ownership cycle and an entry that outlives its
// map never points at a freed entry. Outside the library an entry is seen
// only as a MapEntry; the links are the tree map's.
//
// Stored form: "key", "value", "left", "right", "parent" (an entry or the
// null object) and "color" (boolean, true = black), in this order. Reading
// takes another kind of object under a link as no entry.
class TreeMapEntry : public runtime::Object, public MapEntry {
    ORVIK_CLASS(TreeMapEntry)
public:
    // A new entry is black.
    explicit TreeMapEntry(runtime::Value key = nullptr, runtime::Value value = nullptr,
                          const TreeMapEntryPtr& parent = nullptr);
    // Frees the subtree that nothing else holds entry by entry, so a deep
    // stored tree outside any map never unwinds recursively.
    ~TreeMapEntry() override;

    runtime::Value getKey() const override { return key; }
    runtime::Value getValue() const override { return value; }
    // On an entry of a tree this writes through to the map; no structural change.
    runtime::Value setValue(const runtime::Value& value) override;

    // A MapEntry of any class whose key and value match this one's
    // (TreeMap::valEquals, this side first).
    bool equals(const runtime::Value& other) const override;
    // Key hash XOR value hash (0 for null).
    int32_t hashCode() const override;
    // "key=value".
    std::string toString() const override;
    // Without a context: a new entry with the same colour, key, value and
    // links (so it links into this entry's tree). With one: a new entry with
    // the same colour, key and value cloned through the context, over a copy
    // of this entry's subtree (shape and colours, entry by entry, parents
    // linked to the copies); it has no parent, as a weak parent link could
    // not keep a copied ancestor alive. Only this entry's copy is recorded
    // with the context: entries compare by value, so recording every entry
    // would give equal entries of two trees one shared copy.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

    // The links and the colour, for diagnostics and tests (read-only).
    const TreeMapEntryPtr& leftEntry() const noexcept { return left; }
    const TreeMapEntryPtr& rightEntry() const noexcept { return right; }
    TreeMapEntryPtr parentEntry() const noexcept { return parent.lock(); }
    bool color() const noexcept { return _color; }

private:
    // Copies the subtree under top below topCopy (top's own key and value
    // included), without recursion. A link to an entry copied already (only
    // a stored document can describe shared or cyclic links) is left out, so
    // the copy is always a tree. Keys and values are cloned through the
    // context when there is one; inMap marks the copies as held by a map.
    static void copySubtree(const TreeMapEntry& top, TreeMapEntry& topCopy, object::CloningContext* context,
                            bool inMap);

    runtime::Value key;
    runtime::Value value;
    TreeMapEntryPtr left;
    TreeMapEntryPtr right;
    std::weak_ptr<TreeMapEntry> parent;
    bool _color = true;
    // Set while a map's tree holds the entry, so that a stored document
    // cannot make two maps share entries.
    bool inMap = false;

    friend class TreeMap;
};

}  // namespace orvik::collection
