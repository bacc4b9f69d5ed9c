// One field table per stored record: stored form, checked reads, equality.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::collection::TypedMap;
using orvik::collection::TypedMapPtr;
using orvik::record::FieldTable;
using runtime::Value;

namespace field_table_test {

// A record with a single int. Writing, reading and equality all go through one table, so they
// cannot disagree about which fields exist.
class Leaf : public runtime::Object, public orvik::object::Serializable, public orvik::object::Equalable {
    ORVIK_CLASS(Leaf)
public:
    explicit Leaf(int32_t weight = 0) : weight(weight) {}
    void writeObject(orvik::object::ObjectOutputStream& output) const override { fields().write(*this, output); }
    void readObject(orvik::object::ObjectInputStream& input) override { fields().read(*this, input); }
    bool equals(const Value& other) const override {
        auto leaf = other.as<Leaf>();
        // The null check comes first, so a value that is not a Leaf compares unequal instead of
        // being dereferenced.
        return leaf && fields().equals(*this, *leaf);
    }
    static const FieldTable<Leaf>& fields() {
        // Built on first use, so it does not depend on the order in which static objects are
        // initialised. It holds member pointers rather than a record's values, so all leaves can
        // share it.
        static const FieldTable<Leaf> table = FieldTable<Leaf>().intField("weight", &Leaf::weight);
        return table;
    }
    int32_t weight;
};

// Every kind of field.
class Record : public runtime::Object, public orvik::object::Serializable, public orvik::object::Equalable {
    ORVIK_CLASS(Record)
public:
    // The numeric members have no initialisers of their own and get their first values here. A new
    // one left out of the table would start with an indeterminate value.
    Record() { fields().setDefaults(*this); }
    void writeObject(orvik::object::ObjectOutputStream& output) const override { fields().write(*this, output); }
    void readObject(orvik::object::ObjectInputStream& input) override { fields().read(*this, input); }
    bool equals(const Value& other) const override {
        auto record = other.as<Record>();
        return record && fields().equals(*this, *record);
    }
    static const FieldTable<Record>& fields() {
        // The order of these calls is the order of the stored keys. An owned collection starts
        // empty and refuses null, while the optional list starts null. The indexed ints spread
        // over the keys slots0 to slots2, and notCompared applies only to the field declared just
        // before it.
        static const FieldTable<Record> table = FieldTable<Record>()
                                                    .intField("count", &Record::count, 7)
                                                    .number("ratio", &Record::ratio)
                                                    .boolean("open", &Record::open)
                                                    .text("name", &Record::name, "none")
                                                    .object("leaf", &Record::leaf)
                                                    .ownedList("leaves", &Record::leaves)
                                                    .optionalList("spare", &Record::spare)
                                                    .ownedList("numbers", &Record::numbers)
                                                    .ownedMap("weights", &Record::weights)
                                                    .indexedInts("slots", &Record::slots)
                                                    .intField("scratch", &Record::scratch)
                                                    .notCompared();
        return table;
    }

    int32_t count;
    double ratio;
    bool open;
    std::string name;
    std::shared_ptr<Leaf> leaf;
    TypedListPtr<Leaf> leaves;
    TypedListPtr<Leaf> spare;
    orvik::collection::ArrayListPtr numbers;
    TypedMapPtr<std::string, std::shared_ptr<Leaf>> weights;
    std::array<int32_t, 3> slots;
    int32_t scratch;
};

// A subclass whose table takes its base's fields first.
class Branch : public Record {
    ORVIK_CLASS(Branch)
public:
    // Both overrides are needed: Record's versions use Record's table, which knows nothing of
    // depth.
    void writeObject(orvik::object::ObjectOutputStream& output) const override { fields().write(*this, output); }
    void readObject(orvik::object::ObjectInputStream& input) override { fields().read(*this, input); }
    static const FieldTable<Branch>& fields() {
        static const FieldTable<Branch> table =
            FieldTable<Branch>().inherit(Record::fields()).intField("depth", &Branch::depth);
        return table;
    }
    // Record's constructor applies only Record's defaults, so depth needs its own initialiser.
    int32_t depth = 0;
};

ORVIK_DEFINE_CLASS(Leaf, "tests.fieldtable::Leaf", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())
ORVIK_DEFINE_CLASS(Record, "tests.fieldtable::Record", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())
ORVIK_DEFINE_CLASS(Branch, "tests.fieldtable::Branch", Record)

}  // namespace field_table_test

using field_table_test::Branch;
using field_table_test::Leaf;
using field_table_test::Record;

namespace {

// Gives the fields values that differ from their defaults, except spare, which stays null, and
// scratch, which stays 0.
std::shared_ptr<Record> filled() {
    auto r = std::make_shared<Record>();
    r->count = 3;
    r->ratio = 0.5;
    r->open = true;
    r->name = "north";
    r->leaf = std::make_shared<Leaf>(1);
    // The same Leaf as the field above, so that a round trip can show whether sharing survives.
    r->leaves->add(r->leaf);
    r->leaves->add(std::make_shared<Leaf>(2));
    r->numbers->add(Value(4));
    r->weights->set("heavy", std::make_shared<Leaf>(9));
    r->slots = {1, 2, 3};
    return r;
}

}  // namespace

