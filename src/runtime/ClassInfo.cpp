/*
 * Turns a gathered ClassSpec into usable metadata and answers questions about it. The constructor
 * derives the short name and the superclass chain once; the remaining methods read the spec, with
 * subclass tests and member tags recursing through the superclass's own ClassInfo.
 */
#include "runtime/ClassInfo.h"

#include "runtime/Object.h"
#include "runtime/error/TypeError.h"

namespace runtime {

ClassInfo::ClassInfo(ClassSpec spec) : _spec(std::move(spec)) {
    const std::string& q = _spec.qualifiedName;
    // "orvik.collection::ArrayList" gives "ArrayList"; a name without "::" is kept whole.
    size_t pos = q.rfind("::");
    _name = pos == std::string::npos ? q : q.substr(pos + 2);
    // Copying the superclass's chain requires that one to be fully constructed already. A root has
    // depth 0 and chain [root]; its direct subclass gets depth 1 and [root, subclass], so the
    // chain's entry at a class's own depth is that class.
    if (const ClassInfo* super = _spec.superclass) {
        _chain = super->_chain;
    }
    _depth = _chain.size();
    _chain.push_back(this);
}

ObjectPtr ClassInfo::create() const {
    if (!_spec.create) {
        throw error::TypeError("class " + qualifiedName() + " cannot be created without arguments");
    }
    return _spec.create();
}

bool ClassInfo::isInstance(const Value& v) const noexcept {
    if (_spec.isValue) {
        return _spec.isValue(v);
    }
    if (Object* o = v.get()) {
        return isInstance(*o);
    }
    return false;
}

bool ClassInfo::isSubclassOf(const ClassInfo& other) const noexcept {
    if (this == &other) {
        return true;
    }
    // Each superclass also checks its own interfaces, so one implemented by a base counts for its
    // subclasses.
    if (_spec.superclass && _spec.superclass->isSubclassOf(other)) {
        return true;
    }
    for (const ClassInfo* i : _spec.interfaces) {
        if (i->isSubclassOf(other)) {
            return true;
        }
    }
    return false;
}

std::vector<MemberTag> ClassInfo::memberTags() const {
    std::vector<MemberTag> result;
    if (_spec.superclass) {
        result = _spec.superclass->memberTags();
    }
    // A member tagged again here replaces every tag the base declared on it.
    for (const MemberTag& own : _spec.memberTags) {
        // Erasing is finished before any own tag is appended; in a single loop, a second tag on
        // the same member would erase the first one declared here.
        std::erase_if(result, [&](const MemberTag& t) { return t.member == own.member && t.kind == own.kind; });
    }
    for (const MemberTag& own : _spec.memberTags) {
        result.push_back(own);
    }
    return result;
}

void ClassInfo::ensureInitialized() const {
    if (_spec.staticInit) {
        _spec.staticInit();
    }
}

}  // namespace runtime
