#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "orvik/collection/Collection.h"
#include "orvik/collection/List.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassInfo.h"
#include "runtime/Value.h"
#include "runtime/error/RangeError.h"

namespace orvik::random {
class Random;
}

namespace orvik::collection {

// Static operations over collections: sorting, bisection, the seeded
// shuffle, swapping, disjointness, searches by class and reversed orders.
//
// Sorting is this library's own stable merge sort and nothing else in the
// project sorts (std::sort and std::stable_sort are not used): for the same
// input and a comparator that answers the same for the same pair, it gives
// the same order on every run and device, and whatever the comparator
// answers (0 for distinct elements, an inconsistent or cyclic order) it ends
// after at most n log n comparisons, reads nothing out of bounds and keeps
// every element exactly once. Elements it cannot separate keep their input
// order.
class CollectionUtil {
public:
    CollectionUtil() = delete;

    // Negative: a before b; positive: b before a; 0: keep their order.
    using CompareFunction = std::function<int32_t(const runtime::Value&, const runtime::Value&)>;

    // null: the shared ReverseComparator; a ReverseComparator2: the
    // comparator it wraps; anything else: a new ReverseComparator2 over it.
    static object::ComparatorPtr reverseOrder(const object::ComparatorPtr& cmp = nullptr);

    // Sorts the list in place by compare of ObjectUtil (or the comparator):
    // the list is copied with toArray, sorted, and written back through its
    // list iterator's set, so its modification counter does not change. An
    // error from the comparison leaves the list as it was.
    static void sort(List& list);
    static void sort(List& list, std::nullptr_t) { sort(list); }
    static void sort(List& list, const object::ComparatorPtr& cmp);
    static void sort(List& list, const CompareFunction& compare);

    // Bisection of a list sorted by the same order: the index of an element
    // comparing 0 with the key, else -(insertion point + 1). The element is
    // compared first; without a comparator both must be Comparable (a type
    // error otherwise).
    static int32_t binarySearch(const List& list, const runtime::Value& key, const object::ComparatorPtr& cmp = nullptr);
    // True when no element of one is contained in the other.
    static bool disjoint(const Collection& c1, const Collection& c2);
    // For i = n down to 2: swap(i - 1, nextUnsignedInteger() mod i), which is
    // n - 1 draws for n >= 2 and none below; the same as ArrayUtil::shuffle
    // for the same generator state. Array lists and lists of fewer than 5
    // elements are shuffled in place, others in an array copy written back
    // through the list iterator. Without a generator one is seeded from the
    // clock (not reproducible).
    static void shuffle(List& list, random::Random* rnd = nullptr);
    // Exchanges the elements at i and j through get and set (the list's index errors).
    static void swap(List& list, int32_t i, int32_t j);
    // The first element, in the collection's order, that is an instance of
    // clazz (subclasses and implementers count; null never does); null when
    // none is. A null clazz is an argument error "c must not be null".
    static runtime::Value findObjectOfClass(const runtime::ClassInfo* clazz, const Collection& c);
    template <class T>
    static std::shared_ptr<T> findObjectOfClass(const Collection& c) {
        return findObjectOfClass(&T::staticClass(), c).template cast<T>();
    }
    // Appends every such element, in order, to result (a new ArrayList when
    // null) and gives result.
    static ListPtr findAllObjectsOfClass(const runtime::ClassInfo* clazz, const Collection& c, ListPtr result = nullptr);

    // The merge sort itself, for vectors of any element type: compare(a, b)
    // answers like a Comparator (negative, 0 or positive). The vector is
    // reordered only once every comparison has succeeded, so an exception
    // from compare leaves it as it was.
    template <class T, class Compare>
    static void sortVector(std::vector<T>& items, Compare&& compare) {
        if (items.size() < 2) return;
        const std::vector<uint32_t> order =
            sortedOrder(items.size(), [&](uint32_t a, uint32_t b) { return compare(items[a], items[b]); });
        std::vector<T> sorted;
        sorted.reserve(items.size());
        for (uint32_t i : order) sorted.push_back(std::move(items[i]));
        items = std::move(sorted);
    }

    // The stable order of n elements as a permutation of their indices;
    // compareAt(i, j) compares element i with element j. Every loop is bounded
    // by indices alone, never by what the comparison answers.
    template <class CompareAt>
    static std::vector<uint32_t> sortedOrder(size_t n, CompareAt&& compareAt) {
        if (n > UINT32_MAX) throw runtime::error::RangeError("too many elements to sort");
        std::vector<uint32_t> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
        // Runs of kRun elements by insertion: an element moves left only past
        // elements that compare strictly after it.
        constexpr size_t kRun = 8;
        for (size_t lo = 0; lo < n; lo += kRun) {
            size_t hi = lo + kRun < n ? lo + kRun : n;
            for (size_t i = lo + 1; i < hi; ++i) {
                uint32_t x = order[i];
                size_t j = i;
                while (j > lo && compareAt(order[j - 1], x) > 0) {
                    order[j] = order[j - 1];
                    --j;
                }
                order[j] = x;
            }
        }
        if (n <= kRun) return order;
        // Bottom-up merges; on a tie the left run's element comes first.
        std::vector<uint32_t> buffer(n);
        uint32_t* src = order.data();
        uint32_t* dst = buffer.data();
        for (size_t width = kRun; width < n; width *= 2) {
            for (size_t lo = 0; lo < n; lo += 2 * width) {
                size_t mid = lo + width < n ? lo + width : n;
                size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
                size_t i = lo;
                size_t j = mid;
                size_t k = lo;
                if (mid < hi && compareAt(src[mid - 1], src[mid]) > 0) {
                    while (i < mid && j < hi) dst[k++] = compareAt(src[i], src[j]) > 0 ? src[j++] : src[i++];
                }
                while (i < mid) dst[k++] = src[i++];
                while (j < hi) dst[k++] = src[j++];
            }
            std::swap(src, dst);
        }
        if (src != order.data()) order.assign(src, src + n);
        return order;
    }

private:
    static constexpr int32_t SHUFFLE_THRESHOLD = 5;
};

}  // namespace orvik::collection