TEST(FieldTable, NewRecordsHoldTheDeclaredDefaults) {
    Record r;
    EXPECT_EQ(r.count, 7);
    EXPECT_EQ(r.name, "none");
    EXPECT_FALSE(r.open);
    ASSERT_TRUE(r.leaves);
    EXPECT_TRUE(r.leaves->isEmpty());
    EXPECT_EQ(r.spare, nullptr);
    ASSERT_TRUE(r.weights);
    EXPECT_EQ(r.slots, (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(FieldTable, WritesEveryKeyInDeclaredOrderAndReadsItBack) {
    auto r = filled();
    // Every field is written, including the null spare and the uncompared scratch, and the array
    // takes one key per element.
    EXPECT_EQ(writtenKeys(Value(r)),
              (std::vector<std::string>{"count", "ratio", "open", "name", "leaf", "leaves", "spare", "numbers",
                                        "weights", "slots0", "slots1", "slots2", "scratch"}));
    auto document = written(Value(r));
    // A null list is stored as a marker under its key rather than left out.
    EXPECT_EQ(text(member(topRecord(document), "spare")), nullMarker());
    EXPECT_EQ(Record::fields().keys().front(), "count");

    auto back = roundTripAs<Record>(Value(r));
    EXPECT_TRUE(back->equals(Value(r)));
    EXPECT_EQ(back->leaves->at(0), back->leaf);  // one object, as written
    EXPECT_EQ(back->leaves->at(1)->weight, 2);
    EXPECT_EQ(back->weights->valueFor("heavy")->weight, 9);
    back->scratch = 99;  // not compared
    EXPECT_TRUE(back->equals(Value(r)));
    // Changes the stored 3 to 0, which shows that array elements do take part in equality even
    // though scratch does not.
    back->slots[2] = 0;
    EXPECT_FALSE(back->equals(Value(r)));
}

TEST(FieldTable, ASharedStoredListStaysOneTypedList) {
    auto a = filled();
    auto b = std::make_shared<Record>();
    // Replaces b's own empty list, so both records now point to one list.
    b->leaves = a->leaves;
    // Putting both records in one list writes them into a single document, where the sharing can
    // be kept.
    auto pair = ArrayList::create();
    pair->add(a);
    pair->add(b);
    auto back = roundTripAs<ArrayList>(Value(pair));
    EXPECT_EQ(back->getAs<Record>(0)->leaves, back->getAs<Record>(1)->leaves);
}

TEST(FieldTable, ARefusedDocumentNamesTheKeyAndChangesNothing) {
    struct Case {
        const char* key;
        std::string json;  // a JSON text, or "=key": the value stored under another key
        const char* message;
    };
    // The cases fail at different depths. The number 1 from slots0 is no list at all, whereas
    // numbers is a proper list whose element 0, the number 4, is not a Leaf. The null marker is
    // refused for the owned leaves; spare may be null but still has its elements checked.
    std::vector<Case> cases{
        {"count", "1.5", "value for key 'count' is not an int"},
        {"leaf", "3", "value for key 'leaf' is not a Leaf"},
        {"leaves", nullMarker(), "value for key 'leaves' is not a list"},
        {"leaves", R"("text")", "value for key 'leaves' is not a list"},
        {"numbers", "=slots0", "value for key 'numbers' is not a list"},
        {"leaves", "=numbers", "value for key 'leaves' is not a list of Leaf (element 0 is a Number)"},
        {"spare", "=numbers", "value for key 'spare' is not a list of Leaf (element 0 is a Number)"},
        {"weights", "=leaves", "value for key 'weights' is not a HashMap"},
        {"slots1", "true", "value for key 'slots1' is not an int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.json);
        // The record's fields as the document's global keys, so that a
        // record that exists already reads them.
        orvik::object::ObjectOutputStream output;
        // Called on the record itself rather than handing the record to the stream, so that its
        // fields become global keys.
        filled()->writeObject(output);
        auto document = output.takeJsonData();
        Json& globals = document.document()["globalKeys"];
        // No JSON text starts with '=', so the prefix cannot be mistaken for a literal value.
        if (c.json[0] == '=') {
            // A copy made with the document's allocator leaves the source key in place and lives
            // as long as the document does.
            Json copy(globals[c.json.c_str() + 1], document.document().GetAllocator());
            setMember(document, globals, c.key, copy);
        } else {
            setMember(document, globals, c.key, c.json);
        }
        auto target = std::make_shared<Record>();
        // 11 is neither the default 7 nor the stored 3. If reading assigned fields as it went, a
        // bad slots1 would leave count at 3, and a reset would leave it at 7.
        target->count = 11;
        orvik::object::ObjectInputStream input(document);
        EXPECT_ERROR(target->readObject(input), runtime::error::TypeError, c.message);
        // The expected record differs from a new one only in count, so this also shows that the
        // other compared fields still hold their defaults.
        EXPECT_TRUE(target->equals(Value([] {
            auto fresh = std::make_shared<Record>();
            fresh->count = 11;
            return fresh;
        }())));
    }
    auto document = written(Value(filled()));
    // A missing key is a different error kind from a value of the wrong type: ArgumentError here,
    // TypeError in the cases above.
    eraseMember(editableMembers(editableTopRecord(document)), "name");
    EXPECT_ERROR(readDocument(document), runtime::error::ArgumentError, "object for key 'name' does not exist");
}

TEST(FieldTable, ASubclassTableTakesItsBasesFieldsFirst) {
    auto branch = std::make_shared<Branch>();
    branch->depth = 4;
    auto keys = writtenKeys(Value(branch));
    // Record's first key leads and the subclass's own key closes the list, so the inherited fields
    // keep their order in front.
    EXPECT_EQ(keys.front(), "count");
    EXPECT_EQ(keys.back(), "depth");
    auto back = roundTripAs<Branch>(Value(branch));
    EXPECT_EQ(back->depth, 4);
    // The 7 was set by Record's constructor and travelled through the inherited part of the table.
    EXPECT_EQ(back->count, 7);
}
