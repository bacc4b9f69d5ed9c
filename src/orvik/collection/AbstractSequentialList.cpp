#include "orvik/collection/AbstractSequentialList.h"

#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(AbstractSequentialList, "orvik.collection::AbstractSequentialList", AbstractList)

namespace {
[[noreturn]] void indexError(int32_t index) {
    throw RangeError("Index: " + std::to_string(index));
}
}  // namespace

Value AbstractSequentialList::get(int32_t index) const {
    try {
        return listIterator(index)->next();
    } catch (const RangeError&) {
        indexError(index);
    }
}

Value AbstractSequentialList::set(int32_t index, const Value& value) {
    try {
        auto it = listIterator(index);
        Value old = it->next();
        it->set(value);
        return old;
    } catch (const RangeError&) {
        indexError(index);
    }
}

void AbstractSequentialList::addAt(int32_t index, const Value& value) {
    try {
        listIterator(index)->add(value);
    } catch (const RangeError&) {
        indexError(index);
    }
}

Value AbstractSequentialList::removeAt(int32_t index) {
    try {
        auto it = listIterator(index);
        Value old = it->next();
        it->remove();
        return old;
    } catch (const RangeError&) {
        indexError(index);
    }
}

bool AbstractSequentialList::addAllAt(int32_t index, const Collection& c) {
    try {
        bool modified = false;
        auto target = listIterator(index);
        auto source = c.iterator();
        while (source->hasNext()) {
            target->add(source->next());
            modified = true;
        }
        return modified;
    } catch (const RangeError&) {
        indexError(index);
    }
}

iterator::IteratorPtr AbstractSequentialList::iterator() const {
    return listIterator();
}

iterator::ListIteratorPtr AbstractSequentialList::listIterator(int32_t) const {
    notImplemented();
}

}  // namespace orvik::collection
