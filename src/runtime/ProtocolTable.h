#pragma once

#include <array>
#include <cstddef>

#include "runtime/ProtocolSlot.h"

namespace runtime {

class Object;

// Fast access to the protocols a class implements, without dynamic_cast:
// one converter per protocol slot, null when the class does not implement
// the protocol. P is a protocol interface (a ProtocolSlot subclass that
// names its own PROTOCOL_SLOT); the object must be an instance of the class
// whose table is asked.
class ProtocolTable {
public:
    // Converts an instance of the class to its ProtocolSlot<N> base.
    using Converter = void* (*)(Object&);

    template <class P>
    bool implements() const noexcept {
        return _slots[P::PROTOCOL_SLOT] != nullptr;
    }
    // The object as protocol P, or null when its class does not implement P.
    template <class P>
    P* find(Object& object) const noexcept {
        constexpr std::size_t slot = P::PROTOCOL_SLOT;
        Converter convert = _slots[slot];
        return convert ? static_cast<P*>(static_cast<ProtocolSlot<slot>*>(convert(object))) : nullptr;
    }
    template <class P>
    const P* find(const Object& object) const noexcept {
        // The converter only adjusts the pointer; nothing is written through it.
        return find<P>(const_cast<Object&>(object));
    }

    // Set by the class's ClassBuilder.
    template <std::size_t N>
    void set(Converter convert) noexcept {
        static_assert(N < PROTOCOL_SLOT_COUNT, "no such protocol slot");
        _slots[N] = convert;
    }

private:
    std::array<Converter, PROTOCOL_SLOT_COUNT> _slots{};
};

}  // namespace runtime
