#include "orvik/collection/LinkedList.h"

#include <string>
#include <vector>

#include "orvik/collection/LinkedListListItr.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(LinkedList, "orvik.collection::LinkedList", AbstractSequentialList,
                   .creator([] { return runtime::ObjectPtr(LinkedList::create()); }))

namespace {

std::string indexMessage(int32_t index, int32_t size) {
    return "Index: " + std::to_string(index) + ", Size: " + std::to_string(size);
}

LinkedListEntryPtr emptyRing() {
    auto header = std::make_shared<LinkedListEntry>(Value(nullptr), nullptr, nullptr);
    header->next = header;
    header->previous = header;
    return header;
}

}  // namespace

LinkedList::LinkedList(Owned) : header(emptyRing()) {}

LinkedList::~LinkedList() {
    breakRing();
}

void LinkedList::breakRing() noexcept {
    if (!header) return;
    // Walk with owning pointers so that no entry dies while it is being
    // cleared; each one dies once both neighbours have let go of it.
    LinkedListEntryPtr e = header->next;
    while (e && e != header) {
        LinkedListEntryPtr next = std::move(e->next);
        e->previous.reset();
        e->element = Value(nullptr);
        e = std::move(next);
    }
    header->next.reset();
    header->previous.reset();
}

Value LinkedList::getFirst() const {
    if (_size == 0) throw RangeError();
    return header->next->element;
}

Value LinkedList::getLast() const {
    if (_size == 0) throw RangeError();
    return header->previous->element;
}

Value LinkedList::removeFirst() {
    return removeEntry(header->next);
}

Value LinkedList::removeLast() {
    return removeEntry(header->previous);
}

void LinkedList::addFirst(const Value& value) {
    addBeforeEntry(value, header->next);
}

void LinkedList::addLast(const Value& value) {
    addBeforeEntry(value, header);
}

bool LinkedList::contains(const Value& value) const {
    return indexOf(value) != -1;
}

bool LinkedList::add(const Value& value) {
    addBeforeEntry(value, header);
    return true;
}

bool LinkedList::remove(const Value& value) {
    for (LinkedListEntry* e = header->next.get(); e != header.get(); e = e->next.get()) {
        if (ObjectUtil::equals(value, e->element)) {
            // e->previous->next owns e; take a handle before unlinking.
            removeEntry(LinkedListEntryPtr(e->previous->next));
            return true;
        }
    }
    return false;
}

bool LinkedList::addAll(const Collection& c) {
    return addAllAt(_size, c);
}

bool LinkedList::addAllAt(int32_t index, const Collection& c) {
    rangeCheckForAdd(index);
    int32_t n = c.size();
    if (n == 0) return false;
    raiseModCount();
    // Gather first, then link: an error from the iterator (or a collection
    // that is this list) then leaves the ring and the size consistent.
    std::vector<Value> incoming;
    auto it = c.iterator();
    while (it->hasNext()) incoming.push_back(it->next());
    LinkedListEntryPtr successor = index == _size ? header : entry(index);
    LinkedListEntryPtr predecessor = successor->previous;
    for (Value& v : incoming) {
        auto e = std::make_shared<LinkedListEntry>(std::move(v), successor, predecessor);
        predecessor->next = e;
        predecessor = std::move(e);
    }
    successor->previous = std::move(predecessor);
    _size += static_cast<int32_t>(incoming.size());
    return true;
}

void LinkedList::clear() {
    breakRing();
    header->next = header;
    header->previous = header;
    _size = 0;
    raiseModCount();
}

Value LinkedList::get(int32_t index) const {
    return entry(index)->element;
}

Value LinkedList::set(int32_t index, const Value& value) {
    LinkedListEntryPtr e = entry(index);
    Value old = std::move(e->element);
    e->element = value;
    return old;
}

void LinkedList::addAt(int32_t index, const Value& value) {
    addBeforeEntry(value, index == _size ? header : entry(index));
}

