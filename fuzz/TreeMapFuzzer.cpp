// The stored tree map and tree set: read into maps that already hold
// entries (a refused read must leave them as they were), used after an
// accepted read (insertions, removals, walks in both directions), and
// round-tripped.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeSet.h"
#include "orvik/object/ObjectInputStream.h"

using orvik::collection::TreeMap;
using orvik::collection::TreeSet;
using orvik::object::ObjectInputStream;
using runtime::Value;

namespace {

// Keys that natural order orders consistently: all texts, or all whole
// numbers less than 2^30 from 0.
bool orderedKeys(const orvik::collection::Collection& keys) {
    bool texts = true, numbers = true;
    for (const Value& k : keys) {
        texts = texts && k.isString();
        numbers = numbers && k.isNumber() && k.number() > -1073741824.0 && k.number() < 1073741824.0 &&
                  std::trunc(k.number()) == k.number();
    }
    return texts || numbers;
}

void useMap(TreeMap& map) {
    int32_t walked = 0;
    for (const Value& key : *map.keySet()) {
        (void)key;
        ++walked;
    }
    if (walked != map.size()) fuzz::fail("a read tree walks another number of keys than its size");
    for (int i = 0; i < 48; ++i) map.put(Value(i * 7 % 48), Value(i));
    for (int i = 0; i < 48; i += 3) map.removeKey(Value(i));
    int32_t down = 0;
    for (const Value& key : *map.descendingNavigableKeySet()) {
        (void)key;
        ++down;
    }
    if (down != map.size()) fuzz::fail("a tree walks another number of keys downwards than its size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<ObjectInputStream> in;
    if (fuzz::refused([&] { in = ObjectInputStream::readFromJSONString(text); })) return 0;

    auto map = TreeMap::create();
    map->put(Value(5), Value("five"));
    map->put(Value(9), Value("nine"));
    if (fuzz::readInto(*in, map)) {
        fuzz::refused([&] { useMap(*map); });
        fuzz::checkRoundTrip({{"map", Value(map)}});
    }
    auto again = ObjectInputStream::readFromJSONString(text);
    auto set = TreeSet::create();
    set->add(Value(3));
    if (fuzz::readInto(*again, set)) {
        fuzz::refused([&] {
            for (int i = 0; i < 32; ++i) set->add(Value(i));
            set->remove(Value(4));
        });
        fuzz::strictTrees() = !set->comparator() && orderedKeys(*set);
        fuzz::checkRoundTrip({{"set", Value(set)}});
        fuzz::strictTrees() = false;
    }
    auto generic = ObjectInputStream::readFromJSONString(text);
    fuzz::checkReadAll(*generic);
    return 0;
}
