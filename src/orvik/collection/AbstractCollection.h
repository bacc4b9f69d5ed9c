#pragma once

#include <cstdint>
#include <string>

#include "orvik/collection/Collection.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// Skeleton of a collection: every operation on top of iterator() and size()
// (and the iterator's remove for the removing operations). A subclass
// supplies iterator and size, add when it accepts elements, and equals,
// hashCode, clone, readObject and writeObject when it can be compared,
// hashed, cloned or streamed; without them these fail with a definition
// error "This method is not implemented".
class AbstractCollection : public runtime::Object, public virtual Collection {
    ORVIK_CLASS(AbstractCollection)
public:
    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;
    // Optional: an illegal-operation error "This operation is not supported by this Collection".
    bool add(const runtime::Value& value) override;
    bool addAll(const Collection& c) override;
    void clear() override;
    bool contains(const runtime::Value& value) const override;
    bool containsAll(const Collection& c) const override;
    bool isEmpty() const override;
    bool remove(const runtime::Value& value) override;
    bool removeAll(const Collection& c) override;
    bool retainAll(const Collection& c) override;
    runtime::ArrayPtr toArray() const override;
    // "[a, b]"; an element that is this very collection shows as "(this Collection)".
    std::string toString() const override;

protected:
    AbstractCollection() = default;

    [[noreturn]] static void notImplemented();
    [[noreturn]] static void notSupported();

private:
    static runtime::ArrayPtr finishToArray(std::vector<runtime::Value>& r, iterator::Iterator& it);
};

}  // namespace orvik::collection
