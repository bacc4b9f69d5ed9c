#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace orvik::object {

// How a cloning context copies one object.
class CloningType : public enum_::Enum {
    ORVIK_CLASS(CloningType)
public:
    CloningType() = default;
    // The copy is null.
    static const std::shared_ptr<CloningType>& NullClone();
    // The object's own copy without a context.
    static const std::shared_ptr<CloningType>& ShallowClone();
    // The object's own copy with the context.
    static const std::shared_ptr<CloningType>& DeepClone();
    // All constants in order.
    static const std::vector<std::shared_ptr<CloningType>>& all();
};

}  // namespace orvik::object
