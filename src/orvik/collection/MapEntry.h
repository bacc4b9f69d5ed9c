#pragma once

#include <memory>

#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

// One key-value pair of a map. The entries a map's entry set hands out are
// the map's own: setValue changes the map.
class MapEntry : public object::Equalable,
                 public object::Hashable,
                 public object::Cloneable,
                 public object::Serializable {
    ORVIK_INTERFACE(MapEntry)
public:
    virtual runtime::Value getKey() const = 0;
    virtual runtime::Value getValue() const = 0;
    // Stores the value and gives the previous one; no structural change.
    virtual runtime::Value setValue(const runtime::Value& value) = 0;
};

using MapEntryPtr = std::shared_ptr<MapEntry>;

}  // namespace orvik::collection
