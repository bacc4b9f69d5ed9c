#include "orvik/object/CloningContext.h"

#include <functional>

#include "orvik/object/CloningType.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"

namespace orvik::object {

namespace {
// The private marker that stands in the registry for a null source.
class NullMarker : public runtime::Object {};
}  // namespace

namespace {
// Arrays and instances that are not Hashable hash by identity, so as keys
// they stand for themselves only: comparing them by content as well would
// let two distinct arrays of equal content share one copy whenever their
// identity hashes happen to collide.
bool keyedByIdentity(const runtime::Value& v) {
    runtime::Object* o = v.get();
    return o && !o->getClass().protocols().implements<Hashable>();
}
}  // namespace

size_t CloningContext::Hash::operator()(const runtime::Value& v) const {
    if (keyedByIdentity(v)) {
        return std::hash<const void*>{}(v.get());
    }
    return static_cast<size_t>(static_cast<uint32_t>(ObjectUtil::hashCode(v)));
}

bool CloningContext::Equal::operator()(const runtime::Value& a, const runtime::Value& b) const {
    if (keyedByIdentity(a) || keyedByIdentity(b)) {
        return a.get() == b.get();
    }
    return ObjectUtil::equals(a, b);
}

const runtime::Value& CloningContext::nullMarker() {
    static const runtime::Value marker(std::make_shared<NullMarker>());
    return marker;
}

const runtime::Value& CloningContext::keyOf(const runtime::Value& source) {
    return source.isNullish() ? nullMarker() : source;
}

bool CloningContext::isCloneRegistered(const runtime::Value& source) const {
    if (source.isNullish()) return false;
    return _clonedMap.count(source) != 0;
}

runtime::Value CloningContext::registerClone(const runtime::Value& source, const runtime::Value& clone) {
    _clonedMap.insert_or_assign(keyOf(source), clone);
    return clone;
}

runtime::Value CloningContext::fetchClone(const runtime::Value& source) const {
    if (source.isNullish()) return runtime::Value(nullptr);
    auto it = _clonedMap.find(source);
    return it == _clonedMap.end() ? runtime::Value(nullptr) : it->second;
}

bool CloningContext::isBeingCloned(const runtime::Value& source) {
    const runtime::Value& key = keyOf(source);
    if (_clonedToPassIsBeingClonedCall.erase(key) != 0) {
        return false;
    }
    return _currentlyCloned.count(key) != 0;
}

const std::shared_ptr<CloningType>& CloningContext::getObjectCloningType(const runtime::Value&) {
    return CloningType::DeepClone();
}

void CloningContext::gatherMetadata(const runtime::Value&) {}

void CloningContext::beginCloning(const runtime::Value& source) {
    _currentlyCloned.insert(keyOf(source));
}

void CloningContext::finishCloning(const runtime::Value& source) {
    const runtime::Value& key = keyOf(source);
    _currentlyCloned.erase(key);
    _clonedToPassIsBeingClonedCall.erase(key);
}

void CloningContext::addPassIsBeingClonedInstance(const runtime::Value& source) {
    _clonedToPassIsBeingClonedCall.insert(keyOf(source));
}

}  // namespace orvik::object
