// Writes the seed corpus of the fuzz targets from documents the project
// writes: fuzz_make_corpus <folder> makes <folder>/<target>/<name> files.
// Run it again (and commit the result) when a stored form changes.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/HashSet.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeSet.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/RapidJson.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/core/Node.h"
#include "runtime/Array.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"

namespace fs = std::filesystem;
using namespace orvik::collection;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;

namespace {

// Set by main before any seeds are made; save() puts every path under it.
fs::path gRoot;

// Binary mode keeps the bytes as the writer gave them on every platform. A file of the same name
// is replaced, but files from earlier runs that are no longer written stay in the folder.
void save(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(gRoot / target);
    std::ofstream(gRoot / target / name, std::ios::binary) << bytes;
}

// Unlike fuzz::writeText, this lets a refusal escape: a seed that cannot be written stops the tool
// instead of being left out.
std::string textOf(const std::vector<std::pair<std::string, Value>>& values) {
    ObjectOutputStream out;
    for (const auto& [k, v] : values) out.writeObject(v, k);
    return out.saveToJSONString();
}

std::string fileFormOf(const std::vector<std::pair<std::string, Value>>& values) {
    ObjectOutputStream out;
    for (const auto& [k, v] : values) out.writeObject(v, k);
    std::stringstream s;
    out.saveToFileStream(s, false);
    return s.str();
}

// A record "into" whose members are the target's stored form.
std::string intoText(const std::shared_ptr<orvik::object::Serializable>& target) {
    // Into::writeObject forwards to the target, and writes no members without one, so the target
    // must be set before the text is made. It is cleared afterwards so that the next record cannot
    // pick it up.
    fuzz::Into::target() = target;
    std::string text = textOf({{"into", Value(std::make_shared<fuzz::Into>())}});
    fuzz::Into::target() = nullptr;
    return text;
}

// Keys are multiples of 17: n = 3 gives 0, 17 and 34 with the values "v0", "v1" and "v2".
HashMapPtr numberMap(int n, int32_t capacity = 16) {
    auto m = HashMap::create(capacity);
    for (int i = 0; i < n; ++i) m->put(Value(i * 17), Value("v" + std::to_string(i)));
    return m;
}

void streamSeeds() {
    // Index 4 is never set, so the seed has a hole as well as the explicit null at index 1.
    auto arr = std::make_shared<runtime::Array>(6);
    arr->set(0, 1);
    arr->set(1, nullptr);
    arr->set(2, "text");
    arr->set(3, true);
    arr->set(5, 0.1);
    auto plain = std::make_shared<runtime::PlainObject>();
    plain->set("arr", arr);
    // The same array under two names, and the plain object is itself used again in the dictionary,
    // the list and the "gm" key, so the seeds contain shared objects and not just trees.
    plain->set("again", arr);
    plain->set("n", -12.5);
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set("plain", plain);
    dict->set("enum", Value(orvik::object::CloningType::DeepClone()));
    auto list = ArrayList::create();
    list->add(Value(plain));
    list->add(Value("é ü"));
    auto tree = TreeMap::create();
    for (int i = 0; i < 7; ++i) tree->put(Value(i * 3), Value(i));
    auto set = HashSet::create();
    set->add(Value("x"));
    set->add(Value(4));
    auto tset = TreeSet::create();
    tset->add(Value(2));
    tset->add(Value(1));
    auto ordered = HashOrderedMultiSet::create();
    ordered->addCount(Value("b"), 2);
    ordered->addCount(Value("a"), 1);

    // NaN and negative infinity, which JSON numbers cannot express, stand directly under global
    // keys; inside an array the writer would refuse a NaN.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, Value>>>> docs = {
        {"values", {{"payload", Value(dict)}, {"gm", Value(plain)}, {"nan", Value(std::nan(""))},
                    {"inf", Value(-std::numeric_limits<double>::infinity())}, {"text", Value("s")}}},
        {"list", {{"value", Value(list)}}},
        {"maps", {{"hash", Value(numberMap(13))}, {"tree", Value(tree)}}},
        {"sets", {{"set", Value(set)}, {"tree", Value(tset)}, {"ordered", Value(ordered)}}},
    };
    // Four documents give twelve files: stream_text gets both the text and the file form,
    // stream_data the text alone.
    for (const auto& [name, values] : docs) {
        save("stream_text", name + ".json", textOf(values));
        save("stream_text", name + ".file", fileFormOf(values));
        save("stream_data", name + ".json", textOf(values));
    }
}

