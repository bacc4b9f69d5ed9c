/*
 * Looks up members through an open-addressed hash table of positions, filled lazily. For all but
 * small objects, find first lets catchUp take in members appended since the last call, with rehash
 * growing the table when needed. Slots hold positions only and names are read back from the
 * object, so between resets callers must pass the same object and only append to it.
 */
#include "orvik/object/MemberIndex.h"

#include "orvik/object/RapidJson.h"

namespace orvik::object {

namespace {

std::string_view nameAt(const rapidjson::Value& object, uint32_t position) {
    const rapidjson::Value& name = object.MemberBegin()[position].name;
    return {name.GetString(), name.GetStringLength()};
}

}  // namespace

uint32_t MemberIndex::hashOf(std::string_view key) noexcept {
    uint32_t h = 2166136261u;
    for (char c : key) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

void MemberIndex::reset() noexcept {
    _indexed = 0;
    _scanOnly = false;
    _slots.clear();
}

int32_t MemberIndex::scan(const rapidjson::Value& object, std::string_view key) {
    const uint32_t count = object.MemberCount();
    for (uint32_t p = 0; p < count; ++p) {
        if (nameAt(object, p) == key) return static_cast<int32_t>(p);
    }
    return -1;
}

void MemberIndex::rehash(const rapidjson::Value& object, size_t slots) {
    _slots.assign(slots, 0u);
    const uint32_t indexed = _indexed;
    _indexed = 0;
    const size_t mask = slots - 1;
    // Ascending order keeps the first of equal keys earliest on their shared probe path, so find
    // meets it first.
    for (uint32_t p = 0; p < indexed; ++p) {
        // Positions taken in before were the first of their keys: kept as they are.
        size_t at = hashOf(nameAt(object, p)) & mask;
        for (uint32_t probes = 0; _slots[at] != 0; ++probes) {
            if (probes == kMaxProbes) {
                _scanOnly = true;
                return;
            }
            at = (at + 1) & mask;
        }
        _slots[at] = p + 1;
    }
    _indexed = indexed;
}

void MemberIndex::catchUp(const rapidjson::Value& object) {
    const uint32_t count = object.MemberCount();
    if (_indexed == count) return;
    // At most half full, so every probe ends soon.
    if (_slots.size() < 2 * static_cast<size_t>(count)) {
        // Eight members get 32 slots, which serve up to 16; with 17, at least 68 are wanted and
        // the table gets 128.
        size_t slots = 16;
        while (slots < 4 * static_cast<size_t>(count)) slots *= 2;
        rehash(object, slots);
        if (_scanOnly) return;
    }
    const size_t mask = _slots.size() - 1;
    for (uint32_t p = _indexed; p < count; ++p) {
        const std::string_view name = nameAt(object, p);
        size_t at = hashOf(name) & mask;
        bool known = false;
        for (uint32_t probes = 0; _slots[at] != 0; ++probes) {
            if (probes == kMaxProbes) {
                // The table is now incomplete, so find must scan until reset clears the flag.
                _scanOnly = true;
                return;
            }
            if (nameAt(object, _slots[at] - 1) == name) {
                known = true;  // a later member of the same key: the first one answers
                break;
            }
            at = (at + 1) & mask;
        }
        if (!known) _slots[at] = p + 1;
    }
    _indexed = count;
}

int32_t MemberIndex::find(const rapidjson::Value& object, std::string_view key) {
    if (_scanOnly || object.MemberCount() < kScanned) return scan(object, key);
    catchUp(object);
    if (_scanOnly) return scan(object, key);
    const size_t mask = _slots.size() - 1;
    size_t at = hashOf(key) & mask;
    for (uint32_t probes = 0; _slots[at] != 0; ++probes) {
        // catchUp may put a member 64 steps from its first slot, a place this loop does not
        // compare, so only a scan can tell whether the key is there.
        if (probes == kMaxProbes) return scan(object, key);
        if (nameAt(object, _slots[at] - 1) == key) return static_cast<int32_t>(_slots[at] - 1);
        at = (at + 1) & mask;
    }
    // Slots are not emptied between rebuilds, so a gap on the probe path proves the key absent.
    return -1;
}

}  // namespace orvik::object
