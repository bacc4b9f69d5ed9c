// The stored ordered multiset and hash multiset: read into sets that already
// hold elements (a refused read must leave them as they were), used after an
// accepted read (counts, positions, removals), checked against their own
// rule (the order holds exactly the counted elements), and round-tripped.
#include <string>

#include "FuzzSupport.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/object/ObjectInputStream.h"

using orvik::collection::HashMultiSet;
using orvik::collection::HashOrderedMultiSet;
using orvik::object::ObjectInputStream;
using runtime::Value;

namespace {

void checkOrder(const HashOrderedMultiSet& set) {
    for (int32_t i = 0; i < set.size(); ++i) {
        if (set.elementCountAt(i) < 1) fuzz::fail("an element of a read ordered multiset has no positive count");
    }
}

void useOrdered(HashOrderedMultiSet& set) {
    checkOrder(set);
    for (int i = 0; i < 16; ++i) set.addCount(Value(i % 5), i + 1);
    if (set.size() > 0) set.removeCountAt(0, 1);
    if (set.size() > 1) set.removeAt(1);
    set.remove(Value(2));
    checkOrder(set);
}

void useCounts(HashMultiSet& set) {
    for (const Value& e : set) {
        if (set.elementCount(e) < 1 && !(e.isNumber() && e.number() != e.number())) {
            fuzz::fail("an element of a read multiset has no positive count");
        }
    }
    for (int i = 0; i < 16; ++i) set.addCount(Value(i % 5), 2);
    set.removeCount(Value(1), 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<ObjectInputStream> in;
    if (fuzz::refused([&] { in = ObjectInputStream::readFromJSONString(text); })) return 0;

    auto ordered = HashOrderedMultiSet::create();
    ordered->addCount(Value("held"), 3);
    if (fuzz::readInto(*in, ordered)) {
        fuzz::refused([&] { useOrdered(*ordered); });
        fuzz::checkRoundTrip({{"set", Value(ordered)}});
    }
    auto again = ObjectInputStream::readFromJSONString(text);
    auto counts = HashMultiSet::create();
    counts->addCount(Value("held"), 2);
    if (fuzz::readInto(*again, counts)) {
        fuzz::refused([&] { useCounts(*counts); });
        fuzz::checkRoundTrip({{"set", Value(counts)}});
    }
    auto generic = ObjectInputStream::readFromJSONString(text);
    fuzz::checkReadAll(*generic);
    return 0;
}
