#include "orvik/collection/ArrayList.h"

#include <limits>
#include <typeinfo>
#include <vector>

#include "orvik/collection/ArrayListItr.h"
#include "orvik/collection/ArrayListListItr.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/util/ArrayUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/MemoryError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;
using runtime::error::RangeError;
using util::ArrayUtil;

ORVIK_DEFINE_CLASS(ArrayList, "orvik.collection::ArrayList", AbstractList,
                   .creator([] { return runtime::ObjectPtr(ArrayList::create()); }))

namespace {

constexpr int64_t kMaxCapacity = std::numeric_limits<int32_t>::max();

// A capacity request beyond the 32-bit range cannot be met.
int32_t checkedCapacity(int64_t minCapacity) {
    if (minCapacity > kMaxCapacity) throw runtime::error::MemoryError("Required array size too large");
    return static_cast<int32_t>(minCapacity);
}

}  // namespace

ArrayList::ArrayList(Owned, int32_t capacity) {
    if (capacity < 0) throw runtime::error::ArgumentError("Illegal Capacity: " + std::to_string(capacity));
    elementData = std::make_shared<runtime::Array>(static_cast<size_t>(capacity));
}

void ArrayList::trimToSize() {
    raiseModCount();
    if (_size < capacity()) elementData->setLength(static_cast<size_t>(_size));
}

void ArrayList::ensureCapacity(int32_t minCapacity) {
    raiseModCount();
    grow(minCapacity);
}

int32_t ArrayList::grownCapacity(int32_t oldCapacity, int64_t minCapacity) {
    if (minCapacity <= oldCapacity) return oldCapacity;
    int64_t newCapacity = runtime::Number::toInt32(oldCapacity * 3.0 / 2 + 1);
    if (newCapacity < minCapacity) newCapacity = minCapacity;
    return checkedCapacity(newCapacity);
}

void ArrayList::grow(int64_t minCapacity) {
    int32_t oldCapacity = capacity();
    int32_t newCapacity = grownCapacity(oldCapacity, minCapacity);
    // New slots are unset.
    if (newCapacity != oldCapacity) elementData->setLength(static_cast<size_t>(newCapacity));
}

bool ArrayList::contains(const Value& value) const {
    return indexOf(value) >= 0;
}

