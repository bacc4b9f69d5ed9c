#pragma once

#include <map>
#include <string>
#include <vector>

namespace runtime {

class ClassInfo;

// The registry of every class the program knows by qualified name. Classes
// enter it from static registrars in their own .cpp files, before main runs,
// and it never changes afterwards, so every thread may read it freely.
class ClassRegistry {
public:
    static const ClassRegistry& instance();

    // The class with this exact qualified name, or null.
    const ClassInfo* find(const std::string& qualifiedName) const;
    // The class with this qualified name; a reference error naming it otherwise.
    const ClassInfo& get(const std::string& qualifiedName) const;
    // All qualified names in the registry's fixed order (sorted by code units).
    const std::vector<std::string>& qualifiedNames() const noexcept { return _names; }

    // Used by registrars only.
    static void add(const ClassInfo& info);

private:
    static ClassRegistry& mutableInstance();
    std::map<std::string, const ClassInfo*> _byName;
    std::vector<std::string> _names;
};

// A static object in a class's .cpp file that registers it at start-up.
class ClassRegistrar {
public:
    explicit ClassRegistrar(const ClassInfo& (*staticClass)());
};

}  // namespace runtime
