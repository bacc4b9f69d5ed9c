// The stored hash map and hash set: read into maps that already hold
// entries (a refused read must leave them as they were), used after an
// accepted read (insertions, look-ups, removals, growth), and round-tripped.
#include <string>

#include "FuzzSupport.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectInputStream.h"

using orvik::collection::HashMap;
using orvik::collection::HashSet;
using orvik::object::ObjectInputStream;
using runtime::Value;

namespace {

void useMap(HashMap& map) {
    // Each insertion may grow the table once; a stored factor may never make
    // it grow on every insertion.
    const int32_t capacityBefore = map.capacity();
    for (int i = 0; i < 64; ++i) {
        map.put(Value(1000000 + i), Value(i));
        if (map.getInt(Value(1000000 + i)) != i) fuzz::fail("a key put into a read map is not found");
    }
    if (static_cast<int64_t>(map.capacity()) > 8 * (static_cast<int64_t>(capacityBefore) + 64 + map.size())) {
        fuzz::fail("64 insertions grew a read map to " + std::to_string(map.capacity()) + " buckets");
    }
    int32_t walked = 0;
    for (const Value& key : *map.keySet()) {
        (void)key;
        ++walked;
    }
    if (walked != map.size()) fuzz::fail("a read map walks another number of keys than its size");
    for (const Value& key : *map.keySet()) {
        if (!key.isNumber() || key.number() == key.number()) {
            if (!map.containsKey(key)) fuzz::fail("a key of a read map is not found again");
        }
    }
    for (int i = 0; i < 64; ++i) map.removeKey(Value(1000000 + i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<ObjectInputStream> in;
    if (fuzz::refused([&] { in = ObjectInputStream::readFromJSONString(text); })) return 0;

    auto map = HashMap::create();
    map->put(Value("held"), Value(1));
    map->put(Value(7), Value("seven"));
    if (fuzz::readInto(*in, map)) {
        fuzz::refused([&] { useMap(*map); });
        fuzz::checkRoundTrip({{"map", Value(map)}});
    }
    auto again = ObjectInputStream::readFromJSONString(text);
    auto set = HashSet::create();
    set->add(Value("held"));
    if (fuzz::readInto(*again, set)) {
        fuzz::refused([&] {
            for (int i = 0; i < 32; ++i) set->add(Value(i));
            set->remove(Value(3));
        });
        fuzz::checkRoundTrip({{"set", Value(set)}});
    }
    auto generic = ObjectInputStream::readFromJSONString(text);
    fuzz::checkReadAll(*generic);
    return 0;
}
