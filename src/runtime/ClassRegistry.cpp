/*
 * Maps qualified names to class metadata and keeps a sorted list of the same names. Static
 * registrars pass each ClassInfo to add, which fills both containers; lookups then use the map.
 * The registry stores addresses, so a registered ClassInfo has to outlive its use.
 */
#include "runtime/ClassRegistry.h"

#include <algorithm>

#include "runtime/ClassInfo.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/ReferenceError.h"

namespace runtime {

ClassRegistry& ClassRegistry::mutableInstance() {
    // Built on first use, so a registrar in any file can run first and still find a constructed
    // registry.
    static ClassRegistry registry;
    return registry;
}

const ClassRegistry& ClassRegistry::instance() {
    return mutableInstance();
}

const ClassInfo* ClassRegistry::find(const std::string& qualifiedName) const {
    auto it = _byName.find(qualifiedName);
    return it == _byName.end() ? nullptr : it->second;
}

const ClassInfo& ClassRegistry::get(const std::string& qualifiedName) const {
    if (const ClassInfo* c = find(qualifiedName)) {
        return *c;
    }
    throw error::ReferenceError("Error #1065: Variable " + qualifiedName + " is not defined.", 1065);
}

void ClassRegistry::add(const ClassInfo& info) {
    ClassRegistry& r = mutableInstance();
    // Adding the same ClassInfo again changes nothing, which keeps the name list free of
    // duplicates. A different one under a taken name throws; from a static registrar that
    // exception cannot be caught and ends the program before main.
    auto [it, inserted] = r._byName.emplace(info.qualifiedName(), &info);
    if (!inserted) {
        if (it->second == &info) {
            return;
        }
        throw error::IllegalOperationError("class registered twice: " + info.qualifiedName());
    }
    // Byte order of UTF-8 names is code-point order: fixed whatever the
    // order in which static registrars happen to run.
    r._names.insert(std::lower_bound(r._names.begin(), r._names.end(), info.qualifiedName()), info.qualifiedName());
}

ClassRegistrar::ClassRegistrar(const ClassInfo& (*staticClass)()) {
    ClassRegistry::add(staticClass());
}

}  // namespace runtime
