#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/enum/Enum.h"
#include "runtime/error/RangeError.h"

namespace orvik::enum_ {

// The constants of one enumeration class T, made and registered once:
//
//   const EnumTable<ResourceType>& table() {
//       static const EnumTable<ResourceType> t{{"Money", std::make_shared<ResourceType>()}, ...};
//       return t;
//   }
//   const std::shared_ptr<ResourceType>& ResourceType::Money() { return table().byName("Money"); }
//
// and in the class definition `.staticInit([] { table(); })`.
template <class T>
class EnumTable {
public:
    EnumTable(std::initializer_list<std::pair<std::string, std::shared_ptr<T>>> constants)
        : _declared(constants) {
        std::vector<std::pair<std::string, EnumPtr>> list;
        list.reserve(_declared.size());
        for (const auto& [name, c] : _declared) {
            list.emplace_back(name, c);
        }
        Enum::initEnums(T::staticClass(), list);
        for (const EnumPtr& e : Enum::allEnums(T::staticClass())) {
            _ordered.push_back(std::static_pointer_cast<T>(e));
        }
    }

    // The constant declared under name; a range error when there is none.
    const std::shared_ptr<T>& byName(const std::string& name) const {
        for (const auto& [n, c] : _declared) {
            if (n == name) return c;
        }
        throw runtime::error::RangeError("no constant " + name);
    }
    // All constants in their registered order, typed.
    const std::vector<std::shared_ptr<T>>& all() const noexcept { return _ordered; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<T>>> _declared;
    std::vector<std::shared_ptr<T>> _ordered;
};

}  // namespace orvik::enum_
