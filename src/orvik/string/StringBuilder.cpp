/*
 * Keeps UTF-16 text in a buffer whose length is the capacity, with _count marking where the
 * content ends. Both kinds of append go through reserveFor, which grows the storage through the
 * overridable expandCapacity and then confirms the room, and they raise _count only once the units
 * are written. Taking the text form cuts the storage to the content, so the next append that adds
 * anything has to grow it again.
 */
#include "orvik/string/StringBuilder.h"

#include <limits>

#include "runtime/ClassBuilder.h"
#include "runtime/String.h"
#include "runtime/error/MemoryError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::string {

ORVIK_DEFINE_CLASS(StringBuilder, "orvik.string::StringBuilder", runtime::Object)

namespace {
constexpr int64_t kMaxUnits = std::numeric_limits<int32_t>::max();
}

StringBuilder::StringBuilder(int32_t capacity) {
    if (capacity < 0) {
        throw runtime::error::RangeError("capacity is below zero: " + std::to_string(capacity));
    }
    _value.assign(static_cast<size_t>(capacity), u'\0');
}

void StringBuilder::ensureCapacity(int32_t minimumCapacity) {
    if (minimumCapacity > capacity()) {
        expandCapacity(minimumCapacity);
    }
}

void StringBuilder::expandCapacity(int32_t minimumCapacity) {
    // Computed in 64 bits because doubling a large capacity would overflow int32_t. From 32 the
    // step is 66; a minimum of 100 wins over that and gives 100.
    int64_t newCapacity = (int64_t(capacity()) + 1) * 2;
    if (minimumCapacity > newCapacity) {
        newCapacity = minimumCapacity;
    }
    if (newCapacity > kMaxUnits) {
        newCapacity = kMaxUnits;
    }
    resizeStorage(static_cast<int32_t>(newCapacity));
}

void StringBuilder::resizeStorage(int32_t newCapacity) {
    if (newCapacity < 0) {
        throw runtime::error::RangeError("capacity is below zero: " + std::to_string(newCapacity));
    }
    _value.resize(static_cast<size_t>(newCapacity), u'\0');
    // Cutting below the content drops its tail, so _count never points past the storage.
    if (_count > newCapacity) {
        _count = newCapacity;
    }
}

void StringBuilder::trim() const {
    _value.resize(static_cast<size_t>(_count));
    _value.shrink_to_fit();
}

void StringBuilder::trimToSize() { trim(); }

void StringBuilder::setLength(int32_t newLength) {
    if (newLength < 0) {
        throw runtime::error::RangeError("newLength is below zero: " + std::to_string(newLength));
    }
    if (newLength > capacity()) {
        expandCapacity(newLength);
    }
    if (newLength > _count) {
        reserveFor(int64_t(newLength) - _count);
        // Shortening leaves old units in the storage, so growing again must overwrite them:
        // "hello" set to 2 and then to 4 reads "he" and two zero units, not "hell".
        for (int32_t i = _count; i < newLength; ++i) {
            _value[static_cast<size_t>(i)] = u'\0';
        }
    }
    _count = newLength;
}

int32_t StringBuilder::charCodeAt(int32_t index) const {
    if (index < 0 || index >= _count) {
        throw runtime::error::RangeError("index out of bounds: " + std::to_string(index));
    }
    return _value[static_cast<size_t>(index)];
}

StringBuilder& StringBuilder::append(const runtime::Value& o) {
    if (auto builder = o.as<StringBuilder>()) {
        appendStringBuilder(*builder);
    } else {
        appendObject(o);
    }
    return *this;
}

void StringBuilder::appendObject(const runtime::Value& o) {
    if (o.isNullish()) {
        throw runtime::error::TypeError("cannot append null to a StringBuilder");
    }
    appendUnits(runtime::String::toUtf16(o.toString()));
}

void StringBuilder::appendStringBuilder(const StringBuilder& builder) {
    // Read the source by index after growing: the source may be this builder,
    // whose storage the growth replaces (appending to itself doubles it).
    int32_t n = builder._count;
    reserveFor(n);
    for (int32_t i = 0; i < n; ++i) {
        _value[static_cast<size_t>(_count + i)] = builder._value[static_cast<size_t>(i)];
    }
    // Raised last, so a builder appended to itself still reads units 0 to n - 1 while the new ones
    // go behind them.
    _count += n;
}

void StringBuilder::appendUnits(std::u16string_view units) {
    int64_t n = static_cast<int64_t>(units.size());
    reserveFor(n);
    for (int64_t i = 0; i < n; ++i) {
        _value[static_cast<size_t>(_count + i)] = units[static_cast<size_t>(i)];
    }
    _count += static_cast<int32_t>(n);
}

void StringBuilder::reserveFor(int64_t n) {
    int64_t needed = int64_t(_count) + n;
    if (needed > kMaxUnits) {
        throw runtime::error::MemoryError("StringBuilder cannot hold more than 2147483647 code units");
    }
    ensureCapacity(static_cast<int32_t>(needed));
    // An overriding expandCapacity may leave less room than asked for; the index reported is the
    // last one that would have been written.
    if (int64_t(_value.size()) < needed) {
        throw runtime::error::RangeError("index out of bounds: " + std::to_string(needed - 1));
    }
}

std::string StringBuilder::toString() const {
    // The conversion takes the whole of _value, so unused units behind the content must go first.
    trim();
    return runtime::String::fromUtf16(_value);
}

}  // namespace orvik::string
