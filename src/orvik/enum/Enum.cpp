/*
 * Keeps one list of constants per enumeration class and answers lookup, equality, order, hashing
 * and cloning for them. initEnums builds the list once, stamps each constant with its name and
 * index, and publishes it through the class's atomic slot. Lookups read that slot without the lock
 * and run the class's initialization first when it is still empty. Equality and order rest on the
 * index, the hash on the name.
 */
#include "orvik/enum/Enum.h"

#include <algorithm>
#include <mutex>

#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/String.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::enum_ {

ORVIK_DEFINE_CLASS(Enum, "orvik.enum::Enum", runtime::Object,
                   .implements<object::Equalable>()
                       .implements<object::Comparable>()
                       .implements<object::Hashable>()
                       .implements<object::Cloneable>())

namespace {

// Registered lists live as long as the program; the class's slot points at one.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

const EnumList* listOf(const runtime::ClassInfo& clazz) {
    // The acquire pairs with the release store in initEnums: whoever sees the list also sees the
    // names and indexes stamped before it.
    return static_cast<const EnumList*>(clazz.enumConstants.load(std::memory_order_acquire));
}

const EnumList& requireList(const runtime::ClassInfo& clazz) {
    const EnumList* list = listOf(clazz);
    if (!list) {
        // Initializing the class may register its constants, so the slot is read a second time
        // before giving up.
        clazz.ensureInitialized();
        list = listOf(clazz);
    }
    if (!list) {
        throw runtime::error::IllegalOperationError("initEnums() was not called for class " + clazz.qualifiedName());
    }
    return *list;
}

}  // namespace

const EnumList& Enum::allEnums(const runtime::ClassInfo& clazz) {
    return requireList(clazz);
}

EnumPtr Enum::enumForName(const std::string& name, const runtime::ClassInfo& clazz) {
    // A linear, case-sensitive scan in index order; an unknown name gives null, but an
    // unregistered class throws.
    for (const EnumPtr& e : requireList(clazz)) {
        if (e->_value == name) return e;
    }
    return nullptr;
}

void Enum::initEnums(const runtime::ClassInfo& clazz, const std::vector<std::pair<std::string, EnumPtr>>& constants) {
    // Held from the check to the store, so two threads cannot both register the same class.
    std::lock_guard lock(registryMutex());
    const std::string& qname = clazz.qualifiedName();
    if (listOf(clazz)) {
        throw runtime::error::IllegalOperationError("initEnums() was already called for class " + qname);
    }
    std::vector<std::string> order;
    for (const runtime::ClassTag& tag : clazz.tags()) {
        if (tag.name == OrderMetadataName) {
            order.insert(order.end(), tag.arguments.begin(), tag.arguments.end());
        }
    }
    auto list = std::make_unique<EnumList>();
    if (order.empty()) {
        for (const auto& [name, c] : constants) list->push_back(c);
    } else {
        // Each constant takes the position of its name in the order, and names without a constant
        // leave nulls that are erased below. With order A, B, C and constants C, A the list goes
        // from A, null, C to A, C, giving indexes 0 and 1.
        list->resize(order.size());
        for (const auto& [name, c] : constants) {
            auto it = std::find(order.begin(), order.end(), name);
            if (it == order.end()) {
                throw runtime::error::UninitializedError("Order metadata does not contain all constants declared in " + qname);
            }
            (*list)[static_cast<size_t>(it - order.begin())] = c;
        }
        std::erase(*list, nullptr);
    }
    if (list->empty()) {
        throw runtime::error::UninitializedError(qname + "does not declare any constant");
    }
    // Stamping waits until every check has passed, so a refused registration leaves the constants
    // unchanged.
    for (const auto& [name, c] : constants) {
        c->_value = name;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        (*list)[i]->_index = static_cast<int32_t>(i);
    }
    // Never freed: constants and their lists live for the whole program.
    clazz.enumConstants.store(list.release(), std::memory_order_release);
}

namespace {
// A constant's index; an instance that is not a registered constant has -1,
// and asking it on a class that was never registered is a lookup that fails.
int32_t checkedIndex(const Enum& e) {
    if (e.index() < 0) {
        requireList(e.getClass());
    }
    return e.index();
}
}  // namespace

namespace {
// Whether o is an instance of e's class; the exact class, by far the most
// common case, is told without a dynamic cast.
bool sameClass(const Enum& e, const runtime::Object* o) {
    if (!o) return false;
    const runtime::ClassInfo& clazz = e.getClass();
    return &o->getClass() == &clazz || clazz.isInstance(*o);
}
}  // namespace

bool Enum::equals(const runtime::Value& other) const {
    runtime::Object* o = other.get();
    // Null or an object of another class is simply unequal here, while compareTo throws for it.
    if (!sameClass(*this, o)) return false;
    return checkedIndex(*static_cast<const Enum*>(o)) == checkedIndex(*this);
}

int32_t Enum::compareTo(const runtime::Value& other) const {
    runtime::Object* o = other.get();
    if (!sameClass(*this, o)) {
        throw runtime::error::ArgumentError("object (" + other.toString() + ") is not of class " +
                                            runtime::Value(getClass()).toString());
    }
    // Negative when this constant comes first: index 0 against index 2 gives -2.
    return checkedIndex(*this) - checkedIndex(*static_cast<const Enum*>(o));
}

int32_t Enum::hashCode() const {
    // Taken from the name, so reordering the constants does not change it.
    return runtime::String::hashCode(_value);
}

runtime::ObjectPtr Enum::clone(object::CloningContext* context) const {
    runtime::ObjectPtr me = self();
    // Recorded as its own clone, so the context maps the constant to this same instance.
    if (context) {
        context->registerClone(runtime::Value(me), runtime::Value(me));
    }
    return me;
}

}  // namespace orvik::enum_
