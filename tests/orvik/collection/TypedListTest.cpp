// The typed list: the same list as ArrayList to everyone who holds values of
// any kind, with typed reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace collection_test;
using namespace stream_test_support;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::object::ObjectUtil;

namespace typed_list_test {

// A stored, cloneable element with a subclass.
class Item : public runtime::Object, public orvik::object::Serializable, public orvik::object::Cloneable {
    ORVIK_CLASS(Item)
public:
    explicit Item(std::string name = {}) : name(std::move(name)) {}
    std::string toString() const override { return name; }
    void writeObject(orvik::object::ObjectOutputStream& output) const override { output.writeString(name, "name"); }
    void readObject(orvik::object::ObjectInputStream& input) override { name = input.readString("name"); }
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override {
        auto copy = std::make_shared<Item>(name + "'");
        if (context) context->registerClone(Value(self()), Value(copy));
        return copy;
    }
    std::string name;
};

class SpecialItem : public Item {
    ORVIK_CLASS(SpecialItem)
public:
    using Item::Item;
};

ORVIK_DEFINE_CLASS(Item, "tests.typedlist::Item", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Cloneable>())
ORVIK_DEFINE_CLASS(SpecialItem, "tests.typedlist::SpecialItem", Item)

}  // namespace typed_list_test

namespace {

using typed_list_test::Item;
using typed_list_test::SpecialItem;
using Items = TypedList<Item>;

std::shared_ptr<Item> item(const std::string& name) { return std::make_shared<Item>(name); }
std::shared_ptr<SpecialItem> derived(const std::string& name) { return std::make_shared<SpecialItem>(name); }

std::string documentText(const ArrayListPtr& list) { return written(Value(list)).toJSONString(); }

// Every step runs on a plain list and a typed one holding the same objects.
struct Twins {
    ArrayListPtr plain;
    TypedListPtr<Item> typed;
};

Twins twins(int32_t capacity) {
    return {ArrayList::create(capacity), Items::create(capacity)};
}

}  // namespace

TEST(TypedList, IsAnArrayListToTheStreamsAndToUntypedCode) {
    auto list = Items::create();
    list->add(item("a"));
    Value held(list);
    EXPECT_EQ(&ObjectUtil::getClass(held), &ArrayList::staticClass());
    ASSERT_TRUE(held.as<ArrayList>());
    EXPECT_EQ(held.as<ArrayList>()->get(0).toString(), "a");
    EXPECT_TRUE(ArrayList::staticClass().isInstance(held));
    EXPECT_EQ(className(topRecord(written(held))), "orvik.collection::ArrayList");
}

// Same operations, same bytes, same counters, same errors: capacity growth,
// vacated slots written as null and never-filled ones as unset included.
TEST(TypedList, FollowsArrayListStepByStep) {
    auto a = item("a");
    auto b = derived("b");
    auto c = item("c");
    for (int32_t capacity : {0, 1, 10}) {
        Twins t = twins(capacity);
        struct Step {
            const char* what;
            std::function<void(orvik::collection::ArrayList&)> run;
        };
        std::vector<Step> steps{
            {"add", [&](ArrayList& l) { l.add(a); }},
            {"add derived", [&](ArrayList& l) { l.add(b); }},
            {"add null", [&](ArrayList& l) { l.add(nullptr); }},
            {"addAt", [&](ArrayList& l) { l.addAt(1, c); }},
            {"set", [&](ArrayList& l) { l.set(0, c); }},
            {"remove", [&](ArrayList& l) { l.remove(c); }},
            {"removeAt", [&](ArrayList& l) { l.removeAt(0); }},
            {"addAll", [&](ArrayList& l) { l.addAll(*arrayList({a, b, c, a})); }},
            {"addAllAt", [&](ArrayList& l) { l.addAllAt(2, *arrayList({c, c})); }},
            {"addAll typed",
             [&](ArrayList& l) {
                 auto source = Items::create(3);
                 source->add(c);
                 source->add(b);
                 source->add(a);
                 l.addAll(*source);
             }},
            {"addAll typed, read typed",
             [&](ArrayList& l) {
                 auto source = Items::create(2);
                 source->add(a);
                 source->add(nullptr);
                 // The typed list takes its own overload; the plain one the list operation.
                 if (auto* typed = dynamic_cast<Items*>(&l)) {
                     typed->addAll(*source);
                 } else {
                     l.addAll(*source);
                 }
             }},
            {"removeAll", [&](ArrayList& l) { l.removeAll(*arrayList({c})); }},
            {"retainAll", [&](ArrayList& l) { l.retainAll(*arrayList({a, b})); }},
            {"subList clear", [&](ArrayList& l) { l.subList(0, 1)->clear(); }},
            {"ensureCapacity", [&](ArrayList& l) { l.ensureCapacity(30); }},
            {"trimToSize", [&](ArrayList& l) { l.trimToSize(); }},
            {"iterator remove",
             [&](ArrayList& l) {
                 auto it = l.iterator();
                 it->next();
                 it->remove();
             }},
            {"list iterator add", [&](ArrayList& l) { l.listIterator(0)->add(a); }},
            {"clear", [&](ArrayList& l) { l.clear(); }},
            {"add after clear", [&](ArrayList& l) { l.add(b); }},
        };
        for (const Step& step : steps) {
            step.run(*t.plain);
            step.run(*t.typed);
            SCOPED_TRACE(std::string(step.what) + " capacity " + std::to_string(capacity));
            EXPECT_EQ(documentText(t.typed), documentText(t.plain));
            EXPECT_EQ(t.typed->modificationCount(), t.plain->modificationCount());
            EXPECT_EQ(t.typed->capacity(), t.plain->capacity());
            EXPECT_TRUE(t.typed->equals(Value(t.plain)));
            EXPECT_TRUE(t.plain->equals(Value(t.typed)));
            EXPECT_EQ(t.typed->hashCode(), t.plain->hashCode());
            EXPECT_EQ(t.typed->toString(), t.plain->toString());
        }
        EXPECT_ERROR(t.typed->get(5), runtime::error::RangeError, "Index: 5, Size: 1");
        EXPECT_ERROR(t.typed->removeAt(-1), runtime::error::RangeError, "Index: -1, Size: 1");
        EXPECT_TRUE(t.typed->get(-1).isNull());
    }
}

