#include "orvik/collection/AbstractList.h"

#include "orvik/collection/AbstractListItr.h"
#include "orvik/collection/AbstractListListItr.h"
#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/SubList.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(AbstractList, "orvik.collection::AbstractList", AbstractCollection, .implements<List>())

Value AbstractList::get(int32_t) const { notImplemented(); }
Value AbstractList::set(int32_t, const Value&) { notSupported(); }
void AbstractList::addAt(int32_t, const Value&) { notSupported(); }
Value AbstractList::removeAt(int32_t) { notSupported(); }
int32_t AbstractList::size() const { notImplemented(); }
runtime::ObjectPtr AbstractList::clone(object::CloningContext*) const { notImplemented(); }

bool AbstractList::add(const Value& value) {
    addAt(size(), value);
    return true;
}

void AbstractList::clear() {
    removeRangeInternal(0, size());
}

bool AbstractList::addAllAt(int32_t index, const Collection& c) {
    rangeCheckForAdd(index);
    bool modified = false;
    auto it = c.iterator();
    while (it->hasNext()) {
        addAt(index, it->next());
        index = CollectionSupport::wrapAdd(index, 1);
        modified = true;
    }
    return modified;
}

int32_t AbstractList::indexOf(const Value& value) const {
    auto it = listIterator();
    while (it->hasNext()) {
        if (ObjectUtil::equals(value, it->next())) return it->previousIndex();
    }
    return -1;
}

int32_t AbstractList::indexOfClass(const runtime::ClassInfo* c) const {
    if (!c) throw runtime::error::ArgumentError("c must not be null");
    auto it = listIterator();
    while (it->hasNext()) {
        if (&ObjectUtil::getClass(it->next()) == c) return it->previousIndex();
    }
    return -1;
}

int32_t AbstractList::lastIndexOf(const Value& value) const {
    auto it = listIterator(size());
    while (it->hasPrevious()) {
        if (ObjectUtil::equals(value, it->previous())) return it->nextIndex();
    }
    return -1;
}

int32_t AbstractList::lastIndexOfClass(const runtime::ClassInfo* c) const {
    if (!c) throw runtime::error::ArgumentError("c must not be null");
    auto it = listIterator(size());
    while (it->hasPrevious()) {
        if (&ObjectUtil::getClass(it->previous()) == c) return it->nextIndex();
    }
    return -1;
}

iterator::IteratorPtr AbstractList::iterator() const {
    return std::make_shared<AbstractListItr>(selfAs<AbstractList>());
}

iterator::ListIteratorPtr AbstractList::listIterator(int32_t index) const {
    return std::make_shared<AbstractListListItr>(selfAs<AbstractList>(), index);
}

std::shared_ptr<List> AbstractList::subList(int32_t fromIndex, int32_t toIndex) {
    return std::make_shared<SubList>(selfAs<AbstractList>(), fromIndex, toIndex);
}

bool AbstractList::equals(const Value& other) const {
    if (other.get() == static_cast<const runtime::Object*>(this)) return true;
    auto list = other.as<List>();
    if (!list) return false;
    auto e1 = listIterator();
    auto e2 = list->listIterator();
    while (e1->hasNext() && e2->hasNext()) {
        Value o1 = e1->next();
        Value o2 = e2->next();
        if (!ObjectUtil::equals(o1, o2)) return false;
    }
    return !(e1->hasNext() || e2->hasNext());
}

int32_t AbstractList::hashCode() const {
    uint32_t hash = 1;
    auto it = iterator();
    while (it->hasNext()) {
        hash = 31 * hash + static_cast<uint32_t>(ObjectUtil::hashCode(it->next()));
    }
    return static_cast<int32_t>(hash);
}

void AbstractList::removeRange(int32_t fromIndex, int32_t toIndex) {
    rangeCheckInternal(fromIndex, toIndex, size());
    removeRangeInternal(fromIndex, toIndex);
}

void AbstractList::removeRangeInternal(int32_t fromIndex, int32_t toIndex) {
    auto it = listIterator(fromIndex);
    for (int64_t i = 0, n = int64_t(toIndex) - fromIndex; i < n; ++i) {
        it->next();
        it->remove();
    }
}

void AbstractList::rangeCheckInternal(int32_t fromIndex, int32_t toIndex, int32_t size) {
    if (fromIndex < 0) throw RangeError("fromIndex = " + std::to_string(fromIndex));
    if (toIndex > size) throw RangeError("toIndex = " + std::to_string(toIndex));
    if (fromIndex > toIndex) {
        throw RangeError("fromIndex(" + std::to_string(fromIndex) + ") > toIndex(" + std::to_string(toIndex) + ")");
    }
}

void AbstractList::raiseModCount(int32_t n) noexcept {
    modCount = CollectionSupport::wrapAdd(modCount, n);
}

void AbstractList::rangeCheckForAdd(int32_t index) const {
    int32_t n = size();
    if (index < 0 || index > n) throw RangeError(outOfBoundsMsg(index, n));
}

std::string AbstractList::outOfBoundsMsg(int32_t index, int32_t size) {
    return "Index: " + std::to_string(index) + ", Size: " + std::to_string(size);
}

}  // namespace orvik::collection
