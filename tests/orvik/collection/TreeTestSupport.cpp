#include "TreeTestSupport.h"

#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tree_test_support {

using orvik::collection::TreeMap;
using orvik::collection::TreeMapEntry;

ORVIK_DEFINE_CLASS(ReverseNumbers, "tests.tree::ReverseNumbers", runtime::Object,
                   .implements<orvik::object::Comparator>().implements<orvik::object::Serializable>())
ORVIK_DEFINE_CLASS(CountingComparator, "tests.tree::CountingComparator", runtime::Object,
                   .implements<orvik::object::Comparator>())
ORVIK_DEFINE_CLASS(Ranked, "tests.tree::Ranked", runtime::Object)
ORVIK_DEFINE_CLASS(ByRank, "tests.tree::ByRank", runtime::Object, .implements<orvik::object::Comparator>())

int32_t ReverseNumbers::compare(const Value& a, const Value& b) const {
    double x = a.number();
    double y = b.number();
    return x > y ? -1 : x < y ? 1 : 0;
}

bool ReverseNumbers::equals(const Value& other) const {
    return other.is<ReverseNumbers>();
}

int32_t CountingComparator::compare(const Value& a, const Value& b) const {
    ++calls;
    return orvik::object::ObjectUtil::compare(a, b);
}

int32_t ByRank::compare(const Value& a, const Value& b) const {
    return a.cast<Ranked>()->rank - b.cast<Ranked>()->rank;
}

orvik::collection::TreeMapPtr treeMap(std::initializer_list<Value> keys, orvik::object::ComparatorPtr cmp) {
    auto map = TreeMap::create(std::move(cmp));
    for (const Value& k : keys) map->put(k, Value("v" + k.toString()));
    return map;
}

std::string joined(const orvik::collection::Collection& c) {
    std::string out;
    for (const Value& v : c) {
        if (!out.empty()) out += ',';
        out += v.toString();
    }
    return out;
}

std::string drained(orvik::collection::iterator::Iterator& it) {
    std::string out;
    while (it.hasNext()) {
        if (!out.empty()) out += ',';
        out += it.next().toString();
    }
    return out;
}

std::string keysOf(const orvik::collection::Map& map) {
    return joined(*map.keySet());
}

namespace {

void appendShape(std::string& out, const TreeMapEntry* e) {
    if (!e) {
        out += '-';
        return;
    }
    std::string key = e->getKey().toString() + (e->color() == TreeMap::RED ? "*" : "");
    if (!e->leftEntry() && !e->rightEntry()) {
        out += key;
        return;
    }
    out += '(';
    appendShape(out, e->leftEntry().get());
    out += ' ' + key + ' ';
    appendShape(out, e->rightEntry().get());
    out += ')';
}

}  // namespace

std::string shapeOf(const TreeMap& map) {
    std::string out;
    appendShape(out, map.rootEntry().get());
    return out;
}

::testing::AssertionResult isSoundRedBlackTree(const TreeMap& map) {
    const auto& root = map.rootEntry();
    if (!root) {
        if (map.size() != 0) return ::testing::AssertionFailure() << "no root but size " << map.size();
        return ::testing::AssertionSuccess();
    }
    if (root->color() != TreeMap::BLACK) return ::testing::AssertionFailure() << "red root";
    if (root->parentEntry()) return ::testing::AssertionFailure() << "the root has a parent";
    // Depth-first with an explicit stack; black heights are compared at
    // every missing child.
    struct Item {
        const TreeMapEntry* e;
        int blacks;
    };
    std::vector<Item> stack{{root.get(), 1}};
    int pathBlacks = -1;
    int32_t count = 0;
    while (!stack.empty()) {
        Item item = stack.back();
        stack.pop_back();
        ++count;
        for (const auto* child : {item.e->leftEntry().get(), item.e->rightEntry().get()}) {
            if (!child) {
                if (pathBlacks < 0) pathBlacks = item.blacks;
                if (pathBlacks != item.blacks) return ::testing::AssertionFailure() << "unequal black heights";
                continue;
            }
            if (child->parentEntry().get() != item.e) return ::testing::AssertionFailure() << "broken parent link";
            if (item.e->color() == TreeMap::RED && child->color() == TreeMap::RED) {
                return ::testing::AssertionFailure() << "red entry " << item.e->toString() << " with a red child";
            }
            stack.push_back({child, item.blacks + (child->color() == TreeMap::BLACK ? 1 : 0)});
        }
    }
    if (count != map.size()) return ::testing::AssertionFailure() << count << " entries, size " << map.size();
    auto e = map.getFirstEntry();
    for (auto next = TreeMap::successor(e); next; e = next, next = TreeMap::successor(next)) {
        if (map.compare(e->getKey(), next->getKey()) >= 0) {
            return ::testing::AssertionFailure() << "keys out of order: " << e->toString() << ", " << next->toString();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tree_test_support