TEST(TypedList, ReadsTypedWithoutCopies) {
    auto list = Items::create();
    auto a = item("a");
    list->add(a);
    list->add(derived("b"));
    list->add(nullptr);
    long before = a.use_count();
    const std::shared_ptr<Item>& first = list->at(0);
    EXPECT_EQ(first.get(), a.get());
    EXPECT_EQ(a.use_count(), before);
    std::vector<std::string> names;
    for (const std::shared_ptr<Item>& element : *list) names.push_back(element ? element->name : "null");
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "null"}));
    EXPECT_EQ(a.use_count(), before);
    EXPECT_ERROR(list->at(3), runtime::error::RangeError, "Index: 3, Size: 3");
    EXPECT_ERROR(list->at(-1), runtime::error::RangeError, "Index: -1, Size: 3");
    EXPECT_EQ(list->set(2, item("c")), nullptr);
    EXPECT_EQ(list->at(2)->name, "c");
}

TEST(TypedList, RangeForFailsFastOnAStructuralChange) {
    auto list = Items::create();
    list->add(item("a"));
    list->add(item("b"));
    auto walk = [&] {
        for (const auto& element : *list) {
            if (element->name == "a") list->add(item("c"));
        }
    };
    EXPECT_ERROR(walk(), orvik::collection::error::ConcurrentModificationError, "");
    // Replacing an element is no structural change.
    for (const auto& element : *list) {
        if (element && element->name == "a") list->set(1, item("d"));
    }
    EXPECT_EQ(list->at(1)->name, "d");
}

TEST(TypedList, RefusesAnotherKindAndChangesNothing) {
    auto list = Items::create();
    list->add(item("a"));
    ArrayList& untyped = *list;
    EXPECT_ERROR(untyped.add(Value(3)), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert 3 (Number) to the requested class");
    EXPECT_ERROR(untyped.set(0, Value("x")), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert x (String) to the requested class");
    EXPECT_ERROR(untyped.addAllAt(0, *arrayList({item("b"), 4})), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert 4 (Number) to the requested class");
    EXPECT_EQ(list->size(), 1);
    EXPECT_EQ(list->at(0)->name, "a");
}

TEST(TypedList, AdoptsAStoredListAfterCheckingEveryElement) {
    auto plain = arrayList({item("a"), derived("b"), nullptr}, 6);
    plain->remove(Value(nullptr));  // slot 2 vacated: null; 3 to 5 never filled
    auto back = roundTripAs<ArrayList>(Value(plain));
    auto typed = Items::adopt(*back, "items");
    EXPECT_EQ(documentText(typed), documentText(plain));
    EXPECT_EQ(typed->at(1)->name, "b");
    EXPECT_EQ(Items::adopt(*typed, "items"), typed);

    auto mixed = arrayList({item("a"), 7});
    EXPECT_ERROR(Items::adopt(*mixed, "items"), runtime::error::TypeError,
                 "value for key 'items' is not a list of Item (element 1 is a Number)");
    EXPECT_ERROR(TypedList<SpecialItem>::adopt(*arrayList({derived("s"), item("a")}), "special"),
                 runtime::error::TypeError, "value for key 'special' is not a list of SpecialItem (element 1 is an Item)");
    auto unusedSlotSet = readDocument(R"({"serializedObjects": [
        {"className": "orvik.collection::ArrayList", "members": {"size": 1, "elementData": {"objectIndex": 1}}},
        {"className": "Array", "members": {"arrLength": 3, "0": {"thisIsANullObject": true}, "2": 5}}],
        "globalKeys": {"value": {"objectIndex": 0}}})").cast<ArrayList>();
    EXPECT_ERROR(Items::adopt(*unusedSlotSet, "items"), runtime::error::TypeError,
                 "value for key 'items' is not a list of Item (slot 2 beyond its size is set)");
}

TEST(TypedList, ClonesAsATypedList) {
    auto list = Items::create();
    list->add(item("a"));
    auto shallow = std::dynamic_pointer_cast<Items>(list->clone());
    ASSERT_TRUE(shallow);
    EXPECT_EQ(shallow->at(0), list->at(0));
    EXPECT_EQ(shallow->capacity(), 1);

    orvik::object::CloningContext context;
    auto deep = std::dynamic_pointer_cast<Items>(ObjectUtil::clone(Value(list), &context).object());
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->at(0)->name, "a'");
    EXPECT_EQ(ObjectUtil::clone(Value(list), &context).object(), deep);
}
