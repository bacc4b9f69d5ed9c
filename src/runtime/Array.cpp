#include "runtime/Array.h"

#include "runtime/ClassBuilder.h"

namespace runtime {

ORVIK_DEFINE_CLASS(Array, "Array", Object)

void Array::set(size_t i, Value v) {
    if (i >= _items.size()) {
        _items.resize(i + 1);
    }
    _items[i] = std::move(v);
}

std::string Array::toString() const {
    // The runtime's join: elements by their text form, unset places and null empty.
    std::string out;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i) out += ',';
        if (!_items[i].isNullish()) out += _items[i].toString();
    }
    return out;
}

}  // namespace runtime
