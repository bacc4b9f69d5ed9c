#pragma once

// Helpers shared by the tree map and tree set tests: comparators and keyed
// objects of their own, builders, and the red-black invariant check.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "orvik/collection/Collection.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/object/Comparator.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tree_test_support {

using runtime::Value;

// Numbers from the greatest down (a newest-first order for times). All
// instances are equal; storable with an empty record.
class ReverseNumbers : public runtime::Object,
                       public orvik::object::Comparator,
                       public orvik::object::Serializable {
    ORVIK_CLASS(ReverseNumbers)
public:
    int32_t compare(const Value& a, const Value& b) const override;
    bool equals(const Value& other) const override;
    int32_t hashCode() const override { return 7; }
    void readObject(orvik::object::ObjectInputStream&) override {}
    void writeObject(orvik::object::ObjectOutputStream&) const override {}
};

// The natural order, counting its calls; equal only to itself.
class CountingComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(CountingComparator)
public:
    int32_t compare(const Value& a, const Value& b) const override;
    bool equals(const Value& other) const override { return other.get() == this; }
    int32_t hashCode() const override { return 11; }
    mutable int32_t calls = 0;
};

// An object with a rank and a name (its text form).
class Ranked : public runtime::Object {
    ORVIK_CLASS(Ranked)
public:
    explicit Ranked(int32_t rank = 0, std::string name = {}) : rank(rank), name(std::move(name)) {}
    std::string toString() const override { return name; }
    int32_t rank;
    std::string name;
};

// Ranked objects by rank only.
class ByRank : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ByRank)
public:
    int32_t compare(const Value& a, const Value& b) const override;
    bool equals(const Value& other) const override { return other.get() == this; }
    int32_t hashCode() const override { return 13; }
};

inline std::shared_ptr<Ranked> ranked(int32_t rank, std::string name) {
    return std::make_shared<Ranked>(rank, std::move(name));
}

// A tree map of the given keys, each mapped to "v" and the key.
orvik::collection::TreeMapPtr treeMap(std::initializer_list<Value> keys, orvik::object::ComparatorPtr cmp = nullptr);

// The text forms of the elements, joined by commas, read through the iterator.
std::string joined(const orvik::collection::Collection& c);
// The same for the keys of a map (its key set).
std::string keysOf(const orvik::collection::Map& map);

// The text form of a map or collection held through an interface pointer.
template <class T>
std::string textOf(const std::shared_ptr<T>& p) {
    return std::dynamic_pointer_cast<runtime::Object>(p)->toString();
}

// The values an iterator hands out, joined by commas.
std::string drained(orvik::collection::iterator::Iterator& it);

// The tree's shape in brackets: (left key right), "-" for a missing child,
// a key with "*" when its entry is red.
std::string shapeOf(const orvik::collection::TreeMap& map);

// Search order under the map's comparison, the red-black rules, parent
// links and the size, all checked from the root.
::testing::AssertionResult isSoundRedBlackTree(const orvik::collection::TreeMap& map);

}  // namespace tree_test_support
