#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection::iterator {

// A walk over a collection in the collection's own order. The library's
// iterators are fail-fast: a structural change of the collection made behind
// the iterator's back makes its next checking call throw
// ConcurrentModificationError.
class Iterator {
    ORVIK_INTERFACE(Iterator)
public:
    virtual ~Iterator() = default;
    virtual bool hasNext() const = 0;
    virtual runtime::Value next() = 0;
    // Removes the element last given by next (or previous).
    virtual void remove() = 0;

    // An input iterator over an Iterator, so that collections work with
    // range-for; it steps with hasNext and next and so fails fast like them.
    class Cursor {
    public:
        using value_type = runtime::Value;
        using difference_type = std::ptrdiff_t;

        Cursor() = default;
        explicit Cursor(std::shared_ptr<Iterator> it) : _it(std::move(it)) { advance(); }

        const runtime::Value& operator*() const noexcept { return _current; }
        const runtime::Value* operator->() const noexcept { return &_current; }
        Cursor& operator++() {
            advance();
            return *this;
        }
        void operator++(int) { advance(); }
        bool operator==(std::default_sentinel_t) const noexcept { return !_valid; }

    private:
        void advance() {
            _valid = _it && _it->hasNext();
            _current = _valid ? _it->next() : runtime::Value();
        }

        std::shared_ptr<Iterator> _it;
        runtime::Value _current;
        bool _valid = false;
    };
};

using IteratorPtr = std::shared_ptr<Iterator>;

}  // namespace orvik::collection::iterator
