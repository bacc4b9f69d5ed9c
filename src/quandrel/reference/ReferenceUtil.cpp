#include "quandrel/reference/ReferenceUtil.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "orvik/memory/RecyclingAllocator.h"
#include "quandrel/core/Node.h"
#include "quandrel/reference/GlobalReference.h"
#include "quandrel/reference/LocalReference.h"
#include "quandrel/reference/ObjectReference.h"
#include "quandrel/reference/ReferenceHandler.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"

namespace quandrel::reference {

using core::Node;

namespace {

struct ReferenceKind {
    const runtime::ClassInfo* clazz;
    ReferenceUtil::Factory factory;
    // The built-in kinds' declarations, which their references share; null
    // for a kind registered through registerReferenceClass.
    Reference::DeclarationPtr (*declare)(const std::string&, const std::string&,
                                         const Reference::PropertySetter&) = nullptr;
    ReferencePtr (*make)(Node&, const Reference::DeclarationPtr&) = nullptr;
};

struct ReferenceData {
    std::string propertyName;
    std::string referencePath;
    // The registered kind; a later registration under the tag replaces it in place.
    const ReferenceKind* kind;
    Reference::PropertySetter setter;
    // Made by the kind's declare at the first node that needs it (a class
    // name the registry lacks fails that node's construction and each
    // later one, as before it is made); one thread's, like the whole table.
    mutable Reference::DeclarationPtr declaration;
};

struct ReferenceHandlerData {
    std::string methodName;
    std::vector<std::string> propertyNames;
    std::function<void(runtime::Object&, bool)> method;
};

struct ClassReferenceData {
    std::vector<ReferenceData> references;
    std::vector<ReferenceHandlerData> handlers;
};

// A reference of kind R in a recycled block: every state of the turn engine
// brings a few and drops them when it goes.
template <class R>
ReferencePtr made(Node& n, const std::string& p, const std::string& a, Reference::PropertySetter s) {
    return std::allocate_shared<R>(orvik::memory::RecyclingAllocator<R>(), n, p, a, std::move(s));
}

// Per thread, like everything a scene keeps: the worker's scene registers
// its own kinds and reads its own class data.
std::map<std::string, ReferenceKind>& kinds() {
    thread_local std::map<std::string, ReferenceKind> map = [] {
        std::map<std::string, ReferenceKind> m;
        auto add = [&m]<class R>(const R*, const char* tag) {
            m[tag] = ReferenceKind{&R::staticClass(), &made<R>, &R::declare, &R::make};
        };
        add(static_cast<const LocalReference*>(nullptr), LocalReference::TAG_NAME);
        add(static_cast<const GlobalReference*>(nullptr), GlobalReference::TAG_NAME);
        add(static_cast<const ObjectReference*>(nullptr), ObjectReference::TAG_NAME);
        return m;
    }();
    return map;
}

// Keyed by the class itself, only ever looked up: every node made asks, and
// a simulated battle makes nodes by the thousand.
std::map<const runtime::ClassInfo*, std::shared_ptr<const ClassReferenceData>>& classData() {
    thread_local std::map<const runtime::ClassInfo*, std::shared_ptr<const ClassReferenceData>> map;
    return map;
}

// Whether the node's references may follow its entering and leaving the
// scene through one listener per event type: global references only, on a
// node that is not a container (no reference of its own can target it
// through its children) and has no change handlers (no code of its own runs
// between their steps and listens on it meanwhile).
bool sharesSelfListening(const Node& node, const ClassReferenceData& data) {
    if (node.asContainer() || !data.handlers.empty() || data.references.size() < 2 ||
        data.references.size() > GlobalReference::SharedSelfListening::MAX_REFERENCES) {
        return false;
    }
    for (const ReferenceData& r : data.references) {
        if (r.kind->clazz != &GlobalReference::staticClass()) {
            return false;
        }
    }
    return true;
}

bool isBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// "gameModel, gameRules": split at the commas, every white space removed.
std::vector<std::string> parsePropertyNames(const std::string& argument) {
    std::vector<std::string> names(1);
    for (char c : argument) {
        if (c == ',') {
            names.emplace_back();
        } else if (!isBlank(c)) {
            names.back().push_back(c);
        }
    }
    return names;
}

std::shared_ptr<const ClassReferenceData> readClass(const runtime::ClassInfo& clazz) {
    auto data = std::make_shared<ClassReferenceData>();
    const std::vector<runtime::MemberTag> tags = clazz.memberTags();
    const auto& registered = kinds();
    for (const runtime::MemberTag& t : tags) {
        if (t.kind == runtime::MemberTag::Kind::Method && t.name == ReferenceHandler::TAG_NAME) {
            data->handlers.push_back(ReferenceHandlerData{t.member, parsePropertyNames(t.argument), t.method});
        }
    }
    // Fields first, then accessor properties.
    for (auto kind : {runtime::MemberTag::Kind::Field, runtime::MemberTag::Kind::Property}) {
        for (const runtime::MemberTag& t : tags) {
            if (t.kind != kind) {
                continue;
            }
            auto registeredKind = registered.find(t.name);
            if (registeredKind != registered.end()) {
                data->references.push_back(
                    ReferenceData{t.member, t.argument, &registeredKind->second, t.setter, nullptr});
            }
        }
    }
    return data;
}

}  // namespace

void ReferenceUtil::registerReferenceClass(const runtime::ClassInfo& clazz, const std::string& tagName,
                                           Factory factory) {
    // Replaced in place: the classes read before use the new factory.
    kinds()[tagName] = ReferenceKind{&clazz, std::move(factory)};
}

const runtime::ClassInfo* ReferenceUtil::referenceClass(const std::string& tagName) {
    const auto& registered = kinds();
    auto it = registered.find(tagName);
    return it == registered.end() ? nullptr : it->second.clazz;
}

void ReferenceUtil::injectReferences(Node& node) {
    if (node._hasReferenceList) {
        throw runtime::error::ArgumentError("node " + node.toString() + " already has injected references");
    }

    const runtime::ClassInfo& clazz = node.getClass();
    auto& cache = classData();
    auto it = cache.find(&clazz);
    if (it == cache.end()) {
        it = cache.emplace(&clazz, readClass(clazz)).first;
    }
    const ClassReferenceData* data = it->second.get();

    // Handlers come first, so that a reference that resolves at once finds them.
    if (!data->handlers.empty()) {
        node._referenceHandlers.clear();
        node._referenceHandlers.reserve(data->handlers.size());
        for (const ReferenceHandlerData& h : data->handlers) {
            Node* target = &node;
            auto method = h.method;
            node._referenceHandlers.push_back(std::make_unique<ReferenceHandler>(
                [target, method](bool allSet) { method(*target, allSet); }, h.propertyNames));
        }
    }
    if (!data->references.empty()) {
        node._hasReferenceList = true;
        node._references.reserve(data->references.size());
        std::optional<GlobalReference::SharedSelfListening> shared;
        if (sharesSelfListening(node, *data)) {
            shared.emplace(node);
        }
        for (const ReferenceData& r : data->references) {
            const ReferenceKind& kind = *r.kind;
            if (!kind.make) {
                node._references.push_back(kind.factory(node, r.propertyName, r.referencePath, r.setter));
                continue;
            }
            if (!r.declaration) {
                r.declaration = kind.declare(r.propertyName, r.referencePath, r.setter);
            }
            node._references.push_back(kind.make(node, r.declaration));
        }
    }
}

}  // namespace quandrel::reference
