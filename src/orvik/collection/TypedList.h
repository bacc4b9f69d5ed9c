#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/memory/Arena.h"
#include "orvik/memory/ArenaAllocator.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

// An ArrayList whose elements are all of class T (or null), kept as
// std::shared_ptr<T> and read typed: at(i) and range-for give
// `const std::shared_ptr<T>&`, with no cast and no reference-count change.
//
// To the streams and to code that holds values of any kind it is an
// "orvik.collection::ArrayList" (getClass, as<ArrayList>, every List
// operation): the same stored form byte for byte, capacity and unused slots
// included, and the same growth, modification counts and errors. The
// Value-taking operations take only a T or null (another kind is the
// runtime's type coercion error, and nothing changes); no value is stored
// as null.
//
// A stored list reads back as a plain ArrayList; adopt turns one into a
// typed list after checking every element (what a record's field table
// does, see object::FieldTable).
template <class T>
class TypedList final : public ArrayList {
    static_assert(std::is_base_of_v<runtime::Object, T>, "a typed list holds objects");

public:
    using Element = std::shared_ptr<T>;

    TypedList(Owned key, int32_t capacity)
        : ArrayList(key, OwnStore{}), _items(memory::ArenaAllocator<Element>(memory::Arena::current())) {
        if (capacity < 0) throw runtime::error::ArgumentError("Illegal Capacity: " + std::to_string(capacity));
        _capacity = capacity;
    }
    // Collections are only made owned (see Owned.h).
    static std::shared_ptr<TypedList> create(int32_t capacity = 10) { return makeOwned<TypedList>(capacity); }

    // The source itself when it is a TypedList<T>; otherwise a new typed
    // list with the same elements, size, capacity and unused slots (so it
    // writes the same bytes). Refuses a list holding anything but T or null
    // with the type error "value for key '<key>' is not a list of <T>
    // (element <i> is a <Class>)".
    static std::shared_ptr<TypedList> adopt(const ArrayList& source, std::string_view key) {
        if (auto* typed = dynamic_cast<const TypedList*>(&source)) {
            return std::static_pointer_cast<TypedList>(typed->self());
        }
        auto list = create(0);
        int32_t size = source.size();
        int32_t capacity = source.capacity();
        list->_items.reserve(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i) {
            runtime::Value element = source.get(i);
            if (element.isNull()) {
                list->_items.emplace_back();
                continue;
            }
            auto typed = element.template as<T>();
            if (!typed) {
                throwNotAList(key, "element " + std::to_string(i) + " is " +
                                       CollectionSupport::withArticle(className(element)));
            }
            list->_items.push_back(std::move(typed));
        }
        // Unused slots: null where an element was removed, then never filled.
        int32_t filled = size;
        for (int32_t i = size; i < capacity; ++i) {
            runtime::Value slot = source.slotAt(i);
            if (slot.isNull() && filled == i) {
                filled = i + 1;
            } else if (!slot.isUndefined()) {
                throwNotAList(key, "slot " + std::to_string(i) + " beyond its size is set");
            }
        }
        list->_size = size;
        list->_capacity = capacity;
        list->_filled = filled;
        return list;
    }

    // The element at index; the list's range error "Index: <i>, Size: <n>"
    // below 0 and at or beyond the size.
    const Element& at(int32_t index) const {
        if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(_size)) {
            throw runtime::error::RangeError(outOfBoundsMsg(index));
        }
        return _items[static_cast<size_t>(index)];
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    bool add(const std::shared_ptr<U>& element) {
        reserveFor(int64_t(_size) + 1);
        append(element);
        return true;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    void addAt(int32_t index, const std::shared_ptr<U>& element) {
        insertAt(index, element);
    }
    // Stores element at index and gives the element it replaced.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Element set(int32_t index, const std::shared_ptr<U>& element) {
        return replace(index, element);
    }

    // Range-for over the elements as `const std::shared_ptr<T>&`. Fails fast
    // like the list's iterators: a structural change during the walk is a
    // ConcurrentModificationError at the next step.
    class Cursor {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        const Element& operator*() const { return _list->_items[static_cast<size_t>(_index)]; }
        Cursor& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const {
            if (_list->modCount != _expectedModCount) throw error::ConcurrentModificationError();
            return _index >= _list->_size;
        }

