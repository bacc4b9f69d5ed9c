#include "orvik/collection/TreeMapEntry.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "orvik/collection/TreeMap.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapEntry, "orvik.collection::TreeMapEntry", runtime::Object, .implements<MapEntry>())

TreeMapEntry::TreeMapEntry(Value key, Value value, const TreeMapEntryPtr& parent)
    : key(std::move(key)), value(std::move(value)), parent(parent) {}

TreeMapEntry::~TreeMapEntry() {
    std::vector<TreeMapEntryPtr> pending;
    auto take = [&pending](TreeMapEntryPtr& child) {
        if (child && child.use_count() == 1) pending.push_back(std::move(child));
    };
    take(left);
    take(right);
    while (!pending.empty()) {
        TreeMapEntryPtr e = std::move(pending.back());
        pending.pop_back();
        take(e->left);
        take(e->right);
    }
}

Value TreeMapEntry::setValue(const Value& newValue) {
    Value old = value;
    value = newValue;
    return old;
}

bool TreeMapEntry::equals(const Value& other) const {
    auto entry = other.as<MapEntry>();
    if (!entry) return false;
    return TreeMap::valEquals(key, entry->getKey()) && TreeMap::valEquals(value, entry->getValue());
}

int32_t TreeMapEntry::hashCode() const {
    int32_t k = key.isNullish() ? 0 : ObjectUtil::hashCode(key);
    int32_t v = value.isNullish() ? 0 : ObjectUtil::hashCode(value);
    return k ^ v;
}

std::string TreeMapEntry::toString() const {
    return key.toString() + "=" + value.toString();
}

void TreeMapEntry::copySubtree(const TreeMapEntry& top, TreeMapEntry& topCopy, object::CloningContext* context,
                               bool inMap) {
    // Nothing walks the set; it only answers whether an entry was copied.
    std::unordered_set<const TreeMapEntry*> copied;
    std::vector<std::pair<const TreeMapEntry*, TreeMapEntry*>> pending{{&top, &topCopy}};
    copied.insert(&top);
    while (!pending.empty()) {
        auto [source, copy] = pending.back();
        pending.pop_back();
        copy->_color = source->_color;
        copy->inMap = inMap;
        copy->key = context ? ObjectUtil::clone(source->key, context) : source->key;
        copy->value = context ? ObjectUtil::clone(source->value, context) : source->value;
        copy->left = nullptr;
        copy->right = nullptr;
        TreeMapEntryPtr copySelf = std::static_pointer_cast<TreeMapEntry>(copy->self());
        for (const TreeMapEntryPtr* link : {&source->right, &source->left}) {
            const TreeMapEntry* child = link->get();
            if (!child || !copied.insert(child).second) continue;
            auto childCopy = std::make_shared<TreeMapEntry>(Value(nullptr), Value(nullptr), copySelf);
            (link == &source->left ? copy->left : copy->right) = childCopy;
            pending.emplace_back(child, childCopy.get());
        }
    }
}

runtime::ObjectPtr TreeMapEntry::clone(object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    TreeMapEntryPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<TreeMapEntry>();
    if (!copy) {
        copy = std::make_shared<TreeMapEntry>();
        if (context) context->registerClone(me, Value(copy));
    }
    if (!context) {
        copy->_color = _color;
        copy->key = key;
        copy->value = value;
        copy->left = left;
        copy->right = right;
        copy->parent = parent;
        return copy;
    }
    copy->parent.reset();
    copySubtree(*this, *copy, context, false);
    return copy;
}

void TreeMapEntry::readObject(object::ObjectInputStream& input) {
    // Everything is read before anything changes.
    Value k = input.readObject("key");
    Value v = input.readObject("value");
    TreeMapEntryPtr l = input.readObject("left").as<TreeMapEntry>();
    TreeMapEntryPtr r = input.readObject("right").as<TreeMapEntry>();
    // The parent link is held weakly: the one member that may lead back to
    // an entry still being read.
    TreeMapEntryPtr p = input.readBackLink("parent").as<TreeMapEntry>();
    bool c = input.readBoolean("color");
    key = std::move(k);
    value = std::move(v);
    left = std::move(l);
    right = std::move(r);
    parent = p;
    _color = c;
}

void TreeMapEntry::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(key, "key");
    output.writeObject(value, "value");
    output.writeObject(Value(left), "left");
    output.writeObject(Value(right), "right");
    output.writeObject(Value(parent.lock()), "parent");
    output.writeBoolean(_color, "color");
}

}  // namespace orvik::collection
