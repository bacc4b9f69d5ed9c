#include "orvik/collection/HashSet.h"

#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(HashSet, "orvik.collection::HashSet", AbstractSet,
                   .creator([] { return runtime::ObjectPtr(HashSet::create()); }))

namespace {
const Value PRESENT(true);
}  // namespace

HashSet::HashSet(Owned, int32_t initialCapacity, double loadFactor)
    : map(HashMap::create(initialCapacity, loadFactor)) {}

bool HashSet::add(const Value& value) {
    int32_t before = map->size();
    map->put(value, PRESENT);
    return map->size() != before;
}

bool HashSet::remove(const Value& value) {
    return map->removeEntryForKey(value) != nullptr;
}

bool HashSet::contains(const Value& value) const { return map->containsKey(value); }
int32_t HashSet::size() const { return map->size(); }
bool HashSet::isEmpty() const { return map->isEmpty(); }
void HashSet::clear() { map->clear(); }
iterator::IteratorPtr HashSet::iterator() const { return map->newKeyIterator(); }

runtime::ObjectPtr HashSet::clone(object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    HashSetPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<HashSet>();
    if (!copy) {
        copy = HashSet::create(map->size());
        if (context) context->registerClone(me, Value(copy));
    }
    auto it = map->newKeyIterator();
    while (it->hasNext()) {
        Value element = it->next();
        copy->add(context ? ObjectUtil::clone(element, context) : element);
    }
    return copy;
}

void HashSet::readObject(object::ObjectInputStream& input) {
    auto stored = input.readObject("map").as<HashMap>();
    if (!stored) throw runtime::error::TypeError("value for key 'map' is not a HashMap");
    map = std::move(stored);
}

void HashSet::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(Value(map), "map");
}

}  // namespace orvik::collection