int32_t ArrayList::indexOf(const Value& value) const {
    const auto& items = elementData->items();
    for (int32_t i = 0; i < _size; ++i) {
        if (ObjectUtil::equals(value, items[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

int32_t ArrayList::indexOfClass(const runtime::ClassInfo* c) const {
    if (!c) throw runtime::error::ArgumentError("c must not be null");
    const auto& items = elementData->items();
    for (int32_t i = 0; i < _size; ++i) {
        if (&ObjectUtil::getClass(items[static_cast<size_t>(i)]) == c) return i;
    }
    return -1;
}

int32_t ArrayList::lastIndexOf(const Value& value) const {
    const auto& items = elementData->items();
    for (int32_t i = _size - 1; i >= 0; --i) {
        if (ObjectUtil::equals(value, items[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

int32_t ArrayList::lastIndexOfClass(const runtime::ClassInfo* c) const {
    if (!c) throw runtime::error::ArgumentError("c must not be null");
    const auto& items = elementData->items();
    for (int32_t i = _size - 1; i >= 0; --i) {
        if (&ObjectUtil::getClass(items[static_cast<size_t>(i)]) == c) return i;
    }
    return -1;
}

runtime::ObjectPtr ArrayList::clone(object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    std::shared_ptr<ArrayList> copy;
    if (context && context->isCloneRegistered(me)) {
        copy = context->fetchClone(me).cast<ArrayList>();
    }
    if (!copy) {
        copy = ArrayList::create(_size);
        if (context) context->registerClone(me, Value(copy));
    }
    // Copying never raises the copy's counter.
    int32_t n = _size;
    copy->grow(n);
    copy->_size = n;
    for (int32_t i = 0; i < n; ++i) {
        // Re-read the source each time: cloning an element may reach this list again.
        Value element = i < _size ? elementData->items()[static_cast<size_t>(i)] : Value(nullptr);
        Value copied = context ? ObjectUtil::clone(element, context) : element;
        copy->elementData->items()[static_cast<size_t>(i)] = std::move(copied);
    }
    return copy;
}

void ArrayList::readObject(object::ObjectInputStream& input) {
    // Everything is read and checked before anything changes, so a corrupt
    // document leaves the list as it was.
    int32_t size = input.readInt("size");
    auto data = input.readObject("elementData").as<runtime::Array>();
    if (!data) throw runtime::error::TypeError("value for key 'elementData' is not an Array");
    if (size < 0 || static_cast<size_t>(size) > data->length() || data->length() > static_cast<size_t>(kMaxCapacity)) {
        throw RangeError("size " + std::to_string(size) + " does not fit an elementData of length " +
                         std::to_string(data->length()));
    }
    // The list takes the stored array's slots into a body of its own, so no
    // two lists ever share one: another list over the same stored array
    // finds it empty.
    auto body = std::make_shared<runtime::Array>(std::move(data->items()));
    data->items().clear();
    elementData = std::move(body);
    _size = size;
    modCount = 0;
}

void ArrayList::writeObject(object::ObjectOutputStream& output) const {
    output.writeInt(_size, "size");
    output.writeObject(Value(elementData), "elementData");
}

runtime::ArrayPtr ArrayList::toArray() const {
    return ArrayUtil::copyOf(*elementData, _size);
}

Value ArrayList::slotAt(int32_t i) const {
    if (i < 0 || i >= capacity()) {
        throw RangeError("slot " + std::to_string(i) + " beyond capacity " + std::to_string(capacity()));
    }
    return elementData->items()[static_cast<size_t>(i)];
}

Value ArrayList::get(int32_t index) const {
    if (index >= _size) throw RangeError(outOfBoundsMsg(index));
    if (index < 0) return Value(nullptr);
    return elementData->items()[static_cast<size_t>(index)];
}

Value ArrayList::set(int32_t index, const Value& value) {
    rangeCheck(index);
    Value& slot = elementData->items()[static_cast<size_t>(index)];
    Value old = std::move(slot);
    slot = value;
    return old;
}

bool ArrayList::add(const Value& value) {
    ensureCapacity(checkedCapacity(int64_t(_size) + 1));
    elementData->items()[static_cast<size_t>(_size)] = value;
    ++_size;
    return true;
}

void ArrayList::addAt(int32_t index, const Value& value) {
    rangeCheckForAdd(index);
    ensureCapacity(checkedCapacity(int64_t(_size) + 1));
    ArrayUtil::arrayCopy(elementData.get(), index, elementData.get(), index + 1, _size - index);
    elementData->items()[static_cast<size_t>(index)] = value;
    ++_size;
}

bool ArrayList::remove(const Value& value) {
    const auto& items = elementData->items();
    for (int32_t i = 0; i < _size; ++i) {
        if (ObjectUtil::equals(value, items[static_cast<size_t>(i)])) {
            fastRemove(i);
            return true;
        }
    }
    return false;
}

Value ArrayList::removeAt(int32_t index) {
    rangeCheck(index);
    raiseModCount();
    Value old = elementData->items()[static_cast<size_t>(index)];
    ArrayUtil::arrayCopy(elementData.get(), index + 1, elementData.get(), index, _size - index - 1);
    elementData->items()[static_cast<size_t>(--_size)] = Value(nullptr);
    return old;
}

void ArrayList::fastRemove(int32_t index) {
    raiseModCount();
    ArrayUtil::arrayCopy(elementData.get(), index + 1, elementData.get(), index, _size - index - 1);
    elementData->items()[static_cast<size_t>(--_size)] = Value(nullptr);
}

void ArrayList::clear() {
    raiseModCount();
    auto& items = elementData->items();
    for (int32_t i = 0; i < _size; ++i) items[static_cast<size_t>(i)] = Value(nullptr);
    _size = 0;
}

bool ArrayList::addAll(const Collection& c) {
    if (c.isEmpty()) return false;
    int32_t n = c.size();
    if (&c != this && typeid(c) == typeid(ArrayList)) {
        // Another plain list is copied slot by slot, without an iterator
        // object: its walk cannot fail, and the end state is the walk's.
        const auto& from = dynamic_cast<const ArrayList&>(c).elementData->items();
        ensureCapacity(checkedCapacity(int64_t(_size) + n));
        auto& to = elementData->items();
        for (int32_t k = 0; k < n; ++k) to[static_cast<size_t>(_size + k)] = from[static_cast<size_t>(k)];
        _size += n;
        return true;
    }
    auto it = c.iterator();
    ensureCapacity(checkedCapacity(int64_t(_size) + n));
    // Each element counts as soon as it is stored, so an error from the
    // iterator leaves a whole list holding the elements added before it.
    while (it->hasNext()) {
        Value element = it->next();
        grow(int64_t(_size) + 1);
        elementData->items()[static_cast<size_t>(_size)] = std::move(element);
        ++_size;
    }
    return true;
}

bool ArrayList::addAllAt(int32_t index, const Collection& c) {
    rangeCheckForAdd(index);
    if (c.isEmpty()) return false;
    int32_t n = c.size();
    auto it = c.iterator();
    ensureCapacity(checkedCapacity(int64_t(_size) + n));
    // Gather first, then open the gap: an error from the iterator then
    // leaves the elements as they were instead of half shifted.
    std::vector<Value> incoming;
    while (it->hasNext()) incoming.push_back(it->next());
    auto count = static_cast<int32_t>(incoming.size());
    grow(checkedCapacity(int64_t(_size) + count));
    ArrayUtil::arrayCopy(elementData.get(), index, elementData.get(), index + count, _size - index);
    auto& items = elementData->items();
    for (int32_t k = 0; k < count; ++k) {
        items[static_cast<size_t>(index + k)] = std::move(incoming[static_cast<size_t>(k)]);
    }
    _size += count;
    return true;
}

bool ArrayList::removeAll(const Collection& c) {
    return batchRemove(c, false);
}

bool ArrayList::retainAll(const Collection& c) {
    return batchRemove(c, true);
}

bool ArrayList::batchRemove(const Collection& c, bool complement) {
    int32_t r = 0;
    int32_t w = 0;
    // Makes the list whole after the walk, also when contains fails midway:
    // the elements not yet examined move down behind the staying ones.
    auto finish = [&] {
        if (r < _size) {
            ArrayUtil::arrayCopy(elementData.get(), r, elementData.get(), w, _size - r);
            w += _size - r;
        }
        if (w == _size) return false;
        auto& items = elementData->items();
        for (int32_t i = w; i < _size; ++i) items[static_cast<size_t>(i)] = Value(nullptr);
        raiseModCount(_size - w);
        _size = w;
        return true;
    };
    try {
        for (; r < _size; ++r) {
            Value element = elementData->items()[static_cast<size_t>(r)];
            if (c.contains(element) == complement) {
                elementData->items()[static_cast<size_t>(w++)] = std::move(element);
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    return finish();
}

iterator::IteratorPtr ArrayList::iterator() const {
    return std::make_shared<ArrayListItr>(selfAs<ArrayList>());
}

iterator::ListIteratorPtr ArrayList::listIterator(int32_t index) const {
    return std::make_shared<ArrayListListItr>(selfAs<ArrayList>(), index);
}

void ArrayList::removeRangeInternal(int32_t fromIndex, int32_t toIndex) {
    // Callers validate; a bad range still fails here before anything changes.
    if (fromIndex < 0 || toIndex > _size || fromIndex > toIndex) rangeCheckInternal(fromIndex, toIndex, _size);
    raiseModCount();
    ArrayUtil::arrayCopy(elementData.get(), toIndex, elementData.get(), fromIndex, _size - toIndex);
    int32_t newSize = _size - (toIndex - fromIndex);
    auto& items = elementData->items();
    for (int32_t i = newSize; i < _size; ++i) items[static_cast<size_t>(i)] = Value(nullptr);
    _size = newSize;
}

void ArrayList::rangeCheck(int32_t index) const {
    if (index >= _size || index < 0) throw RangeError(outOfBoundsMsg(index));
}

void ArrayList::rangeCheckForAdd(int32_t index) const {
    if (index > _size || index < 0) throw RangeError(outOfBoundsMsg(index));
}

std::string ArrayList::outOfBoundsMsg(int32_t index) const {
    return "Index: " + std::to_string(index) + ", Size: " + std::to_string(_size);
}

bool ArrayList::equals(const Value& other) const {
    auto collection = other.as<Collection>();
    if (!collection) return false;
    if (collection->size() != _size) return false;
    auto list = other.as<ArrayList>();
    // A list with a store of its own compares through get.
    if (!list || !list->elementData) return AbstractList::equals(other);
    const auto& mine = elementData->items();
    const auto& theirs = list->elementData->items();
    for (int32_t i = 0; i < _size; ++i) {
        if (!ObjectUtil::equals(theirs[static_cast<size_t>(i)], mine[static_cast<size_t>(i)])) return false;
    }
    return true;
}

}  // namespace orvik::collection
