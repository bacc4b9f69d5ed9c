#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

namespace orvik::object {

// Finds the first member of a JSON object under a key in constant time, for
// the object streams' records (the board's has over two hundred keys, and a
// scan per key would make a record cost the square of its key count).
// Members may be appended to the object between look-ups: the ones not yet
// indexed are taken in at the next look-up. Objects of a few members are
// scanned, which is cheaper than hashing, and so is an object whose keys
// crowd one part of the table (a hostile document's), which then costs what
// a scan costs and never more.
class MemberIndex {
public:
    static constexpr uint32_t kScanned = 8;
    static constexpr uint32_t kMaxProbes = 64;

    // The position of the first member named key, or -1.
    int32_t find(const rapidjson::Value& object, std::string_view key);
    // Forgets the members indexed, to serve another object.
    void reset() noexcept;

private:
    static uint32_t hashOf(std::string_view key) noexcept;
    static int32_t scan(const rapidjson::Value& object, std::string_view key);
    void catchUp(const rapidjson::Value& object);
    void rehash(const rapidjson::Value& object, size_t slots);

    // Member position + 1 per slot, 0 for an empty slot; a power of two.
    std::vector<uint32_t> _slots;
    uint32_t _indexed = 0;
    bool _scanOnly = false;
};

}  // namespace orvik::object
