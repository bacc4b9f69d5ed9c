#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::ship {

// The four kinds of ship. The index is the type's place in every per-type
// table; streams store the identifier ("Cruiser"), never the code.
class ShipType : public orvik::enum_::Enum {
    ORVIK_CLASS(ShipType)
public:
    ShipType() = default;
    explicit ShipType(std::string name) : name(std::move(name)) {}

    static const std::shared_ptr<ShipType>& Interceptor();
    static const std::shared_ptr<ShipType>& Cruiser();
    static const std::shared_ptr<ShipType>& Dreadnought();
    static const std::shared_ptr<ShipType>& Starbase();
    static const std::vector<std::shared_ptr<ShipType>>& all();

    // The constant whose code equals name; an argument error "invalid name: "
    // and the name for anything else (identifiers such as "Cruiser" included).
    static const std::shared_ptr<ShipType>& getShipTypeForName(const std::string& name);
    // Interceptor, Dreadnought, Cruiser, Starbase: the same array on every call.
    static const std::vector<std::shared_ptr<ShipType>>& dreadnoughtBeforeCruiserOrder();

    // The two-digit code ("01" to "04"): the key of the type's display texts
    // and the name of its fleet groups and scheme images. Never stored.
    const std::string name;
};

using ShipTypePtr = std::shared_ptr<ShipType>;

}  // namespace tavimore::model::ship