void collectionSeeds() {
    // The fuzzer of this folder reads each document into a map and then into a set, so map seeds
    // and the set seed below serve both reads.
    save("hash_map", "default.json", intoText(numberMap(5)));
    save("hash_map", "grown.json", intoText(numberMap(30)));
    // The same kind of map created with a capacity of 1 instead of 16.
    save("hash_map", "one_bucket.json", intoText(numberMap(3, 1)));
    auto removed = numberMap(8);
    // Key 17 is the second of the eight entries. With it removed and two added, the map holds
    // nine, among them a null key and an enum value.
    removed->removeKey(Value(17));
    removed->put(Value(), Value("null key"));
    removed->put(Value("text"), Value(orvik::object::CloningType::ShallowClone()));
    save("hash_map", "removed.json", intoText(removed));
    auto cleared = numberMap(4);
    // Emptied after use, which is a different history from a map that never held anything.
    cleared->clear();
    save("hash_map", "cleared.json", intoText(cleared));
    auto set = HashSet::create();
    // "Aa" and "BB" are equal under the common string hash with multiplier 31: 65 * 31 + 97 and 66
    // * 31 + 66 are both 2112.
    for (const char* s : {"a", "b", "Aa", "BB"}) set->add(Value(s));
    save("hash_map", "set.json", intoText(set));

    auto tree = TreeMap::create();
    // Inserts ten distinct keys out of order: 0, 5, 10, 4, 9, 3, 8, 2, 7, 1. The key 6 is absent,
    // as it would need i = 10.
    for (int i = 0; i < 10; ++i) tree->put(Value(i * 5 % 11), Value(i));
    save("tree_map", "natural.json", intoText(tree));
    auto texts = TreeMap::create();
    // Unsorted as well, with "a" being a prefix of "aa".
    for (const char* s : {"c", "a", "b", "d", "aa"}) texts->put(Value(s), Value(s));
    save("tree_map", "texts.json", intoText(texts));
    save("tree_map", "empty.json", intoText(TreeMap::create()));
    auto tset = TreeSet::create();
    for (int i = 0; i < 5; ++i) tset->add(Value(i));
    save("tree_map", "set.json", intoText(tset));

    auto ordered = HashOrderedMultiSet::create();
    // One element with a large count, next to a numeric element and a single one, so counts and
    // element types both vary.
    ordered->addCount(Value("part"), 10000);
    ordered->addCount(Value(4), 2);
    ordered->addCount(Value("b"), 1);
    save("multiset", "ordered.json", intoText(ordered));
    auto counts = HashMultiSet::create();
    counts->addCount(Value("tile"), 3);
    counts->addCount(Value(9), 1);
    save("multiset", "counts.json", intoText(counts));
    save("multiset", "empty.json", intoText(HashOrderedMultiSet::create()));
}

void requestLogSeeds() {
    using quandrel::arbiter::request::Request;
    // One recorder goes through all three states, so each encoding must be saved before the next
    // change: empty, after three requests from two names, and after trimming one from the end.
    auto recorder = quandrel::core::Node::create<quandrel::arbiter::request::RequestRecorderNode>();
    save("request_log", "empty.json", recorder->encodeRecordedRequests());
    recorder->appendRequest("Red", 0, std::make_shared<Request>());
    recorder->appendRequest("Blue", 1, std::make_shared<Request>());
    recorder->appendRequest("Red", 2, std::make_shared<Request>());
    save("request_log", "three.json", recorder->encodeRecordedRequests());
    recorder->trimLastRequests(1);
    save("request_log", "trimmed.json", recorder->encodeRecordedRequests());
}

// The parts of a committed game model document, each written on its own.
void modelSeeds() {
    const fs::path golden = fs::path(TAVIMORE_TESTS_DIR) / "tavimore/model/golden/standard_2_seats.json";
    std::ifstream in(golden, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    orvik::object::JsonData doc = orvik::object::JsonData::parse(whole.str());
    // Refers into doc, which therefore has to stay unchanged and alive through the loop.
    const auto& members = doc.document()["serializedObjects"][0]["members"];
    int written = 0;
    for (auto it = members.MemberBegin(); it != members.MemberEnd(); ++it) {
        // Keeps members that refer to another record by its index; plain numbers, texts and other
        // values are passed over.
        if (!it->value.IsObject() || !it->value.HasMember("objectIndex")) continue;
        // A full copy for each member, because its global keys are replaced below and doc is still
        // being walked.
        orvik::object::JsonData part = doc;
        auto& globals = part.document()["globalKeys"];
        globals.RemoveAllMembers();
        // The member is copied with the part's own allocator, so the part does not depend on
        // memory owned by doc. Its index stays valid because the part still has all the records.
        globals.AddMember("value", rapidjson::Value(it->value, part.document().GetAllocator()),
                          part.document().GetAllocator());
        ObjectInputStream reader(std::move(part));
        Value value = reader.readObject("value");
        // Writing the value anew leaves behind the records it does not reach, which the part still
        // carried.
        std::string text = textOf({{"value", value}});
        // Large parts are left out of the corpus: a text of 32768 bytes is kept, one of 32769 is
        // not, and the count printed at the end leaves it out too.
        if (text.size() > 32 * 1024) continue;
        save("model", std::string(it->name.GetString()) + ".json", text);
        ++written;
    }
    std::printf("model: %d parts\n", written);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_corpus <folder>\n");
        return 2;
    }
    // Must come before the seed functions, which build their paths from it.
    gRoot = argv[1];
    streamSeeds();
    collectionSeeds();
    requestLogSeeds();
    modelSeeds();
    return 0;
}
