#pragma once

// Helpers shared by the collection tests: list builders, small registered
// classes for the class searches, and minimal subclasses of the skeletons.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/AbstractCollection.h"
#include "orvik/collection/AbstractList.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/LinkedList.h"
#include "orvik/object/Cloneable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace collection_test {

using runtime::Value;

inline orvik::collection::ArrayListPtr arrayList(std::initializer_list<Value> values, int32_t capacity = 10) {
    auto list = orvik::collection::ArrayList::create(capacity);
    for (const Value& v : values) list->add(v);
    return list;
}

inline orvik::collection::LinkedListPtr linkedList(std::initializer_list<Value> values) {
    auto list = orvik::collection::LinkedList::create();
    for (const Value& v : values) list->add(v);
    return list;
}

// The elements' text forms joined by commas, read through the iterator.
inline std::string joined(const orvik::collection::Collection& c) {
    std::string out;
    for (const Value& v : c) {
        if (!out.empty()) out += ',';
        out += v.toString();
    }
    return out;
}

// Registered classes for the exact-class searches.
class Base : public runtime::Object {
    ORVIK_CLASS(Base)
public:
    explicit Base(std::string name = {}) : name(std::move(name)) {}
    std::string toString() const override { return name; }
    std::string name;
};

class Derived : public Base {
    ORVIK_CLASS(Derived)
public:
    using Base::Base;
};

// A modifiable list built only on the skeleton's primitives, so that every
// other operation (iterators, searches, ranges, views) is the skeleton's own.
class VectorList : public orvik::collection::AbstractList {
    ORVIK_CLASS(VectorList)
public:
    VectorList() = default;
    explicit VectorList(std::initializer_list<Value> values) : items(values) {}

    Value get(int32_t index) const override {
        check(index, static_cast<int32_t>(items.size()) - 1);
        return items[static_cast<size_t>(index)];
    }
    Value set(int32_t index, const Value& value) override {
        check(index, static_cast<int32_t>(items.size()) - 1);
        Value old = items[static_cast<size_t>(index)];
        items[static_cast<size_t>(index)] = value;
        return old;
    }
    void addAt(int32_t index, const Value& value) override {
        check(index, static_cast<int32_t>(items.size()));
        items.insert(items.begin() + index, value);
        raiseModCount();
    }
    Value removeAt(int32_t index) override {
        check(index, static_cast<int32_t>(items.size()) - 1);
        Value old = items[static_cast<size_t>(index)];
        items.erase(items.begin() + index);
        raiseModCount();
        return old;
    }
    int32_t size() const override { return static_cast<int32_t>(items.size()); }

    std::vector<Value> items;

private:
    static void check(int32_t index, int32_t last);
};

// A read-only list of fixed numbers: get and size only.
class FixedList : public orvik::collection::AbstractList {
    ORVIK_CLASS(FixedList)
public:
    explicit FixedList(int32_t n = 3) : n(n) {}
    Value get(int32_t index) const override;
    int32_t size() const override { return n; }
    int32_t n;
};

// A collection without any of the optional operations.
class BareCollection : public orvik::collection::AbstractCollection {
    ORVIK_CLASS(BareCollection)
public:
    BareCollection() = default;
};

// A collection whose size claims `claimed` while its iterator yields `actual`
// numbers 0, 1, ...
class LyingCollection : public orvik::collection::AbstractCollection {
    ORVIK_CLASS(LyingCollection)
public:
    LyingCollection(int32_t claimed = 0, int32_t actual = 0) : claimed(claimed), actual(actual) {}
    orvik::collection::iterator::IteratorPtr iterator() const override;
    int32_t size() const override { return claimed; }
    int32_t claimed;
    int32_t actual;
};

// A cloneable object that holds a list (hashed by identity, so a cycle
// through it can be cloned through a context).
class Holder : public runtime::Object, public orvik::object::Cloneable {
    ORVIK_CLASS(Holder)
public:
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override;
    orvik::collection::ArrayListPtr list;
};

template <class E, class F>
void expectError(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no error thrown, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.message(), message);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong error kind: " << e.what();
    }
}

}  // namespace collection_test
