#include "orvik/collection/AbstractCollection.h"

#include <cmath>
#include <limits>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/MemoryError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(AbstractCollection, "orvik.collection::AbstractCollection", runtime::Object,
                   .implements<Collection>())

void AbstractCollection::notImplemented() {
    throw runtime::error::DefinitionError("This method is not implemented");
}

void AbstractCollection::notSupported() {
    throw runtime::error::IllegalOperationError("This operation is not supported by this Collection");
}

iterator::IteratorPtr AbstractCollection::iterator() const { notImplemented(); }
int32_t AbstractCollection::size() const { notImplemented(); }
bool AbstractCollection::equals(const Value&) const { notImplemented(); }
int32_t AbstractCollection::hashCode() const { notImplemented(); }
runtime::ObjectPtr AbstractCollection::clone(object::CloningContext*) const { notImplemented(); }
void AbstractCollection::readObject(object::ObjectInputStream&) { notImplemented(); }
void AbstractCollection::writeObject(object::ObjectOutputStream&) const { notImplemented(); }
bool AbstractCollection::add(const Value&) { notSupported(); }

bool AbstractCollection::addAll(const Collection& c) {
    bool modified = false;
    auto it = c.iterator();
    while (it->hasNext()) {
        if (add(it->next())) modified = true;
    }
    return modified;
}

void AbstractCollection::clear() {
    auto it = iterator();
    while (it->hasNext()) {
        it->next();
        it->remove();
    }
}

bool AbstractCollection::contains(const Value& value) const {
    auto it = iterator();
    while (it->hasNext()) {
        if (ObjectUtil::equals(value, it->next())) return true;
    }
    return false;
}

bool AbstractCollection::containsAll(const Collection& c) const {
    auto it = c.iterator();
    while (it->hasNext()) {
        if (!contains(it->next())) return false;
    }
    return true;
}

bool AbstractCollection::isEmpty() const {
    return size() == 0;
}

bool AbstractCollection::remove(const Value& value) {
    auto it = iterator();
    while (it->hasNext()) {
        if (ObjectUtil::equals(value, it->next())) {
            it->remove();
            return true;
        }
    }
    return false;
}

bool AbstractCollection::removeAll(const Collection& c) {
    bool modified = false;
    auto it = iterator();
    while (it->hasNext()) {
        if (c.contains(it->next())) {
            it->remove();
            modified = true;
        }
    }
    return modified;
}

bool AbstractCollection::retainAll(const Collection& c) {
    bool modified = false;
    auto it = iterator();
    while (it->hasNext()) {
        if (!c.contains(it->next())) {
            it->remove();
            modified = true;
        }
    }
    return modified;
}

runtime::ArrayPtr AbstractCollection::toArray() const {
    // A size that a faulty subclass reports below 0 is taken as 0: the
    // result holds what the iterator yields either way.
    int32_t n = size();
    std::vector<Value> r(static_cast<size_t>(n < 0 ? 0 : n));
    auto it = iterator();
    for (size_t i = 0; i < r.size(); ++i) {
        if (!it->hasNext()) {
            r.resize(i);
            return std::make_shared<runtime::Array>(std::move(r));
        }
        r[i] = it->next();
    }
    if (it->hasNext()) return finishToArray(r, *it);
    return std::make_shared<runtime::Array>(std::move(r));
}

runtime::ArrayPtr AbstractCollection::finishToArray(std::vector<Value>& r, iterator::Iterator& it) {
    constexpr int32_t maxLength = std::numeric_limits<int32_t>::max();
    size_t i = r.size();
    while (it.hasNext()) {
        if (i == r.size()) {
            auto length = static_cast<int32_t>(r.size());
            if (length == maxLength) {
                throw runtime::error::MemoryError("Required array size too large");
            }
            int32_t grown = runtime::Number::toInt32((length / 2.0 + 1) * 3);
            r.resize(static_cast<size_t>(grown <= length ? maxLength : grown));
        }
        r[i++] = it.next();
    }
    r.resize(i);
    return std::make_shared<runtime::Array>(std::move(r));
}

std::string AbstractCollection::toString() const {
    auto it = iterator();
    if (!it->hasNext()) return "[]";
    std::string out = "[";
    const runtime::Object* me = this;
    for (;;) {
        Value e = it->next();
        out += e.get() == me ? std::string("(this Collection)") : e.toString();
        if (!it->hasNext()) return out + "]";
        out += ", ";
    }
}

}  // namespace orvik::collection