    private:
        friend class TypedList;
        explicit Cursor(const TypedList* list) : _list(list), _expectedModCount(list->modCount) {}

        const TypedList* _list;
        int32_t _index = 0;
        int32_t _expectedModCount;
    };
    Cursor begin() const { return Cursor(this); }
    std::default_sentinel_t end() const noexcept { return {}; }

    // Makes room for count elements in the list's own storage, so that
    // adding them allocates once. Nothing observable changes: the capacity,
    // the counter and the stored form stay as they are.
    void reserveStorage(int32_t count) {
        if (count > 0) _items.reserve(static_cast<size_t>(count));
    }

    // The List operations, as ArrayList has them.
    void trimToSize() override {
        raiseModCount();
        if (_size < _capacity) {
            _capacity = _size;
            _filled = _size;
        }
    }
    void ensureCapacity(int32_t minCapacity) override { reserveFor(minCapacity); }
    int32_t capacity() const noexcept override { return _capacity; }
    bool contains(const runtime::Value& value) const override { return indexOf(value) >= 0; }
    int32_t indexOf(const runtime::Value& value) const override {
        for (int32_t i = 0; i < _size; ++i) {
            if (object::ObjectUtil::equals(value, valueAt(i))) return i;
        }
        return -1;
    }
    int32_t lastIndexOf(const runtime::Value& value) const override {
        for (int32_t i = _size - 1; i >= 0; --i) {
            if (object::ObjectUtil::equals(value, valueAt(i))) return i;
        }
        return -1;
    }
    int32_t indexOfClass(const runtime::ClassInfo* c) const override {
        if (!c) throw runtime::error::ArgumentError("c must not be null");
        for (int32_t i = 0; i < _size; ++i) {
            if (&object::ObjectUtil::getClass(valueAt(i)) == c) return i;
        }
        return -1;
    }
    int32_t lastIndexOfClass(const runtime::ClassInfo* c) const override {
        if (!c) throw runtime::error::ArgumentError("c must not be null");
        for (int32_t i = _size - 1; i >= 0; --i) {
            if (&object::ObjectUtil::getClass(valueAt(i)) == c) return i;
        }
        return -1;
    }
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override {
        runtime::Value me(self());
        if (context && context->isBeingCloned(me)) {
            runtime::Value registered = context->fetchClone(me);
            return registered.isObject() ? registered.object() : nullptr;
        }
        std::shared_ptr<TypedList> copy;
        if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).template as<TypedList>();
        if (!copy) {
            copy = create(_size);
            if (context) context->registerClone(me, runtime::Value(copy));
        }
        // Copying never raises the copy's counter.
        int32_t n = _size;
        copy->_capacity = grownCapacity(copy->_capacity, n);
        copy->_items.clear();
        copy->_items.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            // Re-read the source each time: cloning an element may reach this list again.
            Element element = i < _size ? _items[static_cast<size_t>(i)] : nullptr;
            if (context && element) {
                element = object::ObjectUtil::clone(runtime::Value(element), context).template cast<T>();
            }
            copy->_items.push_back(std::move(element));
        }
        copy->_size = n;
        if (copy->_filled < n) copy->_filled = n;
        return copy;
    }
    // Reads a stored ArrayList and adopts it (the elements checked as adopt
    // does, under the key "elementData"); nothing changes when it is refused.
    void readObject(object::ObjectInputStream& input) override {
        auto plain = ArrayList::create(0);
        plain->readObject(input);
        auto typed = adopt(*plain, "elementData");
        _items = std::move(typed->_items);
        _size = typed->_size;
        _capacity = typed->_capacity;
        _filled = typed->_filled;
        modCount = 0;
    }
    void writeObject(object::ObjectOutputStream& output) const override {
        output.writeInt(_size, "size");
        auto data = std::make_shared<runtime::Array>(static_cast<size_t>(_capacity));
        auto& slots = data->items();
        for (int32_t i = 0; i < _size; ++i) slots[static_cast<size_t>(i)] = valueAt(i);
        for (int32_t i = _size; i < _filled; ++i) slots[static_cast<size_t>(i)] = runtime::Value(nullptr);
        output.writeObject(runtime::Value(data), "elementData");
    }
    runtime::ArrayPtr toArray() const override {
        auto array = std::make_shared<runtime::Array>(static_cast<size_t>(_size));
        for (int32_t i = 0; i < _size; ++i) array->items()[static_cast<size_t>(i)] = valueAt(i);
        return array;
    }
    runtime::Value get(int32_t index) const override {
        if (index >= _size) throw runtime::error::RangeError(outOfBoundsMsg(index));
        if (index < 0) return runtime::Value(nullptr);
        return valueAt(index);
    }
    runtime::Value set(int32_t index, const runtime::Value& value) override {
        return runtime::Value(replace(index, value.template cast<T>()));
    }
    bool add(const runtime::Value& value) override {
        Element element = value.template cast<T>();
        reserveFor(int64_t(_size) + 1);
        append(std::move(element));
        return true;
    }
    void addAt(int32_t index, const runtime::Value& value) override { insertAt(index, value.template cast<T>()); }
    bool remove(const runtime::Value& value) override {
        for (int32_t i = 0; i < _size; ++i) {
            if (object::ObjectUtil::equals(value, valueAt(i))) {
                raiseModCount();
                eraseAt(i);
                return true;
            }
        }
        return false;
    }
    runtime::Value removeAt(int32_t index) override {
        rangeCheck(index);
        raiseModCount();
        Element old = eraseAt(index);
        return runtime::Value(old);
    }
    void clear() override {
        raiseModCount();
        _items.clear();
        _size = 0;
    }
    bool addAll(const Collection& c) override {
        if (c.isEmpty()) return false;
        int32_t n = c.size();
        // Another list of T: its elements as they are, with no iterator and
        // no check (the model's copies take whole lists so). A list adding
        // itself fails fast through the iterator below, as it always did.
        if (auto* typed = dynamic_cast<const TypedList*>(&c); typed && typed != this) {
            reserveFor(int64_t(_size) + n);
            _items.reserve(_items.size() + static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) {
                _capacity = grownCapacity(_capacity, int64_t(_size) + 1);
                append(typed->_items[static_cast<size_t>(i)]);
            }
            return true;
        }
        auto it = c.iterator();
        reserveFor(int64_t(_size) + n);
        // Each element counts as soon as it is stored, as in ArrayList.
        while (it->hasNext()) {
            Element element = it->next().template cast<T>();
            _capacity = grownCapacity(_capacity, int64_t(_size) + 1);
            append(std::move(element));
        }
        return true;
    }
    // addAll of another list of T, picked whenever the argument's type is
    // known to be one (the model's copies): its elements as they are, in one
    // step, with the same counter, capacity and result.
    bool addAll(const TypedList& other) {
        if (&other == this) return addAll(static_cast<const Collection&>(other));
        if (other._size == 0) return false;
        reserveFor(int64_t(_size) + other._size);
        _items.insert(_items.end(), other._items.begin(), other._items.end());
        _size += other._size;
        if (_filled < _size) _filled = _size;
        return true;
    }
    bool addAllAt(int32_t index, const Collection& c) override {
        if (index > _size || index < 0) throw runtime::error::RangeError(outOfBoundsMsg(index));
        if (c.isEmpty()) return false;
        int32_t n = c.size();
        auto it = c.iterator();
        reserveFor(int64_t(_size) + n);
        // Gather and check first: a failure leaves the elements as they were.
        std::vector<Element> incoming;
        while (it->hasNext()) incoming.push_back(it->next().template cast<T>());
        auto count = static_cast<int32_t>(incoming.size());
        _capacity = grownCapacity(_capacity, int64_t(_size) + count);
        _items.insert(_items.begin() + index, std::make_move_iterator(incoming.begin()),
                      std::make_move_iterator(incoming.end()));
        _size += count;
        if (_filled < _size) _filled = _size;
        return true;
    }
    bool removeAll(const Collection& c) override { return batchRemove(c, false); }
    bool retainAll(const Collection& c) override { return batchRemove(c, true); }
    bool equals(const runtime::Value& other) const override {
        auto collection = other.template as<Collection>();
        if (!collection) return false;
        if (collection->size() != _size) return false;
        auto list = other.template as<ArrayList>();
        if (!list) return AbstractList::equals(other);
        for (int32_t i = 0; i < _size; ++i) {
            if (!object::ObjectUtil::equals(list->get(i), valueAt(i))) return false;
        }
        return true;
    }

    runtime::Value slotAt(int32_t i) const override {
        if (i < 0 || i >= _capacity) {
            throw runtime::error::RangeError("slot " + std::to_string(i) + " beyond capacity " +
                                             std::to_string(_capacity));
        }
        if (i < _size) return valueAt(i);
        return i < _filled ? runtime::Value(nullptr) : runtime::Value();
    }

