/*
 * Implements sorting, bisection, shuffling, swapping and searching over lists and collections.
 * Sorting, and the shuffle of longer lists that are not array lists, take one path: toArray copies
 * the elements, the copy is reordered, and a list iterator writes it back slot by slot, so such
 * lists need no positional access. The searches by class read array lists by index and other
 * collections through their iterator. Nothing is kept between calls.
 */
#include "orvik/collection/CollectionUtil.h"

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/ReverseComparator.h"
#include "orvik/collection/ReverseComparator2.h"
#include "orvik/collection/Set.h"
#include "orvik/object/Comparable.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/random/Random.h"
#include "orvik/util/ArrayUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

object::ComparatorPtr CollectionUtil::reverseOrder(const object::ComparatorPtr& cmp) {
    if (!cmp) return ReverseComparator::REVERSE_ORDER();
    if (auto reversed = std::dynamic_pointer_cast<ReverseComparator2>(cmp)) return reversed->comparator();
    return std::make_shared<ReverseComparator2>(cmp);
}

namespace {

template <class Compare>
void sortList(List& list, Compare&& compare) {
    runtime::ArrayPtr array = list.toArray();
    auto& items = array->items();
    if (items.size() < 2) return;
    CollectionUtil::sortVector(items, compare);
    auto it = list.listIterator();
    // set replaces the element that next has just passed, so each round writes one slot, in list
    // order.
    for (const Value& element : items) {
        it->next();
        it->set(element);
    }
}

}  // namespace

void CollectionUtil::sort(List& list) {
    sortList(list, [](const Value& a, const Value& b) { return ObjectUtil::compare(a, b); });
}

void CollectionUtil::sort(List& list, const object::ComparatorPtr& cmp) {
    if (!cmp) {
        sort(list);
        return;
    }
    const object::Comparator& c = *cmp;
    sortList(list, [&c](const Value& a, const Value& b) { return c.compare(a, b); });
}

void CollectionUtil::sort(List& list, const CompareFunction& compare) {
    if (!compare) {
        sort(list);
        return;
    }
    sortList(list, compare);
}

namespace {

// Answers with the sign of element against key, the direction binarySearch expects. Both must be
// objects whose class implements Comparable; a value that is no object is refused with the type
// error.
int32_t compareComparable(const Value& element, const Value& key) {
    auto comparable = [](const Value& v) { return v.isObject() && v.get()->getClass().protocols().implements<object::Comparable>(); };
    if (!comparable(element) || !comparable(key)) {
        throw runtime::error::TypeError("binarySearch needs Comparable elements and key - element: " +
                                        element.toString() + ", key: " + key.toString());
    }
    return element.get()->getClass().protocols().find<object::Comparable>(*element.get())->compareTo(key);
}

}  // namespace

int32_t CollectionUtil::binarySearch(const List& list, const Value& key, const object::ComparatorPtr& cmp) {
    // 64-bit bounds keep low + high from overflowing. With elements 10, 20, 30 and key 25, mid 1
    // gives low 2, mid 2 gives high 1, and the result is -(2 + 1) = -3 for insertion point 2. An
    // empty list gives -1.
    int64_t low = 0;
    int64_t high = static_cast<int64_t>(list.size()) - 1;
    while (low <= high) {
        int64_t mid = (low + high) / 2;
        Value element = list.get(static_cast<int32_t>(mid));
        int32_t c = cmp ? cmp->compare(element, key) : compareComparable(element, key);
        if (c < 0) {
            low = mid + 1;
        } else if (c > 0) {
            high = mid - 1;
        } else {
            return static_cast<int32_t>(mid);
        }
    }
    return static_cast<int32_t>(-(low + 1));
}

bool CollectionUtil::disjoint(const Collection& c1, const Collection& c2) {
    const Collection* walked = &c1;
    const Collection* asked = &c2;
    bool set1 = dynamic_cast<const Set*>(&c1) != nullptr;
    bool set2 = dynamic_cast<const Set*>(&c2) != nullptr;
    // Swaps when c1 alone is a set, so that contains is asked of the set, or when c1 is the
    // larger, so that the shorter one is walked.
    if ((set1 && !set2) || c1.size() > c2.size()) std::swap(walked, asked);
    auto it = walked->iterator();
    while (it->hasNext()) {
        if (asked->contains(it->next())) return false;
    }
    return true;
}

void CollectionUtil::shuffle(List& list, random::Random* rnd) {
    std::shared_ptr<random::Random> own;
    if (!rnd) {
        own = random::Random::fromDate();
        rnd = own.get();
    }
    int32_t n = list.size();
    if (n < SHUFFLE_THRESHOLD || dynamic_cast<ArrayList*>(&list)) {
        for (int32_t i = n; i > 1; --i) {
            uint32_t r = rnd->nextUnsignedInteger();
            // The remainder is taken unsigned, so it lies from 0 to i - 1 even for draws of 2^31
            // and above; an element may be swapped with itself.
            swap(list, i - 1, static_cast<int32_t>(r % static_cast<uint32_t>(i)));
        }
        return;
    }
    runtime::ArrayPtr array = list.toArray();
    util::ArrayUtil::shuffle(*array, rnd);
    auto it = list.listIterator();
    for (const Value& element : array->items()) {
        it->next();
        it->set(element);
    }
}

void CollectionUtil::swap(List& list, int32_t i, int32_t j) {
    // The inner set puts element i at j and hands back what stood at j, which the outer set stores
    // at i.
    list.set(i, list.set(j, list.get(i)));
}

Value CollectionUtil::findObjectOfClass(const runtime::ClassInfo* clazz, const Collection& c) {
    if (!clazz) throw runtime::error::ArgumentError("c must not be null");
    if (auto* list = dynamic_cast<const ArrayList*>(&c)) {
        int32_t n = list->size();
        for (int32_t i = 0; i < n; ++i) {
            Value element = list->get(i);
            if (clazz->isInstance(element)) return element;
        }
        return Value(nullptr);
    }
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        if (clazz->isInstance(element)) return element;
    }
    return Value(nullptr);
}

ListPtr CollectionUtil::findAllObjectsOfClass(const runtime::ClassInfo* clazz, const Collection& c, ListPtr result) {
    if (!clazz) throw runtime::error::ArgumentError("c must not be null");
    if (!result) result = ArrayList::create();
    if (auto* list = dynamic_cast<const ArrayList*>(&c)) {
        // Taken once before the loop, so elements appended when result is this same list are not
        // visited.
        int32_t n = list->size();
        for (int32_t i = 0; i < n; ++i) {
            Value element = list->get(i);
            if (clazz->isInstance(element)) result->add(element);
        }
        return result;
    }
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        if (clazz->isInstance(element)) result->add(element);
    }
    return result;
}

}  // namespace orvik::collection
