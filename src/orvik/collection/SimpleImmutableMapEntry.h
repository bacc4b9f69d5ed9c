#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/MapEntry.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace orvik::collection {

// A read-only key-value pair ("orvik.collection::SimpleImmutableMapEntry"):
// the snapshot that the tree map's look-ups hand out. It never follows later
// changes of the map.
//
// Stored form: "key" and "value".
class SimpleImmutableMapEntry : public runtime::Object, public MapEntry {
    ORVIK_CLASS(SimpleImmutableMapEntry)
public:
    explicit SimpleImmutableMapEntry(runtime::Value key = nullptr, runtime::Value value = nullptr);

    runtime::Value getKey() const override { return key; }
    runtime::Value getValue() const override { return value; }
    // Always an illegal-operation error "This operation is not supported".
    runtime::Value setValue(const runtime::Value& value) override;

    // A MapEntry of any class with keys and values equal by ObjectUtil.
    bool equals(const runtime::Value& other) const override;
    // Key hash XOR value hash (0 for null), as the live entry's.
    int32_t hashCode() const override;
    // "key=value".
    std::string toString() const override;
    // Without a context a new snapshot of the same key and value; with one,
    // the copy is recorded first and then given the key and value cloned
    // through the context.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

private:
    runtime::Value key;
    runtime::Value value;
};

using SimpleImmutableMapEntryPtr = std::shared_ptr<SimpleImmutableMapEntry>;

}  // namespace orvik::collection
