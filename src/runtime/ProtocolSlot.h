#pragma once

#include <cstddef>

namespace runtime {

// How many protocols a class's protocol table can hold.
inline constexpr std::size_t PROTOCOL_SLOT_COUNT = 8;

// The base that makes an interface a protocol with slot N in every class's
// protocol table (ProtocolTable): the runtime knows protocols only by their
// numbers, the layer that defines them gives each its own number. A class
// that derives from the interface gets slot N filled by its ClassBuilder.
template <std::size_t N>
class ProtocolSlot {
    static_assert(N < PROTOCOL_SLOT_COUNT, "no such protocol slot");

public:
    static constexpr std::size_t PROTOCOL_SLOT = N;

protected:
    ProtocolSlot() = default;
    ProtocolSlot(const ProtocolSlot&) = default;
    ProtocolSlot& operator=(const ProtocolSlot&) = default;
    ~ProtocolSlot() = default;
};

}  // namespace runtime