protected:
    void removeRangeInternal(int32_t fromIndex, int32_t toIndex) override {
        if (fromIndex < 0 || toIndex > _size || fromIndex > toIndex) rangeCheckInternal(fromIndex, toIndex, _size);
        raiseModCount();
        _items.erase(_items.begin() + fromIndex, _items.begin() + toIndex);
        _size = static_cast<int32_t>(_items.size());
    }
private:
    runtime::Value valueAt(int32_t i) const { return runtime::Value(_items[static_cast<size_t>(i)]); }

    static std::string className(const runtime::Value& value) { return object::ObjectUtil::getClass(value).name(); }
    [[noreturn]] static void throwNotAList(std::string_view key, const std::string& why) {
        throw runtime::error::TypeError("value for key '" + std::string(key) + "' is not a list of " +
                                        T::staticClass().name() + " (" + why + ")");
    }
    void rangeCheck(int32_t index) const {
        if (index >= _size || index < 0) throw runtime::error::RangeError(outOfBoundsMsg(index));
    }
    // ArrayList's ensureCapacity: raises the counter on every call.
    void reserveFor(int64_t minCapacity) {
        raiseModCount();
        _capacity = grownCapacity(_capacity, minCapacity);
    }
    void append(Element element) {
        _items.push_back(std::move(element));
        ++_size;
        if (_filled < _size) _filled = _size;
    }
    void insertAt(int32_t index, Element element) {
        if (index > _size || index < 0) throw runtime::error::RangeError(outOfBoundsMsg(index));
        reserveFor(int64_t(_size) + 1);
        _items.insert(_items.begin() + index, std::move(element));
        ++_size;
        if (_filled < _size) _filled = _size;
    }
    Element replace(int32_t index, Element element) {
        rangeCheck(index);
        Element& slot = _items[static_cast<size_t>(index)];
        Element old = std::move(slot);
        slot = std::move(element);
        return old;
    }
    Element eraseAt(int32_t index) {
        Element old = std::move(_items[static_cast<size_t>(index)]);
        _items.erase(_items.begin() + index);
        --_size;
        return old;
    }
    bool batchRemove(const Collection& c, bool complement) {
        int32_t r = 0;
        int32_t w = 0;
        // Makes the list whole after the walk, also when contains fails midway.
        auto finish = [&] {
            if (r < _size) {
                for (int32_t k = r; k < _size; ++k) {
                    _items[static_cast<size_t>(w + k - r)] = std::move(_items[static_cast<size_t>(k)]);
                }
                w += _size - r;
            }
            if (w == _size) return false;
            _items.resize(static_cast<size_t>(w));
            raiseModCount(_size - w);
            _size = w;
            return true;
        };
        try {
            for (; r < _size; ++r) {
                Element element = _items[static_cast<size_t>(r)];
                if (c.contains(runtime::Value(element)) == complement) {
                    _items[static_cast<size_t>(w++)] = std::move(element);
                }
            }
        } catch (...) {
            finish();
            throw;
        }
        return finish();
    }

    // A list made in an arena keeps its elements there too (see memory::ArenaScope).
    std::vector<Element, memory::ArenaAllocator<Element>> _items;
    // The stored form's backing array: its length, and how many of its
    // slots were ever filled (those beyond the size are null when written,
    // the rest unset), as ArrayList keeps them.
    int32_t _capacity = 0;
    int32_t _filled = 0;
};

template <class T>
using TypedListPtr = std::shared_ptr<TypedList<T>>;

}  // namespace orvik::collection
