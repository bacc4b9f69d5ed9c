#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace orvik::string {

// Collects text piece by piece in a growable buffer of 16-bit code units.
// The storage's length is the capacity; only its first length() units are
// content. Not for sharing between threads.
class StringBuilder : public runtime::Object {
    ORVIK_CLASS(StringBuilder)
public:
    // Storage of `capacity` units, empty content; a negative capacity is a
    // range error "capacity is below zero: " and the capacity.
    explicit StringBuilder(int32_t capacity = 32);

    int32_t length() const noexcept { return _count; }
    int32_t capacity() const noexcept { return static_cast<int32_t>(_value.size()); }

    // Grows the storage (expandCapacity) when the argument exceeds the capacity.
    void ensureCapacity(int32_t minimumCapacity);
    // Cuts the storage down to the content's length.
    void trimToSize();
    // Grows with zero units or cuts the content; a negative length is a range
    // error "newLength is below zero: " and the length.
    void setLength(int32_t newLength);
    // The code unit at index; a range error "index out of bounds: " and the
    // index outside 0 .. length() - 1.
    int32_t charCodeAt(int32_t index) const;

    // Another builder adds its code units, any other value the units of its
    // text form. Null (or no value) has no text form: a type error
    // "cannot append null to a StringBuilder".
    StringBuilder& append(const runtime::Value& o);
    // A single char would otherwise silently become a boolean value.
    template <class C>
        requires std::is_same_v<C, char>
    StringBuilder& append(C) = delete;

    // The content as a text. Trims the storage first (capacity() equals
    // length() afterwards): that is part of the text form, which is why the
    // storage is mutable.
    std::string toString() const override;

protected:
    // The growth step: (capacity + 1) * 2, or the minimum when that is larger.
    virtual void expandCapacity(int32_t minimumCapacity);
    // The two halves of append.
    virtual void appendObject(const runtime::Value& o);
    virtual void appendStringBuilder(const StringBuilder& builder);

    // For subclasses: sets the storage length, keeping the units that fit.
    void resizeStorage(int32_t newCapacity);
    // For subclasses: makes room (one growth at most) and adds the units.
    void appendUnits(std::u16string_view units);

private:
    // Ensures room for n more units; a subclass whose growth step leaves too
    // little room gets an error instead of a write past the storage.
    void reserveFor(int64_t n);
    void trim() const;

    mutable std::u16string _value;
    int32_t _count = 0;
};

}  // namespace orvik::string