Value LinkedList::removeAt(int32_t index) {
    return removeEntry(entry(index));
}

int32_t LinkedList::indexOf(const Value& value) const {
    int32_t index = 0;
    for (LinkedListEntry* e = header->next.get(); e != header.get(); e = e->next.get()) {
        if (ObjectUtil::equals(value, e->element)) return index;
        ++index;
    }
    return -1;
}

int32_t LinkedList::lastIndexOf(const Value& value) const {
    int32_t index = _size;
    for (LinkedListEntry* e = header->previous.get(); e != header.get(); e = e->previous.get()) {
        --index;
        if (ObjectUtil::equals(value, e->element)) return index;
    }
    return -1;
}

iterator::ListIteratorPtr LinkedList::listIterator(int32_t index) const {
    return std::make_shared<LinkedListListItr>(selfAs<LinkedList>(), index);
}

runtime::ObjectPtr LinkedList::clone(object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    std::shared_ptr<LinkedList> copy;
    if (context && context->isCloneRegistered(me)) {
        copy = context->fetchClone(me).cast<LinkedList>();
    }
    if (!copy) {
        copy = LinkedList::create();
        if (context) context->registerClone(me, Value(copy));
    }
    // Snapshot the elements first: cloning one may reach this list again,
    // and the copy may be this very list when a context registered it so.
    std::vector<Value> elements;
    elements.reserve(static_cast<size_t>(_size));
    for (LinkedListEntry* e = header->next.get(); e != header.get(); e = e->next.get()) {
        elements.push_back(e->element);
    }
    // A fresh empty ring; entries the registered copy may have had are let go.
    copy->breakRing();
    copy->header = emptyRing();
    copy->_size = 0;
    for (const Value& element : elements) {
        copy->add(context ? ObjectUtil::clone(element, context) : element);
    }
    return copy;
}

runtime::ArrayPtr LinkedList::toArray() const {
    auto result = std::make_shared<runtime::Array>(static_cast<size_t>(_size));
    size_t i = 0;
    for (LinkedListEntry* e = header->next.get(); e != header.get() && i < result->length(); e = e->next.get()) {
        result->items()[i++] = e->element;
    }
    return result;
}

LinkedListEntryPtr LinkedList::entry(int32_t index) const {
    if (index < 0 || index >= _size) throw RangeError(indexMessage(index, _size));
    // Walk through the owning links without copying them on every step.
    const LinkedListEntryPtr* e = &header;
    if (index < (_size >> 1)) {
        for (int32_t i = 0; i <= index; ++i) e = &(*e)->next;
    } else {
        for (int32_t i = _size; i > index; --i) e = &(*e)->previous;
    }
    return *e;
}

LinkedListEntryPtr LinkedList::addBeforeEntry(const Value& value, const LinkedListEntryPtr& entry) {
    // Hold the successor: the reference may be a link that the splice rewrites.
    LinkedListEntryPtr successor = entry;
    if (!successor || !successor->previous) throw error::ConcurrentModificationError();
    auto e = std::make_shared<LinkedListEntry>(value, successor, successor->previous);
    e->previous->next = e;
    successor->previous = e;
    ++_size;
    raiseModCount();
    return e;
}

Value LinkedList::removeEntry(const LinkedListEntryPtr& entry) {
    if (!entry || entry == header) throw RangeError();
    // Hold the entry: the reference may be one of the links cleared below.
    LinkedListEntryPtr e = entry;
    // An entry that is no longer linked: the list changed behind an iterator.
    if (!e->previous || !e->next) throw error::ConcurrentModificationError();
    e->previous->next = e->next;
    e->next->previous = e->previous;
    e->next.reset();
    e->previous.reset();
    Value element = std::move(e->element);
    e->element = Value(nullptr);
    --_size;
    raiseModCount();
    return element;
}

void LinkedList::rangeCheckForAdd(int32_t index) const {
    if (index < 0 || index > _size) throw RangeError(indexMessage(index, _size));
}

}  // namespace orvik::collection
