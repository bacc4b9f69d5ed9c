#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "runtime/Value.h"

namespace orvik::object {

class CloningType;

// The registry of one deep copy: every source reached is copied once, shared
// sources stay shared and cycles close on the copies. Sources are compared by
// value (equals and hashCode of ObjectUtil), so equal sources share one copy.
// Nothing walks the containers, so their order never shows.
class CloningContext {
public:
    CloningContext() = default;
    virtual ~CloningContext() = default;
    CloningContext(const CloningContext&) = delete;
    CloningContext& operator=(const CloningContext&) = delete;

    bool isCloneRegistered(const runtime::Value& source) const;
    // Records the copy (a null source under the Null marker) and returns it.
    runtime::Value registerClone(const runtime::Value& source, const runtime::Value& clone);
    // The copy recorded for the source, or null.
    runtime::Value fetchClone(const runtime::Value& source) const;
    bool isBeingCloned(const runtime::Value& source);
    virtual const std::shared_ptr<CloningType>& getObjectCloningType(const runtime::Value& source);
    virtual void gatherMetadata(const runtime::Value& source);

    // Used by ObjectUtil::clone only.
    void beginCloning(const runtime::Value& source);
    void finishCloning(const runtime::Value& source);
    void addPassIsBeingClonedInstance(const runtime::Value& source);

private:
    struct Hash {
        size_t operator()(const runtime::Value& v) const;
    };
    struct Equal {
        bool operator()(const runtime::Value& a, const runtime::Value& b) const;
    };
    static const runtime::Value& nullMarker();
    static const runtime::Value& keyOf(const runtime::Value& source);

    std::unordered_map<runtime::Value, runtime::Value, Hash, Equal> _clonedMap;
    std::unordered_set<runtime::Value, Hash, Equal> _currentlyCloned;
    std::unordered_set<runtime::Value, Hash, Equal> _clonedToPassIsBeingClonedCall;
};

}  // namespace orvik::object
