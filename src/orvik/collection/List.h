#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/Collection.h"
#include "orvik/collection/iterator/ListIterator.h"

namespace runtime {
class ClassInfo;
}

namespace orvik::collection {

// An ordered collection with positions counted from 0.
class List : public virtual Collection {
    ORVIK_INTERFACE(List)
public:
    virtual void addAt(int32_t index, const runtime::Value& value) = 0;
    virtual bool addAllAt(int32_t index, const Collection& c) = 0;
    virtual runtime::Value get(int32_t index) const = 0;
    virtual int32_t indexOf(const runtime::Value& value) const = 0;
    // The first index whose element's exact class is c (subclasses do not
    // count), or -1; a null c is an argument error "c must not be null".
    virtual int32_t indexOfClass(const runtime::ClassInfo* c) const = 0;
    virtual int32_t lastIndexOf(const runtime::Value& value) const = 0;
    virtual int32_t lastIndexOfClass(const runtime::ClassInfo* c) const = 0;
    // A list iterator whose cursor starts at index (not validated here).
    virtual iterator::ListIteratorPtr listIterator(int32_t index = 0) const = 0;
    virtual runtime::Value removeAt(int32_t index) = 0;
    // Stores value at index and gives the element it replaced.
    virtual runtime::Value set(int32_t index, const runtime::Value& value) = 0;
    // A live view of the positions fromIndex (included) to toIndex (excluded).
    virtual std::shared_ptr<List> subList(int32_t fromIndex, int32_t toIndex) = 0;
    virtual void removeRange(int32_t fromIndex, int32_t toIndex) = 0;

    // The element at index as class T: null stays null, another kind is a type error.
    template <class T>
    std::shared_ptr<T> getAs(int32_t index) const {
        return get(index).template cast<T>();
    }
};

using ListPtr = std::shared_ptr<List>;

}  // namespace orvik::collection
