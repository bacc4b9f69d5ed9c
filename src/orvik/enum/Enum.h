#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/object/Cloneable.h"
#include "orvik/object/Comparable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::enum_ {

class Enum;
using EnumPtr = std::shared_ptr<Enum>;
using EnumList = std::vector<EnumPtr>;

// Base of every enumeration: a class of named constant instances in a
// declared order. A constant's name is its identifier, its index its place
// in the order; constants are equal and ordered by index, hashed by name,
// looked up by name and never copied.
//
// A subclass declares its constants through EnumTable (orvik/enum/EnumTable.h)
// and names the table's set-up as its class's static set-up, so the class
// registers itself the first time any of its constants or lookups is used.
class Enum : public runtime::Object,
             public object::Equalable,
             public object::Comparable,
             public object::Hashable,
             public object::Cloneable {
    ORVIK_CLASS(Enum)
public:
    // The name of the class tag that declares the order.
    static constexpr const char* OrderMetadataName = "Order";

    // The class's constants in order (the registry's own list).
    static const EnumList& allEnums(const runtime::ClassInfo& clazz);
    // The constant whose identifier equals name exactly, or null.
    static EnumPtr enumForName(const std::string& name, const runtime::ClassInfo& clazz);
    static std::string nameForEnum(const Enum& e) { return e._value; }

    // The constants of this constant's own class.
    const EnumList& allEnums() const { return allEnums(getClass()); }
    // Place in the class's list; -1 for an instance that is not a registered constant.
    int32_t index() const noexcept { return _index; }
    // The identifier (empty before registration).
    const std::string& value() const noexcept { return _value; }

    std::string toString() const override { return _value; }
    bool equals(const runtime::Value& other) const override;
    int32_t compareTo(const runtime::Value& other) const override;
    int32_t hashCode() const override;
    runtime::ObjectPtr clone(object::CloningContext* context) const override;

    // Registers the class's constants, given as identifier and constant in
    // declaration order; the class's "Order" tag, when it has one, decides the
    // order. Errors: already registered (illegal operation), an identifier the
    // order lacks or no constant at all (uninitialized state).
    static void initEnums(const runtime::ClassInfo& clazz,
                          const std::vector<std::pair<std::string, EnumPtr>>& constants);

protected:
    Enum() = default;

private:
    std::string _value;
    int32_t _index = -1;
};

}  // namespace orvik::enum_
